// The small font of our own design, as the VDI draws it: every glyph inside
// GEM's 6 x 6 cell, standing on its baseline, with GEM's heights.
#include <gtest/gtest.h>

#include <string>

#include "gem/vdi/fonts.h"

namespace {

// Rows 0-5 of the cell holding ink in glyph c, as (first, last); (-1, -1) when blank.
std::pair<int, int> ink_rows(int c) {
    int first = -1, last = -1;
    for (int y = 0; y < 16; ++y)
        if (vdi::kSmallFont.rows[c][y] != 0) {
            if (first < 0) first = y;
            last = y;
        }
    return {first, last};
}

bool printable(int c) { return (c > 0x20 && c < 0x7F) || (c > 0xA0 && c <= 0xFF); }

// The characters that reach below the baseline into row 5.
const std::string kBelowBaseline =
    std::string("gjpqy,;()[]{}|_$") + "\xA1\xA2\xA7\xB5\xB8\xBC\xBD\xBE\xBF\xC7\xE7\xFD\xFE\xFF";

}  // namespace

TEST(SmallFont, EveryGlyphFitsItsCellAndStandsOnTheBaseline) {
    const vdi::Font& f = vdi::kSmallFont;
    EXPECT_EQ(f.width, 6);
    EXPECT_EQ(f.height, 6);
    EXPECT_EQ(f.ascent, 5);  // rows 0-4 above the baseline, row 5 below it
    for (int c = 0; c < 256; ++c) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << c);
        const bool below = kBelowBaseline.find(char(c)) != std::string::npos;
        for (int y = 0; y < 16; ++y) {
            const uint16_t row = f.rows[c][y];
            EXPECT_EQ(row & 0x03FF, 0) << "ink right of the 6-pixel cell in row " << y;
            if (y >= 6) {
                EXPECT_EQ(row, 0) << "ink below the 6-row cell in row " << y;
            }
            // Column 5 is the space between characters; only the underscore joins up.
            if (c != '_') {
                EXPECT_EQ(row & 0x0400, 0) << "ink in the spacing column in row " << y;
            }
        }
        if (!below) {
            EXPECT_EQ(f.rows[c][5], 0) << "ink below the baseline";
        }
        EXPECT_EQ(ink_rows(c).first != -1, printable(c)) << "ink in a control character or a space, or none in "
                                                            "a printable character";
    }
}

TEST(SmallFont, CapitalsFiveRowsSmallLettersFourAndDescendersOne) {
    struct Case {
        const char* chars;
        int first, last;  // the rows their ink spans
    } cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 0, 4},
        {"acemnorsuvwxz", 1, 4},  // the x-height
        {"bdfhiklt", 0, 4},       // ascenders (and the dot of i) as high as capitals
        {"gpqy", 1, 5},           // descenders one row below the baseline
        {"j", 0, 5},
    };
    for (const Case& k : cases)
        for (const char* p = k.chars; *p != '\0'; ++p)
            EXPECT_EQ(ink_rows(uint8_t(*p)), std::make_pair(k.first, k.last)) << "'" << *p << "'";
    // Every Latin-1 letter stands on the baseline, accented or not.
    for (int c = 0xC0; c <= 0xFF; ++c)
        if (c != 0xD7 && c != 0xF7) {
            EXPECT_NE(vdi::kSmallFont.rows[c][4], 0) << "code 0x" << std::hex << c;
        }
}
