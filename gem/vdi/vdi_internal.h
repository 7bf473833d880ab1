// What the VDI's own files share: the workstation table, clipping, spans
// and masks. Not for the program.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gem/vdi/clip_state.h"

namespace vdi {

// The attributes of one workstation (the physical one or a virtual one).
struct Workstation {
    bool open = false;
    int16_t mode = 1;           // writing mode 1-4
    int16_t fill_interior = 0;  // 0 hollow, 1 solid, 2 pattern, 3 hatch, 4 user
    int16_t fill_style = 1;
    int16_t fill_color = 1;
    int16_t perimeter = 1;
    int16_t line_type = 1;
    int16_t line_width = 1;
    int16_t line_color = 1;
    uint16_t line_udsty = 0xFFFF;
    int16_t text_color = 1;
    int16_t text_font = 0;  // 0 system font, 1 small font
    int16_t text_hor = 0;   // 0 left, 1 centre, 2 right
    int16_t text_vert = 0;  // 0 baseline ... 5 top
    Clip clip;
};

constexpr int MAX_WORKSTATIONS = 32;  // handles 1 .. MAX_WORKSTATIONS - 1

// The workstation of an open handle, or nullptr.
Workstation* ws(int16_t handle);

// The rectangle drawing may touch: the clip (when on) within the screen.
// False when nothing of the screen is left.
bool drawable_area(const Workstation& w, int& x1, int& y1, int& x2, int& y2);

// The colour that inverting a pixel gives. The display inverts its hardware
// pixel value (all four planes); on the PC VGA palette that turns white into
// black and each colour into its complement, which is what XOR drawing shows.
uint8_t invert_colour(uint8_t index);

// Hides of the pointer not yet matched by a show; reset when the screen opens.
int& pointer_hides();

// Line style word of a workstation (bit 15 = first pixel).
uint16_t line_pattern(const Workstation& w);

// The fill pattern row of screen row y (bit 15 = pixels at x mod 16 == 0):
// patterns are aligned to the screen, so neighbouring fills join up.
uint16_t fill_row(const Workstation& w, int y);
// All 16 rows at once, row y of the screen in element y & 15.
const uint16_t* fill_rows(const Workstation& w);

// Pixels x1..x2 of screen row y (inside the screen) written in writing mode
// `mode` from the pattern word (bit 15 = pixels at x mod 16 == 0). For shapes
// that reach each pixel once; the caller marks the changed area.
void paint_span(int y, int x1, int x2, uint16_t pattern, uint8_t colour, int16_t mode);
// The same for rows y1..y2, row y in the pattern word rows[y & 15]: one call
// for a whole rectangle, each pattern row of the screen's width looked up once.
void paint_block(int y1, int y2, int x1, int x2, const uint16_t rows[16], uint8_t colour, int16_t mode);

// A rectangle in inclusive screen corners.
struct Box {
    int x1, y1, x2, y2;
};
// The smallest box that holds the first count points of pxy (count >= 1).
Box bounding_box(const int16_t* pxy, int count);

// Pixels of one drawing, collected before they are painted so that a pixel
// reached twice (polyline joints, a perimeter over its fill) is painted once.
struct Mask {
    enum : uint8_t { NONE = 0, OFF = 1, ON = 2, FILL = 3 };
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // inclusive screen corners it covers
    std::vector<uint8_t> cells;
    Mask(int ax1, int ay1, int ax2, int ay2);
    void set(int x, int y, uint8_t v) {
        if (x < x1 || x > x2 || y < y1 || y > y2) return;
        uint8_t& c = cells[size_t(y - y1) * size_t(x2 - x1 + 1) + size_t(x - x1)];
        if (v > c) c = v;
    }
    // Paints the collected pixels in colour: ON and OFF as line bits, FILL with
    // the workstation's fill pattern, all in its writing mode.
    void paint(const Workstation& w, uint8_t colour) const;
};
// A straight line of one-pixel width into the mask; `pattern` is the line
// style word and `bit` the running position in it (kept across segments).
void mask_line(Mask& m, int x0, int y0, int x1, int y1, uint16_t pattern, int& bit, bool skip_first, int width = 1);

// --- Fonts (fonts.cpp) ---
struct Font {
    int width = 0;                // cell width in pixels (at most 16)
    int height = 0;               // cell height
    int ascent = 0;               // rows from the cell top to the baseline
    uint16_t rows[256][16] = {};  // glyph rows, bit 15 = leftmost pixel
};
// Loads the system font from the host's font files (the small font is built
// in); false when none of them can be read.
bool load_fonts();
const Font& font(int index);  // 0 system font, 1 small font

}  // namespace vdi
