// Line styles and fill patterns.
#include "gem/records.h"
#include "gem/vdi/vdi_internal.h"

namespace vdi {
namespace {

// Line styles 1-6; 7 is the user's word.
constexpr uint16_t kLineStyles[7] = {0xFFFF, 0xFFFF, 0xFFF0, 0xE0E0, 0xFE38, 0xFF00, 0xF198};

// Dither patterns 1-8 of increasing darkness, four rows each.
constexpr uint16_t kPatterns[9][4] = {
    {0x0000, 0x0000, 0x0000, 0x0000}, {0x0000, 0x4444, 0x0000, 0x1111}, {0x0000, 0x5555, 0x0000, 0x5555},
    {0x8888, 0x5555, 0x2222, 0x5555}, {0xAAAA, 0x5555, 0xAAAA, 0x5555}, {0xAAAA, 0xDDDD, 0xAAAA, 0x7777},
    {0xAAAA, 0xFFFF, 0xAAAA, 0xFFFF}, {0xEEEE, 0xFFFF, 0xBBBB, 0xFFFF}, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
};

// Hatches 1-6 every 8 pixels, 7-12 the same every 16: narrow +45 degree lines,
// thick ones, a diagonal cross, vertical, horizontal, a grid.
uint16_t hatch_row(int style, int y) {
    const int spacing = style > 6 ? 16 : 8;
    const int kind = (style - 1) % 6;
    uint16_t row = 0;
    for (int x = 0; x < 16; ++x) {
        const int up = (x + y) % spacing, down = ((x - y) % spacing + spacing) % spacing;
        bool on = false;
        switch (kind) {
        case 0: on = up == 0; break;
        case 1: on = up < 2; break;
        case 2: on = up == 0 || down == 0; break;
        case 3: on = x % spacing == 0; break;
        case 4: on = y % spacing == 0; break;
        default: on = x % spacing == 0 || y % spacing == 0; break;
        }
        if (on) row = uint16_t(row | (0x8000 >> x));
    }
    return row;
}

}  // namespace

uint16_t line_pattern(const Workstation& w) {
    if (w.line_type == 7) return w.line_udsty;
    return kLineStyles[(w.line_type >= 1 && w.line_type <= 6) ? w.line_type : 1];
}

uint16_t fill_row(const Workstation& w, int y) {
    y &= 15;
    switch (w.fill_interior) {
    case FIS_HOLLOW: return 0x0000;
    case FIS_PATTERN:
        // The picture patterns above 8 are not drawn here: they show as the lightest dither.
        return kPatterns[(w.fill_style >= 1 && w.fill_style <= 8) ? w.fill_style : 1][y & 3];
    case FIS_HATCH: return hatch_row((w.fill_style >= 1 && w.fill_style <= 12) ? w.fill_style : 1, y);
    default: return 0xFFFF;  // solid, and the user pattern, which is solid until one is set
    }
}

}  // namespace vdi
