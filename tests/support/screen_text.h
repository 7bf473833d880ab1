// Reading text off the screen: whether a string stands somewhere in an area,
// drawn in the system font glyph for glyph. Strings are in the font's code
// (Latin-1), so a test can ask which character a name was shown in.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gem/gem.h"
#include "gem/vdi/vdi_internal.h"

namespace screen_text {

// Every cell of text at (x, y): the glyph's ink in colour fg, the rest of the cell not.
inline bool text_at(const std::vector<uint8_t>& px, int x, int y, const std::string& text, int fg) {
    const vdi::Font& f = vdi::font(0);
    if (x < 0 || y < 0 || x + int(text.size()) * f.width > SCREEN_W || y + f.height > SCREEN_H) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto& rows = f.rows[static_cast<unsigned char>(text[i])];
        const int cx = x + int(i) * f.width;
        for (int r = 0; r < f.height; ++r)
            for (int c = 0; c < f.width; ++c) {
                const bool ink = (rows[r] >> (15 - c)) & 1;
                if ((px[size_t(y + r) * SCREEN_W + size_t(cx + c)] == fg) != ink) return false;
            }
    }
    return true;
}

// Whether text is shown anywhere with its cells inside area.
inline bool shows(const std::vector<uint8_t>& px, const GRECT& area, const std::string& text, int fg = BLACK) {
    const vdi::Font& f = vdi::font(0);
    for (int y = area.g_y; y + f.height <= area.g_y + area.g_h; ++y)
        for (int x = area.g_x; x + int(text.size()) * f.width <= area.g_x + area.g_w; ++x)
            if (text_at(px, x, y, text, fg)) return true;
    return false;
}

inline bool shows_anywhere(const std::vector<uint8_t>& px, const std::string& text, int fg = BLACK) {
    return shows(px, GRECT{0, 0, SCREEN_W, SCREEN_H}, text, fg);
}

}  // namespace screen_text
