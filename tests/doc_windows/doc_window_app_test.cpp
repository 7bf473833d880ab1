// Document windows in the running program, worked with the pointer: files from
// the command line drawn icon by icon, scrolling, sizing, moving, closing,
// opening through the file selector, tiling and cascading.
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "tests/support/app_screen.h"
#include "base/gem_handles.h"
#include "base/desktop.h"
#include "base/current_windows.h"
#include "base/windows_util.h"
#include "tambex_rsc.h"
#include "tests/support/ui.h"

namespace fs = std::filesystem;

namespace {

const char* const DESK_HI = "desktop/gemxm_DESKHI.ICN";
const char* const DESK_LO = "desktop/opengem_DESKLO.ICN";
const char* const ICO_TWO = "ico/imagers_smile.ico";

constexpr uint16_t RETURN = 0x1C0D;

int16_t slider_pos(int16_t handle) {
    int16_t p = 0, u = 0;
    wind_get(handle, WF_VSLIDE, &p, &u, &u, &u);
    return p;
}

int16_t slider_size(int16_t handle) {
    int16_t s = 0, u = 0;
    wind_get(handle, WF_VSLSIZE, &s, &u, &u, &u);
    return s;
}

void expect_drawn(const AppRunner& app, const DOCWIN& d, int k, bool selected = false) {
    const IconLook look = look_of_icon(app.host, d, k, selected);
    EXPECT_GT(look.checked, 0) << "icon " << k << " lies in the work area";
    EXPECT_EQ(look.wrong, 0) << "icon " << k << ": pixels not as its planes and colours give";
}

// Pixels of colour c in the rectangle that the icon's data plane does not set.
int extra_pixels(const AppRunner& app, const DOCWIN& d, int k, const GRECT& r, int c) {
    const ICONBLK& ib = d.icons[k];
    const Point o = icon_origin(d, k);
    int n = 0;
    for (int y = r.g_y; y < r.g_y + r.g_h; ++y)
        for (int x = r.g_x; x < r.g_x + r.g_w; ++x) {
            const int px = x - o.x - ib.ib_xicon, py = y - o.y - ib.ib_yicon;
            const bool in_plane = px >= 0 && py >= 0 && px < ib.ib_wicon && py < ib.ib_hicon;
            if (app.host.pixel(x, y) == c && !(in_plane && plane_bit(ib.ib_pdata, ib.ib_wicon, px, py))) ++n;
        }
    return n;
}

// The caption box of icon k: filled in the background colour, the caption's
// small-font text in the foreground colour across the middle of the box.
void expect_caption(const AppRunner& app, const DOCWIN& d, int k, bool selected = false) {
    const ICONBLK& ib = d.icons[k];
    int fg = (ib.ib_char >> 12) & 15, bg = (ib.ib_char >> 8) & 15;
    if (selected) std::swap(fg, bg);
    const Point o = icon_origin(d, k);
    const int bx = o.x + ib.ib_xtext, by = o.y + ib.ib_ytext;
    const int text_w = int(std::strlen(ib.ib_ptext)) * 6;
    const int tx = bx + (ib.ib_wtext - text_w) / 2;
    const int box = ib.ib_wtext * ib.ib_htext;
    EXPECT_EQ(screen_count(app.host, bx, by, ib.ib_wtext, ib.ib_htext, fg) +
                  screen_count(app.host, bx, by, ib.ib_wtext, ib.ib_htext, bg),
              box)
        << "caption box of icon " << k << " holds only its two colours";
    // Captions may carry trailing blanks, and a long one runs past the box.
    const int sx = std::max(tx, bx), sw = std::min(tx + text_w, bx + ib.ib_wtext) - sx;
    const int text = screen_count(app.host, sx, by, sw, ib.ib_htext, fg);
    EXPECT_GT(text, 10) << "caption of icon " << k << " is written in the box";
    EXPECT_EQ(screen_count(app.host, bx, by, ib.ib_wtext, ib.ib_htext, fg), text)
        << "caption of icon " << k << " is centred";
    EXPECT_TRUE(screen_area_is(app.host, bx, by, ib.ib_wtext, 1, bg)) << "the text is centred in the box's height";
}

int open_windows() {
    int n = 0;
    for (const DOCWIN& d : doc_win)
        if (d.in_use && d.handle > 0) ++n;
    return n;
}

class DocWindowApp : public ScreenTest {};

TEST_F(DocWindowApp, FilesOnTheCommandLineOpenCascadedWithTheirIconsDrawn) {
    REQUIRE_SAMPLE(DESK_HI);
    REQUIRE_SAMPLE(ICO_TWO);
    AppRunner app({sample(DESK_HI), sample(ICO_TWO)});
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(doc_win[0].in_use && doc_win[1].in_use);
    EXPECT_EQ(cur_doc, 1);

    for (int i = 0; i < 2; ++i) {
        const GRECT r = outer_of(doc_win[i].handle);
        EXPECT_EQ(r.g_x, word_align_x(int16_t(desk_area.g_x + 32 * i)) - 1) << "window " << i;
        EXPECT_EQ(r.g_y, desk_area.g_y + 32 * i) << "window " << i;
        EXPECT_EQ(r.g_w, desk_area.g_w / 2);
        EXPECT_EQ(r.g_h, desk_area.g_h / 2);
    }
    EXPECT_EQ(std::string(doc_win[0].path), ui::dos_name(sample(DESK_HI)));
    EXPECT_STREQ(doc_win[0].info, "GEM desktop format. 72 icons. Icons 9-40 share captions with 41-72.");
    EXPECT_STREQ(doc_win[1].info, "Windows ICO format. 2 images.");
    EXPECT_STREQ(aes::window(doc_win[1].handle)->info, doc_win[1].info) << "the info line shows the document's text";

    // The top window shows its images as their planes give them.
    const DOCWIN& ico = doc_win[1];
    expect_drawn(app, ico, 0);
    expect_drawn(app, ico, 1);
    expect_caption(app, ico, 0);

    // Closing the top window uncovers the desktop file's grid: drive icons with
    // their letter, the others with their caption.
    app.host.click(middle(parts_of(ico.handle).closer).x, middle(parts_of(ico.handle).closer).y);
    ASSERT_TRUE(app.idle());
    ASSERT_FALSE(doc_win[1].in_use);
    const DOCWIN& desk = doc_win[0];
    for (int k : {0, 1, 8, 9}) expect_drawn(app, desk, k);
    const ICONBLK& drive = desk.icons[0];
    const Point o = icon_origin(desk, 0);
    const GRECT letter{int16_t(o.x + drive.ib_xicon + drive.ib_xchar), int16_t(o.y + drive.ib_yicon + drive.ib_ychar),
                       8, 10};
    EXPECT_GT(extra_pixels(app, desk, 0, letter, BLACK), 3) << "the drive letter is drawn over the image";
    expect_caption(app, desk, 0);
    expect_caption(app, desk, 8);
    shot_on_failure(app);
}

TEST_F(DocWindowApp, IconsTakeTheirColoursFromIbCharAndSelectedIconsExchangeThem) {
    REQUIRE_SAMPLE(DESK_HI);
    AppRunner app({sample(DESK_HI)});
    ASSERT_TRUE(app.start());
    DOCWIN& d = doc_win[0];
    ASSERT_EQ(d.icon_count, 72);
    d.icons[8].ib_char = 0x4200;  // red on green
    d.icons[10].ib_char = 0x4200;
    d.tree[10].ob_state |= SELECTED;  // icon 9, black on white
    d.tree[11].ob_state |= SELECTED;  // icon 10, red on green

    // Fulling the window draws it all again.
    const aes::Layout before = parts_of(d.handle);
    app.host.click(middle(before.fuller).x, middle(before.fuller).y);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(d.work.g_w, work_of(d.handle).g_w);
    expect_drawn(app, d, 8);
    expect_caption(app, d, 8);
    expect_drawn(app, d, 9, true);
    expect_caption(app, d, 9, true);
    expect_drawn(app, d, 10, true);
    expect_caption(app, d, 10, true);
    shot_on_failure(app);
}

TEST_F(DocWindowApp, ArrowsTrackAndSliderScrollByLinesPagesAndPosition) {
    REQUIRE_SAMPLE(DESK_HI);
    AppRunner app({sample(DESK_HI)});
    ASSERT_TRUE(app.start());
    const DOCWIN& d = doc_win[0];
    const int16_t h = d.handle;
    const int H = d.content_h, W = d.work.g_h;
    ASSERT_GT(d.columns, 0);
    const int rows = (72 + d.columns - 1) / d.columns;
    EXPECT_EQ(H, 8 + 42 * rows + 8);
    ASSERT_GT(H, 2 * W) << "the grid is taller than two pages";
    EXPECT_EQ(slider_size(h), W * 1000 / H);
    EXPECT_EQ(slider_pos(h), 0);

    auto click = [&](const GRECT& r) {
        app.host.click(middle(r).x, middle(r).y);
        ASSERT_TRUE(app.idle());
    };
    const aes::Layout p = parts_of(h);
    click(p.down);
    EXPECT_EQ(d.scroll_y, 42);
    EXPECT_EQ(slider_pos(h), 42 * 1000 / (H - W));
    // Row 1 is drawn where row 0 was.
    EXPECT_EQ(icon_origin(d, d.columns).y, d.work.g_y + 8);
    expect_drawn(app, d, d.columns);
    click(p.up);
    EXPECT_EQ(d.scroll_y, 0);
    expect_drawn(app, d, 0);

    // A click on the track below the elevator moves down one work-area height.
    const aes::Layout q = parts_of(h);
    click(GRECT{q.vtrack.g_x, int16_t(q.velev.g_y + q.velev.g_h + 4), q.vtrack.g_w, 2});
    EXPECT_EQ(d.scroll_y, W);
    // The first row wholly in view is drawn at its place in the grid.
    const int first_row = (W - 8 + 41) / 42;
    expect_drawn(app, d, first_row * d.columns);
    EXPECT_EQ(icon_origin(d, first_row * d.columns).y, d.work.g_y + 8 + 42 * first_row - W);

    // The elevator dragged to the bottom of its track shows the last row.
    const aes::Layout r = parts_of(h);
    const Point e = middle(r.velev);
    app.host.drag(e.x, e.y, e.x, r.vtrack.g_y + r.vtrack.g_h + 20);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(d.scroll_y, H - W);
    EXPECT_EQ(slider_pos(h), 1000);
    expect_drawn(app, d, 71);

    // One more line down changes nothing and draws nothing.
    const std::vector<uint8_t> bottom = app.host.screen();
    click(parts_of(h).down);
    EXPECT_EQ(d.scroll_y, H - W);
    EXPECT_TRUE(app.host.screen() == bottom);

    // Half way up the track: the position the elevator stops at.
    const aes::Layout s = parts_of(h);
    app.host.drag(middle(s.velev).x, middle(s.velev).y, middle(s.velev).x, middle(s.vtrack).y);
    ASSERT_TRUE(app.idle());
    EXPECT_GT(d.scroll_y, 0);
    EXPECT_LT(d.scroll_y, H - W);
    const int16_t pos = slider_pos(h);
    EXPECT_NEAR(pos, 500, 100);
    EXPECT_EQ(pos, int32_t(d.scroll_y) * 1000 / (H - W));
    shot_on_failure(app);
}

TEST_F(DocWindowApp, SizingKeepsOneColumnAndWordAlignmentAndShowsTheTopAgain) {
    REQUIRE_SAMPLE(DESK_LO);
    AppRunner app({sample(DESK_LO)});
    ASSERT_TRUE(app.start());
    const DOCWIN& d = doc_win[0];
    const int16_t h = d.handle;
    app.host.click(middle(parts_of(h).down).x, middle(parts_of(h).down).y);
    ASSERT_TRUE(app.idle());
    ASSERT_EQ(d.scroll_y, 42);

    // As narrow as the sizer goes: room for one cell, one icon a row.
    const Point sz = middle(parts_of(h).sizer);
    app.host.drag(sz.x, sz.y, 20, sz.y + 60);
    ASSERT_TRUE(app.idle());
    EXPECT_GE(d.work.g_w, 88);
    EXPECT_LT(d.work.g_w, 168);
    EXPECT_EQ(d.work.g_w % 16, 0);
    EXPECT_EQ(word_align_x(d.work.g_x), d.work.g_x);
    EXPECT_EQ(d.columns, 1);
    EXPECT_EQ(d.content_h, 8 + 72 * 42 + 8);
    EXPECT_EQ(d.scroll_y, 0);
    EXPECT_EQ(slider_size(h), d.work.g_h * 1000 / d.content_h);
    EXPECT_EQ(outer_of(h).g_h, desk_area.g_h / 2 + 60);
    expect_drawn(app, d, 0);
    expect_drawn(app, d, 1);

    // Wider again: the work width is a whole number of 16-pixel words.
    const Point sz2 = middle(parts_of(h).sizer);
    app.host.drag(sz2.x, sz2.y, sz2.x + 301, sz2.y);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(d.work.g_w % 16, 0);
    EXPECT_EQ(d.columns, (d.work.g_w - 8) / 80);
    for (int k = 0; k < d.columns; ++k) expect_drawn(app, d, k);
    shot_on_failure(app);
}

TEST_F(DocWindowApp, MovingAlignsTheWindowKeepsItOnTheDesktopAndRedrawsItThere) {
    REQUIRE_SAMPLE(DESK_HI);
    AppRunner app({sample(DESK_HI)});
    ASSERT_TRUE(app.start());
    const DOCWIN& d = doc_win[0];
    const int16_t h = d.handle;
    app.host.click(middle(parts_of(h).down).x, middle(parts_of(h).down).y);
    ASSERT_TRUE(app.idle());
    const GRECT was = outer_of(h);

    const Point t = middle(parts_of(h).name);
    app.host.drag(t.x, t.y, t.x + 101, t.y + 60);
    ASSERT_TRUE(app.idle());
    const GRECT now = outer_of(h);
    EXPECT_EQ(now.g_x, word_align_x(int16_t(was.g_x + 101)));
    EXPECT_EQ(now.g_y, was.g_y + 60);
    EXPECT_EQ(now.g_w, was.g_w);
    EXPECT_EQ(d.scroll_y, 0) << "a moved window shows the top of its grid";
    EXPECT_EQ(d.work.g_x, work_of(h).g_x);
    for (int k = 0; k < d.columns; ++k) expect_drawn(app, d, k);
    EXPECT_FALSE(screen_area_is(app.host, was.g_x + 2, was.g_y + 2, 60, 40, BLACK)) << "the old place is cleared";

    // Dragged far past the corner, it stays whole on the desktop.
    const Point t2 = middle(parts_of(h).name);
    app.host.drag(t2.x, t2.y, 639, 479);
    ASSERT_TRUE(app.idle());
    const GRECT end = outer_of(h);
    EXPECT_LE(end.g_x + end.g_w, desk_work.g_x + desk_work.g_w);
    EXPECT_LE(end.g_y + end.g_h, desk_work.g_y + desk_work.g_h);
    EXPECT_EQ(end.g_x, word_align_x(end.g_x));
    expect_drawn(app, d, 0);
    shot_on_failure(app);
}

TEST_F(DocWindowApp, ClosingAModifiedDocumentAsksAndKeepOrDiscardDoAsTheySay) {
    REQUIRE_SAMPLE(DESK_HI);
    REQUIRE_SAMPLE(DESK_LO);
    AppRunner app({sample(DESK_HI), sample(DESK_LO)});
    ASSERT_TRUE(app.start());
    doc_win[1].modified = 1;
    const int16_t h = doc_win[1].handle;
    const std::vector<uint8_t> before = app.host.screen();

    const Point c = middle(parts_of(h).closer);
    app.host.click(c.x, c.y);
    ASSERT_TRUE(app.idle());
    std::vector<Point> buttons = alert_buttons(app.host, 3);
    ASSERT_EQ(buttons.size(), 3u) << "the three-button alert is shown";
    app.host.key(RETURN);  // its default, the third: keep
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(doc_win[1].in_use);
    EXPECT_EQ(doc_win[1].handle, h);
    EXPECT_TRUE(app.host.screen() == before) << "everything as it was";

    app.host.click(c.x, c.y);
    ASSERT_TRUE(app.idle());
    buttons = alert_buttons(app.host, 3);
    ASSERT_EQ(buttons.size(), 3u);
    app.host.click(buttons[1].x, buttons[1].y);
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(doc_win[1].in_use) << "the second button closes it unsaved";
    EXPECT_EQ(aes::window(h), nullptr);
    EXPECT_EQ(cur_doc, 0) << "the other document becomes current";
    EXPECT_TRUE(app.host.screen() != before);

    // An unmodified document closes without a question.
    const Point c0 = middle(parts_of(doc_win[0].handle).closer);
    app.host.click(c0.x, c0.y);
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(doc_win[0].in_use);
    EXPECT_EQ(cur_doc, -1);
    EXPECT_TRUE(alert_buttons(app.host, 1).empty() && alert_buttons(app.host, 3).empty());
    EXPECT_FALSE(app.ended());
    shot_on_failure(app);
}

// A folder of its own holding one copy of a sample, removed afterwards.
class TempFolder {
public:
    explicit TempFolder(const std::string& file, const std::string& name) {
        dir_ = fs::temp_directory_path() / ("tambex-open-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy_file(file, dir_ / name);
        old_ = fs::current_path();
        fs::current_path(dir_);
    }
    ~TempFolder() {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    fs::path path() const { return dir_; }

private:
    fs::path dir_, old_;
};

TEST_F(DocWindowApp, FileOpenThroughTheSelectorByClickingTheName) {
    REQUIRE_SAMPLE(DESK_LO);
    TempFolder folder(sample(DESK_LO), "LOW.ICN");
    AppRunner app;
    ASSERT_TRUE(app.start());
    const std::vector<uint8_t> before = app.host.screen();

    // File > Open, as a person chooses it from the menu bar.
    int16_t x = 0, y = 0;
    objc_offset(menu_tree, T_FILE, &x, &y);
    app.host.move(x + 4, y + 4);
    ASSERT_TRUE(app.idle());
    objc_offset(menu_tree, OPEN, &x, &y);
    app.host.click(x + 8, y + menu_tree[OPEN].ob_height / 2);
    ASSERT_TRUE(app.idle());

    // The selector is where the screen changed; its list starts 100 pixels
    // below the top of its box: "..", then LOW.ICN.
    const std::vector<uint8_t> shown = app.host.screen();
    int x0 = 640, y0 = 480;
    for (int j = 19; j < 480; ++j)
        for (int i = 0; i < 640; ++i)
            if (shown[size_t(j) * 640 + size_t(i)] != before[size_t(j) * 640 + size_t(i)]) {
                x0 = std::min(x0, i);
                y0 = std::min(y0, j);
            }
    ASSERT_LT(x0, 640) << "the file selector is shown";
    const int dx = x0 + 3, dy = y0 + 3;
    app.host.click(dx + 56, dy + 100 + 2 + 16 + 8);
    ASSERT_TRUE(app.idle());
    app.host.click(dx + 47 * 8 + 48, dy + 190);  // OK
    ASSERT_TRUE(app.idle());

    ASSERT_TRUE(doc_win[0].in_use) << "the chosen file is open";
    std::string dos = "C:" + fs::canonical(folder.path()).string() + "/LOW.ICN";
    for (char& ch : dos)
        if (ch == '/') ch = '\\';
    EXPECT_EQ(std::string(doc_win[0].path), dos);
    EXPECT_EQ(doc_win[0].icon_count, 72);
    EXPECT_EQ(cur_doc, 0);
    expect_drawn(app, doc_win[0], 8);
    shot_on_failure(app);
}

TEST_F(DocWindowApp, TileAndCascadePlaceDocumentWindowsExactly) {
    const std::vector<std::string> rel = {DESK_HI, DESK_LO, ICO_TWO};
    for (const std::string& r : rel) REQUIRE_SAMPLE(r);
    AppRunner app({sample(rel[0]), sample(rel[1]), sample(rel[2])});
    ASSERT_TRUE(app.start());
    ASSERT_EQ(open_windows(), 3);

    auto choose = [&](int16_t title, int16_t item) {
        int16_t x = 0, y = 0;
        objc_offset(menu_tree, title, &x, &y);
        app.host.move(x + 4, y + 4);
        ASSERT_TRUE(app.idle());
        objc_offset(menu_tree, item, &x, &y);
        app.host.click(x + 8, y + menu_tree[item].ob_height / 2);
        ASSERT_TRUE(app.idle());
    };
    // What the sizing handler makes of a rectangle: the work x and width
    // word-aligned, at least 88 wide.
    auto sized = [](GRECT r) {
        GRECT wk, out;
        wind_calc(WC_WORK, 0x1FF, r.g_x, r.g_y, r.g_w, r.g_h, &wk.g_x, &wk.g_y, &wk.g_w, &wk.g_h);
        wk.g_x = word_align_x(wk.g_x);
        wk.g_w = std::max<int16_t>(word_align_x(wk.g_w), 88);
        wind_calc(WC_BORDER, 0x1FF, wk.g_x, wk.g_y, wk.g_w, wk.g_h, &out.g_x, &out.g_y, &out.g_w, &out.g_h);
        return out;
    };
    auto same = [](const GRECT& a, const GRECT& b) {
        return a.g_x == b.g_x && a.g_y == b.g_y && a.g_w == b.g_w && a.g_h == b.g_h;
    };
    const GRECT& a = desk_area;

    choose(T_WINDOW, TILE);
    // One on the left at full height, two on the right at half height each;
    // the right column a word narrower than half, so that its frame, rounded
    // out to whole words, stays on the screen.
    const int16_t half_w = int16_t(a.g_w / 2);
    const int16_t right_w = int16_t(half_w - 16);
    const GRECT want[3] = {
        sized({int16_t(word_align_x(a.g_x) - 1), a.g_y, half_w, a.g_h}),
        sized({int16_t(word_align_x(int16_t(a.g_x + half_w)) - 1), a.g_y, right_w, int16_t(a.g_h / 2)}),
        sized({int16_t(word_align_x(int16_t(a.g_x + half_w)) - 1), int16_t(a.g_y + a.g_h / 2), right_w,
               int16_t(a.g_h / 2)}),
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(same(outer_of(doc_win[i].handle), want[i])) << "tiled window " << i;
        EXPECT_LE(want[i].g_x + want[i].g_w, a.g_x + a.g_w + 1) << "on the screen " << i;
        EXPECT_EQ(doc_win[i].work.g_w, work_of(doc_win[i].handle).g_w) << "laid out again";
    }

    choose(T_WINDOW, CASCADE);
    const int16_t dx = int16_t(half_w / 3), dy = int16_t(a.g_h / 2 / 3);
    for (int i = 0; i < 3; ++i) {
        const GRECT r = sized(
            {int16_t(word_align_x(int16_t(a.g_x + i * dx)) - 1), int16_t(a.g_y + i * dy), half_w, int16_t(a.g_h / 2)});
        EXPECT_TRUE(same(outer_of(doc_win[i].handle), r)) << "cascaded window " << i;
    }
    // The last is on top, its icons drawn in full.
    expect_drawn(app, doc_win[2], 0);
    expect_drawn(app, doc_win[2], 1);
    shot_on_failure(app);
}

}  // namespace
