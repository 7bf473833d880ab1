// The running program with documents made in memory and editors opened on
// their icons, and what the editor window shows on the screen.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "doc_windows/doc_window.h"
#include "editor/edit_open.h"
#include "editor/edit_window.h"
#include "gem/gem.h"
#include "base/current_windows.h"
#include "base/desktop.h"
#include "base/display_settings.h"
#include "base/gem_handles.h"
#include "base/windows_util.h"
#include "tambex_rsc.h"
#include "tests/support/app_screen.h"
#include "tests/support/store_fixtures.h"
#include "tests/support/app_test.h"

class EditorApp : public AppTest {
protected:
    void SetUp() override { app = &start(); }

    // Runs part of the program on the test's thread while the program waits
    // for input, holding the screen lock as the event loop would; then lets
    // the program handle the messages that posted (redraws above all).
    template <typename F>
    void in_program(F f) {
        wind_update(BEG_UPDATE);
        f();
        wind_update(END_UPDATE);
        settle();
    }
    void settle() {
        app->host.move(app->host.pointer_x(), app->host.pointer_y());
        ASSERT_TRUE(app->idle());
    }

    // A document of these icons in a window of its own, as a reader leaves it.
    int16_t add_doc(const char* name, std::vector<TestIcon>& icons) {
        int16_t doc = -1;
        in_program([&] {
            doc = doc_alloc();
            if (doc < 0) return;
            std::snprintf(doc_win[doc].path, sizeof doc_win[doc].path, "%s", name);
            if (doc_open_window(doc) != 0) return;
            for (TestIcon& t : icons) doc_add_icon(doc, t.blk());
            doc_layout(doc);
            post_redraw(doc_win[doc].handle, doc_win[doc].work);
        });
        EXPECT_GE(doc, 0);
        return doc;
    }

    // Screen rectangle of icon k's cell in the document window.
    GRECT cell_of(int16_t doc, int16_t k) {
        const DOCWIN& d = doc_win[doc];
        const Point o = icon_origin(d, k);
        return GRECT{int16_t(o.x), int16_t(o.y), DOC_CELL_W, DOC_CELL_H};
    }

    void open_editor(int16_t doc, int16_t k) {
        const GRECT cell = cell_of(doc, k);
        in_program([&] { edit_open(k, &doc_win[doc], &cell); });
    }

    // Moves the document's window low on the right, out of an editor's way.
    void move_doc_aside(int16_t doc) {
        in_program([&] {
            int16_t words[4] = {330, 260, 300, 200};
            doc_moved(doc, words);
        });
    }

    void click(const GRECT& part) {
        const Point p = middle(part);
        app->host.click(p.x, p.y);
        ASSERT_TRUE(app->idle());
    }

    void choose(int16_t title, int16_t item) {
        int16_t x = 0, y = 0;
        objc_offset(menu_tree, title, &x, &y);
        app->host.move(x + 4, y + 4);
        ASSERT_TRUE(app->idle());
        objc_offset(menu_tree, item, &x, &y);
        app->host.click(x + 8, y + menu_tree[item].ob_height / 2);
        ASSERT_TRUE(app->idle());
    }

    AppRunner* app = nullptr;
};

inline bool menu_enabled(int16_t item) { return (menu_tree[item].ob_state & DISABLED) == 0; }

inline int16_t panel_w() { return editor_tree[ED_PANEL].ob_width; }
inline int16_t panel_h() { return editor_tree[ED_PANEL].ob_height; }

// The magnified cells of an editor as its work area places them: square
// cells of its zoom, or of the size that fits the icon into the canvas (1 to
// 16 pixels); cell (x, y) of the icon lies at ox + x * cw, oy + y * ch, and
// columns first_col .. first_col + cols - 1 (rows likewise) are shown.
struct CanvasCells {
    int ox, oy, canvas_w, canvas_h, cw, ch;
    int first_col, first_row, cols, rows;
};

inline CanvasCells canvas_of(const EDITWIN& ed) {
    const int w = ed.work.g_w - panel_w(), h = ed.work.g_h;
    const int iw = ed.icon_blk.ib_wicon, ih = ed.icon_blk.ib_hicon;
    CanvasCells c{ed.work.g_x, ed.work.g_y, w, h, 0, 0, 0, 0, 0, 0};
    if (iw <= 0 || ih <= 0) return c;
    int cell = ed.zoom;
    if (cell == 0) cell = std::min(w / iw, h / ih);
    cell = std::max(1, std::min(16, cell));
    c.cw = c.ch = cell;
    c.first_col = ed.col0;
    c.first_row = ed.row0;
    c.cols = std::min(iw - ed.col0, w / cell);
    c.rows = std::min(ih - ed.row0, h / cell);
    c.ox -= ed.col0 * cell;
    c.oy -= ed.row0 * cell;
    return c;
}

// Pixel (x, y) of a standard-form plane.
inline bool std_bit(const uint8_t* plane, int w, int x, int y) {
    return (plane[size_t(w / 8) * size_t(y) + size_t((x / 8) ^ 1)] & (0x80 >> (x % 8))) != 0;
}

inline int state_at(const EDITWIN& ed, int x, int y) {
    const int w = ed.icon_blk.ib_wicon;
    const bool d = std_bit(ed.data_std, w, x, y), m = std_bit(ed.mask_std, w, x, y);
    return m ? (d ? 0 : 1) : (d ? 3 : 2);
}

// Every cell's inside shows its pixel's state: the state's colour where its
// pattern is set, white elsewhere (a solid pattern only the colour), and the
// grid lines are black. Returns the number of wrong pixels; parts of the
// window off the screen are not looked at.
// Whether the small-font glyph of the icon's letter, at the letter's offset,
// covers cell (x, y).
inline bool letter_ink(const EDITWIN& ed, int x, int y) {
    uint16_t rows[16];
    int16_t w = 0, h = 0;
    const uint8_t code = uint8_t(ed.icon_blk.ib_char & 0xFF);
    if (code == 0 || !vdi_small_glyph(code, rows, &w, &h)) return false;
    const int c = x - ed.icon_blk.ib_xchar, r = y - ed.icon_blk.ib_ychar;
    return c >= 0 && r >= 0 && c < w && c < 16 && r < h && r < 16 && ((rows[r] >> (15 - c)) & 1) != 0;
}

inline int wrong_cells(const gemhost::HeadlessHost& host, const EDITWIN& ed) {
    const CanvasCells c = canvas_of(ed);
    const std::vector<uint8_t> px = host.screen();
    auto on_screen = [](int x, int y) { return x >= 0 && y >= 0 && x < SCREEN_W && y < SCREEN_H; };
    auto at = [&](int x, int y) { return px[size_t(y) * SCREEN_W + size_t(x)]; };
    const int x_end = c.first_col + c.cols, y_end = c.first_row + c.rows;
    const int x_max = ed.work.g_x + c.canvas_w - 1, y_max = ed.work.g_y + c.canvas_h - 1;
    int wrong = 0;
    for (int x = c.first_col; x < x_end; ++x)
        for (int y = c.first_row; y < y_end; ++y) {
            // The keyboard's cursor and the icon's letter are drawn over their cells.
            if (ed.cursor_on && x == ed.cur_x && y == ed.cur_y) continue;
            if (letter_ink(ed, x, y)) continue;
            const int s = state_at(ed, x, y);
            const bool solid = edit_shade[s] == 7;
            int coloured = 0;
            for (int j = c.oy + y * c.ch + 1; j < c.oy + (y + 1) * c.ch; ++j)
                for (int i = c.ox + x * c.cw + 1; i < c.ox + (x + 1) * c.cw; ++i) {
                    if (!on_screen(i, j)) continue;
                    const int v = at(i, j);
                    if (v == edit_colour[s]) ++coloured;
                    else if (solid || v != WHITE) ++wrong;
                }
            if (coloured == 0 && edit_shade[s] != 0 && c.cw > 1 &&
                on_screen(c.ox + x * c.cw + 1, c.oy + (y + 1) * c.ch - 1))
                ++wrong;
        }
    if (c.cw <= 1) return wrong;  // cells of one pixel have no grid
    const int left = c.ox + c.first_col * c.cw, top = c.oy + c.first_row * c.ch;
    const int right = std::min(c.ox + x_end * c.cw, x_max), bottom = std::min(c.oy + y_end * c.ch, y_max);
    for (int i = c.first_col; i <= x_end && c.ox + i * c.cw <= x_max; ++i)
        for (int j = top; j <= bottom; ++j)
            if (on_screen(c.ox + i * c.cw, j)) wrong += at(c.ox + i * c.cw, j) != BLACK;
    for (int i = c.first_row; i <= y_end && c.oy + i * c.ch <= y_max; ++i)
        for (int k = left; k <= right; ++k)
            if (on_screen(k, c.oy + i * c.ch)) wrong += at(k, c.oy + i * c.ch) != BLACK;
    return wrong;
}

// Screen rectangle of an object of the editor tree as it was last laid out.
inline GRECT editor_object(int16_t obj) {
    GRECT r{};
    objc_offset(editor_tree, obj, &r.g_x, &r.g_y);
    r.g_w = editor_tree[obj].ob_width;
    r.g_h = editor_tree[obj].ob_height;
    return r;
}

// The real-size preview: data pixels in the icon's foreground colour, mask
// pixels without data in its background colour. The letter and the caption's
// box, drawn over the picture, are left out.
inline IconLook preview_look(const gemhost::HeadlessHost& host, const EDITWIN& ed) {
    const ICONBLK& ib = ed.icon_blk;
    const int fg = (uint16_t(ib.ib_char) >> 12) & 15, bg = (ib.ib_char >> 8) & 15;
    const GRECT p = editor_object(ED_PREVIEW);
    const int ix = p.g_x + ib.ib_xicon, iy = p.g_y + ib.ib_yicon;
    const GRECT letter{int16_t(ix + ib.ib_xchar), int16_t(iy + ib.ib_ychar), 8, 10};
    const GRECT text{int16_t(p.g_x + ib.ib_xtext), int16_t(p.g_y + ib.ib_ytext), ib.ib_wtext, ib.ib_htext};
    auto in = [](const GRECT& r, int x, int y) {
        return x >= r.g_x && x < r.g_x + r.g_w && y >= r.g_y && y < r.g_y + r.g_h;
    };
    IconLook look;
    for (int y = 0; y < ib.ib_hicon; ++y)
        for (int x = 0; x < ib.ib_wicon; ++x) {
            const int sx = ix + x, sy = iy + y;
            if (((ib.ib_char & 0xFF) != 0 && in(letter, sx, sy)) || in(text, sx, sy)) continue;
            const bool d = std_bit(ed.data_std, ib.ib_wicon, x, y), m = std_bit(ed.mask_std, ib.ib_wicon, x, y);
            if (!d && !m) continue;
            ++look.checked;
            if (host.pixel(sx, sy) != (d ? fg : bg)) ++look.wrong;
        }
    return look;
}

// The colour a swatch or pen button is filled with: inside its one-pixel
// frame near the bottom left corner, below the check mark of the current pen
// and left of the pen's label.
inline int swatch_colour(const gemhost::HeadlessHost& host, int16_t obj) {
    const GRECT r = editor_object(obj);
    return host.pixel(r.g_x + 3, r.g_y + r.g_h - 3);
}

inline int16_t open_editors() {
    int16_t n = 0;
    for (const EDITWIN& e : edit_win) n += e.in_use != 0;
    return n;
}
