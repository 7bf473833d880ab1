// Setting and asking the drawing attributes of a workstation.
#include <cstring>

#include "gem/records.h"
#include "gem/vdi.h"
#include "gem/vdi/vdi_internal.h"

namespace {
// An index outside 0-15 becomes 1 rather than wrapping or clamping: 16 and -1 both give 1. The
// fill, line and text colour setters all store through this, so the colours they keep stay within
// the 16 indices.
int16_t valid_colour(int16_t c) { return (c >= 0 && c < 16) ? c : 1; }
}  // namespace

// Returns the mode actually stored, so a caller sees a replaced request: 5 is stored and returned
// as 1. Since modes start at 1, a result of 0 can only mean that the handle has no workstation.
int16_t vswr_mode(int16_t handle, int16_t mode) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr) return 0;
    w->mode = (mode >= 1 && mode <= 4) ? mode : 1;
    return w->mode;
}

// Here 0 is both a valid interior and the answer for a handle without a workstation, so the result
// alone can't tell them apart.
int16_t vsf_interior(int16_t handle, int16_t style) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr) return 0;
    w->fill_interior = (style >= 0 && style <= 4) ? style : 0;
    return w->fill_interior;
}

// The index is checked against the interior in force at the time of the call, so set the interior
// first: 20 is kept under a pattern interior but becomes 1 under hatch.
int16_t vsf_style(int16_t handle, int16_t index) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr) return 0;
    // Hatches have 12 styles, patterns 24; the interior decides which applies.
    const int16_t top = w->fill_interior == FIS_HATCH ? 12 : 24;
    w->fill_style = (index >= 1 && index <= top) ? index : 1;
    return w->fill_style;
}

int16_t vsf_color(int16_t handle, int16_t color) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr) return 0;
    w->fill_color = valid_colour(color);
    return w->fill_color;
}

int16_t vsf_perimeter(int16_t handle, int16_t visible) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr) return 0;
    w->perimeter = visible ? 1 : 0;
    return w->perimeter;
}

int16_t vsl_type(int16_t handle, int16_t style) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr) return 0;
    w->line_type = (style >= 1 && style <= 7) ? style : 1;
    return w->line_type;
}

int16_t vsl_width(int16_t handle, int16_t width) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr) return 0;
    // Odd widths only: the widest available one not above the request.
    if (width < 1) width = 1;
    if (width > 39) width = 39;
    // The width is already within 1-39, so the smallest even value is 2 and the step down can't go
    // below 1. A request of 4 gives 3, and 40 gives 39.
    if (width % 2 == 0) --width;
    w->line_width = width;
    return w->line_width;
}

int16_t vsl_color(int16_t handle, int16_t color) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr) return 0;
    w->line_color = valid_colour(color);
    return w->line_color;
}

// Stored whatever the line type is, so type and pattern can be set in either order.
void vsl_udsty(int16_t handle, uint16_t pattern) {
    if (vdi::Workstation* w = vdi::ws(handle)) w->line_udsty = pattern;
}

int16_t vst_color(int16_t handle, int16_t color) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr) return 0;
    w->text_color = valid_colour(color);
    return w->text_color;
}

// char_h is the distance from the baseline to the top of the cell, as GEM
// gives it; cell_h the whole cell.
int16_t vst_height(int16_t handle, int16_t height, int16_t* char_w, int16_t* char_h, int16_t* cell_w, int16_t* cell_h) {
    // An unknown handle returns before the outputs are touched, so they keep the caller's values.
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr) return 0;
    // Only two sizes exist: 12 selects font 1, 13 selects font 0. The result is the chosen font's
    // ascent, not the height asked for.
    w->text_font = height >= 13 ? 0 : 1;
    const vdi::Font& f = vdi::font(w->text_font);
    if (char_w) *char_w = int16_t(f.width);
    if (char_h) *char_h = int16_t(f.ascent);
    if (cell_w) *cell_w = int16_t(f.width);
    if (cell_h) *cell_h = int16_t(f.height);
    return int16_t(f.ascent);
}

void vst_alignment(int16_t handle, int16_t hor_in, int16_t vert_in, int16_t* hor_out, int16_t* vert_out) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr) return;
    w->text_hor = (hor_in >= 0 && hor_in <= 2) ? hor_in : 0;
    // Values 1 to 4 are also stored as given; only those outside 0-5 fall back to the baseline.
    w->text_vert = (vert_in >= 0 && vert_in <= 5) ? vert_in : 0;
    if (hor_out) *hor_out = w->text_hor;
    if (vert_out) *vert_out = w->text_vert;
}

// The caller provides room for five words; they hold the values as the setters stored them, not as
// requested.
void vqf_attributes(int16_t handle, int16_t* attrib) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr || attrib == nullptr) return;
    attrib[0] = w->fill_interior;
    attrib[1] = w->fill_color;
    attrib[2] = w->fill_style;
    attrib[3] = w->mode;
    attrib[4] = w->perimeter;
}

void vqt_extent(int16_t handle, const char* text, int16_t* pxy) {
    vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr || pxy == nullptr) return;
    const vdi::Font& f = vdi::font(w->text_font);
    // Every character advances by the same font width, so at 8 pixels "abc" measures 24. A null
    // text has zero width but the full cell height.
    const int16_t width = int16_t(int(text ? std::strlen(text) : 0) * f.width);
    const int16_t height = int16_t(f.height);
    // Lower left, lower right, upper right, upper left of the text's box.
    const int16_t box[8] = {0, 0, width, 0, width, height, 0, height};
    std::memcpy(pxy, box, sizeof box);
}

void vqf_pattern(int16_t handle, uint16_t* rows) {
    const vdi::Workstation* w = vdi::ws(handle);
    if (w == nullptr || rows == nullptr) return;
    // Sixteen rows are one whole period, since fills pick their row by y modulo 16.
    for (int y = 0; y < 16; ++y) rows[y] = vdi::fill_row(*w, y);
}
