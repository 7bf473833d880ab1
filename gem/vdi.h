// VDI calls of the one screen workstation.
#pragma once
#include <cstdint>

struct MFDB;

// The physical screen workstation (handle 1), opened by the AES at appl_init:
// clears the screen and loads the fonts; handle 0 when that fails.
void v_opnwk(int16_t* work_in, int16_t* handle, int16_t* work_out);
void v_clswk(int16_t handle);
void v_opnvwk(int16_t* work_in, int16_t* handle, int16_t* work_out);
void v_clsvwk(int16_t handle);

void vs_clip(int16_t handle, int16_t flag, const int16_t* pxy);

// Output.
void v_bar(int16_t handle, const int16_t* pxy);
void v_fillarea(int16_t handle, int16_t count, const int16_t* pxy);
void v_pline(int16_t handle, int16_t count, const int16_t* pxy);
void v_gtext(int16_t handle, int16_t x, int16_t y, const char* text);
void vr_recfl(int16_t handle, const int16_t* pxy);

// Attributes.
int16_t vswr_mode(int16_t handle, int16_t mode);
int16_t vsf_interior(int16_t handle, int16_t style);
int16_t vsf_style(int16_t handle, int16_t index);
int16_t vsf_color(int16_t handle, int16_t color);
int16_t vsf_perimeter(int16_t handle, int16_t visible);
int16_t vsl_type(int16_t handle, int16_t style);
int16_t vsl_width(int16_t handle, int16_t width);
int16_t vsl_color(int16_t handle, int16_t color);
void vsl_udsty(int16_t handle, uint16_t pattern);
int16_t vst_color(int16_t handle, int16_t color);
// Text size: a height of 13 or more selects the 8 x 16 system font, less the small font.
int16_t vst_height(int16_t handle, int16_t height, int16_t* char_w, int16_t* char_h, int16_t* cell_w, int16_t* cell_h);
// Text alignment: hor 0 left, 1 centre, 2 right; vert 0 baseline, 5 top.
void vst_alignment(int16_t handle, int16_t hor_in, int16_t vert_in, int16_t* hor_out, int16_t* vert_out);
void vqf_attributes(int16_t handle, int16_t* attrib);
// The 16 rows of the pattern the present fill attributes paint: row i is that
// of the screen rows y with y mod 16 == i, bit 15 the pixel at x mod 16 == 0
// (patterns lie on the screen's grid). In replace mode set bits take the fill
// colour and clear ones colour 0: a form built from these rows and copied to
// the screen looks exactly like a fill.
void vqf_pattern(int16_t handle, uint16_t* rows);
void vqt_extent(int16_t handle, const char* text, int16_t* pxy);

// The colour the screen shows for VDI index 0-15 (taken modulo 16), as R, G, B,
// with no workstation needed: for pictures of icons made away from the screen.
void vdi_standard_rgb(int16_t index, uint8_t rgb[3]);
// The small font's glyph of a Latin-1 code as v_gtext draws it from the top
// of its cell: rows top to bottom, bit 15 the leftmost pixel, and the cell's
// size. No workstation needed (the font is read when none was); false when
// the font files cannot be read.
bool vdi_small_glyph(uint8_t code, uint16_t rows[16], int16_t* width, int16_t* height);

// Raster.
void vr_trnfm(int16_t handle, MFDB* src, MFDB* dst);
void vro_cpyfm(int16_t handle, int16_t mode, const int16_t* pxy, MFDB* src, MFDB* dst);
void vrt_cpyfm(int16_t handle, int16_t mode, const int16_t* pxy, MFDB* src, MFDB* dst, const int16_t* colors);

// Input.
void vq_mouse(int16_t handle, int16_t* status, int16_t* x, int16_t* y);
void v_hide_c(int16_t handle);
void v_show_c(int16_t handle, int16_t reset);
