// The painting primitives objects are drawn with, on the AES's own workstation.
#include <cstring>

#include "gem/aes/aes_internal.h"
#include "gem/aes/objects.h"
#include "gem/records.h"
#include "gem/vdi.h"

namespace aes {
namespace {

// VDI rectangles name both corner pixels, so the far corner is one less than origin plus size: x
// 10 and width 5 give 10 and 14.
void corners(const GRECT& r, int16_t pxy[4]) {
    pxy[0] = r.g_x;
    pxy[1] = r.g_y;
    pxy[2] = int16_t(r.g_x + r.g_w - 1);
    pxy[3] = int16_t(r.g_y + r.g_h - 1);
}

// Sets every fill attribute on each call, because all painting shares one workstation and the
// previous call may have left other values. The size test comes first, since a width of 0 would
// put the right corner left of the left one.
void fill(const GRECT& r, int16_t colour, int16_t interior, int16_t style, int16_t mode) {
    if (r.g_w <= 0 || r.g_h <= 0) return;
    const int16_t h = vdi();
    vswr_mode(h, mode);
    vsf_interior(h, interior);
    vsf_style(h, style);
    vsf_color(h, colour);
    int16_t pxy[4];
    corners(r, pxy);
    vr_recfl(h, pxy);
}

}  // namespace

// The 1 switches clipping on, and the rectangle then holds for every later painting call until it
// is set again.
void set_clip(const GRECT& clip) {
    int16_t pxy[4];
    corners(clip, pxy);
    vs_clip(vdi(), 1, pxy);
}

void paint_fill(const GRECT& r, int16_t colour, int16_t pattern) {
    // Pattern 0 is the hollow interior, 7 solid, the ones between dithers.
    if (pattern <= 0) fill(r, colour, FIS_HOLLOW, 1, MD_REPLACE);
    else if (pattern >= 7) fill(r, colour, FIS_SOLID, 1, MD_REPLACE);
    else fill(r, colour, FIS_PATTERN, pattern, MD_REPLACE);
}

void paint_solid(const GRECT& r, int16_t colour, int16_t mode) { fill(r, colour, FIS_SOLID, 1, mode); }

// A negative inset grows the frame: x 20 and width 10 at inset -1 become x 19 and width 12. The
// four corner pixels are painted twice, which replace mode allows; in XOR mode they would cancel
// out.
void paint_outline(const GRECT& r, int16_t inset, int16_t colour) {
    const int16_t x = int16_t(r.g_x + inset), y = int16_t(r.g_y + inset);
    const int16_t w = int16_t(r.g_w - 2 * inset), h = int16_t(r.g_h - 2 * inset);
    if (w <= 0 || h <= 0) return;
    paint_solid(GRECT{x, y, w, 1}, colour, MD_REPLACE);
    paint_solid(GRECT{x, int16_t(y + h - 1), w, 1}, colour, MD_REPLACE);
    paint_solid(GRECT{x, y, 1, h}, colour, MD_REPLACE);
    paint_solid(GRECT{int16_t(x + w - 1), y, 1, h}, colour, MD_REPLACE);
}

void paint_line(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t colour, int16_t mode) {
    const int16_t h = vdi();
    vswr_mode(h, mode);
    vsl_type(h, 1);
    vsl_width(h, 1);
    vsl_color(h, colour);
    const int16_t pxy[4] = {x0, y0, x1, y1};
    v_pline(h, 2, pxy);
}

// Painting the same rectangle a second time restores what was there.
void paint_xor(const GRECT& r) { fill(r, BLACK, FIS_SOLID, 1, MD_XOR); }

// Every other pixel turned white: the dimmed look of a disabled object.
void paint_dim(const GRECT& r) { fill(r, WHITE, FIS_PATTERN, 4, MD_TRANS); }

void paint_text(int16_t x, int16_t y, const char* text, bool small, int16_t colour, bool replace) {
    if (text == nullptr || *text == '\0') return;
    const int16_t h = vdi();
    int16_t dummy = 0;
    vst_height(h, small ? 6 : 13, &dummy, &dummy, &dummy, &dummy);
    // Horizontal 0 is left and vertical 5 is the top of the cell, so callers can position text by
    // rectangle without knowing the baseline.
    vst_alignment(h, 0, 5, &dummy, &dummy);
    vst_color(h, colour);
    vswr_mode(h, replace ? MD_REPLACE : MD_TRANS);
    v_gtext(h, x, y, text);
}

// Measuring selects the font height on the workstation as a side effect; paint_text sets its own
// height again before it draws.
int16_t cell_w(bool small) {
    int16_t cw = 0, dummy = 0;
    vst_height(vdi(), small ? 6 : 13, &dummy, &dummy, &cw, &dummy);
    return cw > 0 ? cw : (small ? 6 : WCHAR);
}

int16_t cell_h(bool small) {
    int16_t ch = 0, dummy = 0;
    vst_height(vdi(), small ? 6 : 13, &dummy, &dummy, &dummy, &ch);
    return ch > 0 ? ch : (small ? 6 : HCHAR);
}

void paint_bitmap(const void* data, int16_t w, int16_t h, int16_t x, int16_t y, int16_t colour) {
    if (data == nullptr || w <= 0 || h <= 0) return;
    // Rows are rounded up to whole words: a width of 17 takes 2 words.
    MFDB src{const_cast<void*>(data), w, h, int16_t((w + 15) / 16), 0, 1, 0, 0, 0};
    // A null address makes the VDI take the screen itself as destination, ignoring the other
    // fields.
    MFDB screen{nullptr, 0, 0, 0, 0, 0, 0, 0, 0};
    const int16_t pxy[8] = {0, 0, int16_t(w - 1), int16_t(h - 1), x, y, int16_t(x + w - 1), int16_t(y + h - 1)};
    const int16_t colours[2] = {colour, WHITE};
    vrt_cpyfm(vdi(), MD_TRANS, pxy, &src, &screen, colours);
}

}  // namespace aes
