// The running program with icons dragged at real screen positions: two
// collections side by side, an icon pressed, dragged and let go, the menu at
// the drop point read off the screen and its entries picked; icons compared
// as their documents hold them.
#pragma once
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "doc_windows/doc_window.h"
#include "editor/edit_window.h"
#include "base/current_windows.h"
#include "base/resource_strings.h"
#include "tambex_rsc.h"
#include "tests/doc_windows/doc_grid_checks.h"
#include "tests/editor/editor_app.h"
#include "tests/support/app_screen.h"
#include "tests/support/ico_files.h"
#include "tests/support/screen_text.h"
#include "tests/support/ui.h"

inline constexpr uint16_t KEY_UP = 0x4800, KEY_DOWN = 0x5000, KEY_RETURN = 0x1C0D, KEY_ESCAPE = 0x011B;

using Entries = std::vector<std::string>;
// The menus as the screen shows them: every entry as wide as the longest.
inline const Entries DELETE_MENU = {" Delete icon ", " Cancel      "};
inline const Entries COPY_MENU = {" Copy icon ", " Cancel    "};
inline const Entries COPY_MOVE_MENU = {" Copy icon ", " Move icon ", " Cancel    "};
inline Entries replace_menu(const std::string& caption) {
    const std::string replace = " Replace \"" + caption + "\" ";
    auto pad = [&](std::string s) {
        return s + std::string(replace.size() > s.size() ? replace.size() - s.size() : 0, ' ');
    };
    return {pad(" Copy icon "), pad(" Move icon"), replace, pad(" Cancel ")};
}

// An icon as its document holds it: size, both planes, caption.
struct Pic {
    int16_t w = 0, h = 0;
    std::vector<uint8_t> mask, data;
    std::string caption;
    bool operator==(const Pic& o) const {
        return w == o.w && h == o.h && mask == o.mask && data == o.data && caption == o.caption;
    }
};

inline void PrintTo(const Pic& p, std::ostream* os) {
    uint32_t sum = 0;
    for (uint8_t v : p.mask) sum = sum * 31 + v;
    for (uint8_t v : p.data) sum = sum * 31 + v;
    *os << p.w << "x" << p.h << " \"" << p.caption << "\" #" << std::hex << sum << std::dec;
}

inline Pic pic(const DOCWIN& d, int k) {
    const ICONBLK& ib = d.icons[k];
    const size_t n = size_t(ib.ib_wicon / 8) * size_t(ib.ib_hicon);
    const auto* m = reinterpret_cast<const uint8_t*>(ib.ib_pmask);
    const auto* a = reinterpret_cast<const uint8_t*>(ib.ib_pdata);
    return Pic{ib.ib_wicon, ib.ib_hicon, {m, m + n}, {a, a + n}, ib.ib_ptext};
}

inline std::vector<Pic> pics(const DOCWIN& d) {
    std::vector<Pic> out;
    for (int k = 0; k < d.icon_count; ++k) out.push_back(pic(d, k));
    return out;
}

// The same pictures without their captions (the ICO files keep none).
inline std::vector<Pic> pictures(std::vector<Pic> v) {
    for (Pic& p : v) p.caption.clear();
    return v;
}

// Where a popup was found on the screen, and its entries.
struct Menu {
    int x = 0, y = 0;
    Entries entries;
};

class DragApp : public ScreenTest {
protected:
    void TearDown() override {
        if (app) shot_on_failure(*app);
    }

    // Starts the program on the files. A second window is moved to the right
    // of the first, so that the two stand side by side below the menu bar
    // with the desktop free under both.
    void run(const std::vector<std::string>& files) {
        app = std::make_unique<AppRunner>(files);
        ASSERT_TRUE(app->start());
        if (files.size() >= 2) move_window(doc_win[1].handle, 320, 19);
    }

    // Drags the window's title bar so that its outer corner goes to (x, y).
    void move_window(int16_t handle, int x, int y) {
        const GRECT o = outer_of(handle);
        const Point bar = middle(parts_of(handle).name);
        app->host.drag(bar.x, bar.y, bar.x + x - o.g_x, bar.y + y - o.g_y);
        ASSERT_TRUE(app->idle());
    }

    // Clicks only go to the current window: a click on the title bar tops it.
    void top(int16_t doc) {
        if (cur_doc == doc) return;
        const Point t = middle(parts_of(doc_win[doc].handle).name);
        app->host.click(t.x, t.y);
        ASSERT_TRUE(app->idle());
        ASSERT_EQ(cur_doc, doc);
    }

    static Point picture(const DOCWIN& d, int k) {
        const Point o = icon_origin(d, k);
        return {o.x + d.icons[k].ib_xicon, o.y + d.icons[k].ib_yicon};
    }

    // Presses inside icon k's picture, holds still until the press cannot
    // become a double click, moves a pixel (which starts the drag) and lets
    // go where the outline's top left corner is at `drop`. The outline keeps
    // the distance to the pointer it had when the drag began.
    void drag_icon(int16_t doc, int k, Point drop) {
        top(doc);
        const Point o = picture(doc_win[doc], k);
        const Point p{o.x + 4, o.y + 4};
        app->host.pause(1000);
        app->host.move(p.x, p.y);
        app->host.press();
        app->host.pause(1000);
        app->host.move(p.x + 1, p.y);
        const Point end{drop.x + p.x + 1 - o.x, drop.y + p.y - o.y};
        for (int i = 1; i <= 4; ++i) app->host.move(p.x + 1 + (end.x - p.x - 1) * i / 4, p.y + (end.y - p.y) * i / 4);
        app->host.release();
        ASSERT_TRUE(app->idle());
    }

    // The popup at the drop point; moved left when it would leave the screen.
    Menu menu_at(Point drop) const {
        const ScreenText screen(app->host);
        for (int x = drop.x; x > 0; --x) {
            Entries e = screen.popup_entries(x, drop.y);
            if (!e.empty()) return Menu{x, drop.y, e};
        }
        return Menu{};
    }

    void pick(const Menu& m, int entry) {
        app->host.click(m.x + 8, m.y + 16 * (entry - 1) + 8);
        ASSERT_TRUE(app->idle());
    }

    void click(const GRECT& part) {
        const Point p = middle(part);
        app->host.click(p.x, p.y);
        ASSERT_TRUE(app->idle());
    }

    // The first click on the closer of a window below others only tops it.
    void close_editor(const EDITWIN& ed) {
        for (int i = 0; i < 2 && ed.in_use; ++i) click(parts_of(ed.handle).closer);
        ASSERT_FALSE(ed.in_use);
    }

    void key(uint16_t k) {
        app->host.key(k);
        ASSERT_TRUE(app->idle());
    }

    // A point in the empty part of a document's work area, clear of the popup's edge.
    static Point empty_spot(const DOCWIN& d) { return {d.work.g_x + 150, d.work.g_y + 110}; }
    static Point on_desktop() { return {200, 330}; }
    // A drop point inside icon k's cell.
    static Point onto(const DOCWIN& d, int k) {
        const Point o = icon_origin(d, k);
        return {o.x + 30, o.y + 6};
    }

    // Quits, answering the question about unsaved work with its Quit button.
    void quit_losing_changes() {
        app->host.quit();
        ASSERT_TRUE(app->idle());
        const ScreenText::Place quit = ScreenText(app->host).find("Quit", GRECT{400, 150, 200, 200});
        ASSERT_GE(quit.x, 0);
        app->host.click(quit.x + 8, quit.y + 8);
        ASSERT_TRUE(app->idle());
        ASSERT_TRUE(app->ended());
        app.reset();
    }

    // Quits with nothing unsaved: no question.
    void quit_saved() {
        app->host.quit();
        ASSERT_TRUE(app->idle());
        ASSERT_TRUE(app->ended());
        app.reset();
    }

    void expect_screen_shows_grids() {
        for (const DOCWIN& d : doc_win)
            if (d.in_use && d.handle > 0 && d.tree != nullptr) expect_all_drawn(*app, d);
    }

    std::unique_ptr<AppRunner> app;
};
