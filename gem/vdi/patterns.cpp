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
constexpr uint16_t hatch_row(int style, int y) {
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

namespace {
// Every interior and style as its 16 rows, made once.
struct FillTables {
    uint16_t none[16], solid[16], pattern[9][16], hatch[13][16];
};
constexpr FillTables make_fill_tables() {
    FillTables t{};
    for (int y = 0; y < 16; ++y) {
        t.none[y] = 0x0000;
        t.solid[y] = 0xFFFF;
        for (int s = 0; s < 9; ++s) t.pattern[s][y] = kPatterns[s][y & 3];
        for (int s = 1; s <= 12; ++s) t.hatch[s][y] = hatch_row(s, y);
    }
    return t;
}
constexpr FillTables kFills = make_fill_tables();
}  // namespace

const uint16_t* fill_rows(const Workstation& w) {
    switch (w.fill_interior) {
    case FIS_HOLLOW: return kFills.none;
    case FIS_PATTERN:
        // The picture patterns above 8 are not drawn here: they show as the lightest dither.
        return kFills.pattern[(w.fill_style >= 1 && w.fill_style <= 8) ? w.fill_style : 1];
    case FIS_HATCH: return kFills.hatch[(w.fill_style >= 1 && w.fill_style <= 12) ? w.fill_style : 1];
    default: return kFills.solid;  // solid, and the user pattern, which is solid until one is set
    }
}

uint16_t fill_row(const Workstation& w, int y) { return fill_rows(w)[y & 15]; }

}  // namespace vdi
