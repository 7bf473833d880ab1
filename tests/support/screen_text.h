// Reading text off the screen, drawn in the system font glyph for glyph:
// whether a string stands somewhere in an area (strings are in the font's
// code, Latin-1, so a test can ask which character a name was shown in), and
// the text of whole lines read back cell by cell, such as a popup's entries.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gem/gem.h"
#include "gem/host/headless.h"
#include "gem/vdi/vdi_internal.h"

namespace screen_text {

// Every cell of text at (x, y): the glyph's ink in colour fg, the rest of the
// cell not; in the system font (0) or the small one (1).
inline bool text_at(const std::vector<uint8_t>& px, int x, int y, const std::string& text, int fg, int font = 0) {
    const vdi::Font& f = vdi::font(int16_t(font));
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
inline bool shows(const std::vector<uint8_t>& px, const GRECT& area, const std::string& text, int fg = BLACK,
                  int font = 0) {
    const vdi::Font& f = vdi::font(int16_t(font));
    for (int y = area.g_y; y + f.height <= area.g_y + area.g_h; ++y)
        for (int x = area.g_x; x + int(text.size()) * f.width <= area.g_x + area.g_w; ++x)
            if (text_at(px, x, y, text, fg, font)) return true;
    return false;
}

inline bool shows_anywhere(const std::vector<uint8_t>& px, const std::string& text, int fg = BLACK) {
    return shows(px, GRECT{0, 0, SCREEN_W, SCREEN_H}, text, fg);
}

}  // namespace screen_text

class ScreenText {
public:
    explicit ScreenText(const gemhost::HeadlessHost& host) : px_(host.screen()), font_(vdi::font(0)) {}

    // The character whose glyph the cell at (x, y) shows in black on white or
    // in white on black (a highlighted line), or '?' when it shows none.
    char at(int x, int y) const {
        for (bool inverted : {false, true})
            for (int c = 32; c < 127; ++c)
                if (shows(c, x, y, inverted)) return char(c);
        return '?';
    }

    // `chars` cells of text from (x, y) to the right.
    std::string line(int x, int y, int chars) const {
        std::string s;
        for (int i = 0; i < chars; ++i) s += at(x + i * font_.width, y);
        return s;
    }

    // The entries of the popup menu whose box has its top left corner at
    // (x, y): a white box in a black frame one pixel outside it, one line of
    // text an entry. Empty when there is no such frame there.
    std::vector<std::string> popup_entries(int x, int y) const {
        if (pixel(x - 1, y - 1) != BLACK) return {};
        int w = 0, h = 0;
        while (x + w < SCREEN_W && pixel(x + w, y - 1) == BLACK) ++w;
        while (y + h < SCREEN_H && pixel(x - 1, y + h) == BLACK) ++h;
        // The frame runs one past the box on the far side: popups are kept
        // inside the screen, frame and all.
        --w;
        --h;
        if (w < font_.width || h < font_.height || w % font_.width != 0 || h % font_.height != 0) return {};
        std::vector<std::string> out;
        for (int i = 0; i < h / font_.height; ++i) out.push_back(line(x, y + i * font_.height, w / font_.width));
        return out;
    }

    // Where `text` stands in black on white with its top left corner inside
    // `area` (the whole screen when none is given); x is -1 when nowhere.
    struct Place {
        int x, y;
    };
    Place find(const std::string& text, const GRECT& area = GRECT{0, 0, SCREEN_W, SCREEN_H}) const {
        for (int y = area.g_y; y < area.g_y + area.g_h; ++y)
            for (int x = area.g_x; x < area.g_x + area.g_w; ++x) {
                bool all = true;
                for (size_t i = 0; i < text.size() && all; ++i)
                    all = shows(uint8_t(text[i]), x + int(i) * font_.width, y, false);
                if (all) return {x, y};
            }
        return {-1, -1};
    }
    bool shows(const std::string& text, const GRECT& area = GRECT{0, 0, SCREEN_W, SCREEN_H}) const {
        return find(text, area).x >= 0;
    }

private:
    int pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H) return -1;
        return px_[size_t(y) * SCREEN_W + size_t(x)];
    }
    bool shows(int c, int x, int y, bool inverted) const {
        for (int row = 0; row < font_.height; ++row)
            for (int col = 0; col < font_.width; ++col) {
                const bool ink = (font_.rows[c][row] >> (15 - col)) & 1;
                const int p = pixel(x + col, y + row);
                if (ink != inverted ? p != BLACK : p != WHITE) return false;
            }
        return true;
    }

    std::vector<uint8_t> px_;
    const vdi::Font& font_;
};

// The first line of an alert's text: "[3][First line|...][ OK ]".
inline std::string alert_first_line(const std::string& alert) {
    const size_t open = alert.find('[', 1);
    const size_t end = alert.find_first_of("|]", open + 1);
    return open == std::string::npos || end == std::string::npos ? "" : alert.substr(open + 1, end - open - 1);
}
