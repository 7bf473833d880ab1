// Clicks on a document's grid in the running program: a click selects the
// icon under the pointer and deselects the one before, a second click
// deselects it, a double click toggles once and opens the icon; rows are as
// tall as the document's icons, so tall ICO images sit in cells of their own.
#include "tests/support/app_screen.h"
#include "tests/support/ico_files.h"
#include "tests/doc_windows/doc_grid_checks.h"
#include "editor/edit_window.h"
#include "base/current_windows.h"

#include <fstream>

namespace {

// 16, 32 and 48-pixel images in every order, four rows in a new window.
const std::vector<int> MIXED = {16, 32, 48, 48, 32, 16, 48, 48, 48, 32, 16, 48};

// A point inside icon k's cell, dy pixels below the cell's top.
Point in_cell(const DOCWIN& d, int k, int dy) {
    const Point o = icon_origin(d, k);
    return {o.x + 40, o.y + dy};
}

class DocClickApp : public ScreenTest {};

TEST_F(DocClickApp, TallImagesGetRowsOfTheirOwnAndClicksHitTheIconOfTheCell) {
    IcoFile ico(MIXED);
    AppRunner app({ico.path()});
    ASSERT_TRUE(app.start());
    const DOCWIN& d = doc_win[0];
    ASSERT_TRUE(d.in_use);
    ASSERT_EQ(d.icon_count, MIXED.size());
    ASSERT_EQ(d.columns, 3) << "a new window holds three cells a row";

    // 48 pixels of picture, 10 of caption and 2 to spare.
    const int row = 48 + 10 + 2, rows = 4;
    for (int k = 0; k < d.icon_count; ++k) {
        EXPECT_EQ(d.tree[k + 1].ob_y, 8 + row * (k / 3)) << "icon " << k;
        const ICONBLK& ib = d.icons[k];
        EXPECT_LE(ib.ib_ytext + ib.ib_htext, row) << "icon " << k << "'s caption stays in its row";
    }
    EXPECT_EQ(d.content_h, 8 + row * rows + 8);
    expect_all_drawn(app, d);

    // Below the first 42 pixels of a tall cell it is still that cell.
    for (int k : {2, 0, 4}) {
        const Point p = in_cell(d, k, 50);
        app.host.click(p.x, p.y);
        ASSERT_TRUE(app.idle());
        EXPECT_TRUE(selected(d, k)) << "the click at 50 pixels into cell " << k << " hits icon " << k;
        EXPECT_EQ(selected_count(d), 1);
    }
    expect_all_drawn(app, d);

    // One line down scrolls by one row; the hit test follows the scroll.
    const aes::Layout parts = parts_of(d.handle);
    app.host.click(middle(parts.down).x, middle(parts.down).y);
    ASSERT_TRUE(app.idle());
    ASSERT_EQ(d.scroll_y, row);
    EXPECT_EQ(icon_origin(d, 3).y, d.work.g_y + 8) << "row 1 is drawn where row 0 was";
    const Point p = in_cell(d, 7, 55);
    app.host.click(p.x, p.y);
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(selected(d, 7));
    EXPECT_EQ(selected_count(d), 1);
    expect_all_drawn(app, d);
    shot_on_failure(app);
}

TEST_F(DocClickApp, ClicksSelectAndDeselectAndTheScreenFollows) {
    IcoFile ico(MIXED);
    AppRunner app({ico.path()});
    ASSERT_TRUE(app.start());
    const DOCWIN& d = doc_win[0];
    ASSERT_EQ(d.icon_count, MIXED.size());
    auto click_icon = [&](int k) {
        const Point p = in_cell(d, k, 20);
        app.host.click(p.x, p.y);
        ASSERT_TRUE(app.idle());
    };

    click_icon(3);
    EXPECT_TRUE(selected(d, 3));
    EXPECT_EQ(selected_count(d), 1);
    expect_all_drawn(app, d);

    click_icon(5);
    EXPECT_FALSE(selected(d, 3)) << "the icon selected before is deselected";
    EXPECT_TRUE(selected(d, 5));
    EXPECT_EQ(selected_count(d), 1);
    expect_all_drawn(app, d);

    click_icon(5);
    EXPECT_EQ(selected_count(d), 0) << "a second click deselects";
    expect_all_drawn(app, d);

    // Empty places change nothing, not even the selection.
    click_icon(1);
    ASSERT_TRUE(selected(d, 1));
    const std::vector<uint8_t> before = app.host.screen();
    const Point empty[] = {
        {d.work.g_x + 3, d.work.g_y + 30},                // left margin
        {d.work.g_x + 40, d.work.g_y + 4},                // top margin
        {d.work.g_x + 8 + 3 * 80 + 10, d.work.g_y + 30},  // right of the last column
    };
    for (const Point& e : empty) {
        app.host.click(e.x, e.y);
        ASSERT_TRUE(app.idle());
    }
    EXPECT_TRUE(selected(d, 1));
    EXPECT_EQ(selected_count(d), 1);
    EXPECT_TRUE(app.host.screen() == before) << "nothing is redrawn";

    expect_all_drawn(app, d);
    shot_on_failure(app);
}

TEST_F(DocClickApp, ADoubleClickTogglesTheSelectionOnceAndOpensTheIcon) {
    IcoFile ico(MIXED);
    AppRunner app({ico.path()});
    ASSERT_TRUE(app.start());
    const DOCWIN& d = doc_win[0];
    const Point p = in_cell(d, 4, 20);
    app.host.double_click(p.x, p.y);
    ASSERT_TRUE(app.idle());
    ASSERT_FALSE(app.ended());
    EXPECT_TRUE(selected(d, 4)) << "toggled once, not twice";
    EXPECT_EQ(selected_count(d), 1);
    EXPECT_EQ(d.icon_count, MIXED.size());
    // One editor, opened on that icon from its cell.
    const GRECT cell = {int16_t(icon_origin(d, 4).x), int16_t(icon_origin(d, 4).y), 80, d.row_h};
    int editors = 0;
    for (const EDITWIN& e : edit_win) {
        if (!e.in_use) continue;
        ++editors;
        EXPECT_EQ(e.src_doc, &doc_win[0]);
        EXPECT_EQ(e.src_index, 4);
        EXPECT_TRUE(e.icon_rect.g_x == cell.g_x && e.icon_rect.g_y == cell.g_y && e.icon_rect.g_w == cell.g_w &&
                    e.icon_rect.g_h == cell.g_h)
            << "the editor grows out of the icon's cell";
    }
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(cur_edit, 0);
    shot_on_failure(app);
}

TEST_F(DocClickApp, DesktopFilesKeepTheGridOfFortyTwoPixelRows) {
    int seen = 0;
    for (const char* f :
         {"desktop/gemxm_DESKHI.ICN", "desktop/gemxm_DESKLO.ICN", "desktop/opengem_DESKHI.ICN",
          "desktop/opengem_DESKLO.ICN", "desktop/emutos2002_deskhi.icn", "desktop/emutos2002_desklo.icn"}) {
        if (!have_sample(f)) continue;
        SCOPED_TRACE(f);
        ++seen;
        AppRunner app({sample(f)});
        ASSERT_TRUE(app.start());
        const DOCWIN& d = doc_win[0];
        ASSERT_EQ(d.icon_count, 72);
        ASSERT_GT(d.columns, 0);
        for (int k = 0; k < 72; ++k) ASSERT_EQ(d.tree[k + 1].ob_y, 8 + 42 * (k / d.columns)) << "icon " << k;
        EXPECT_EQ(d.content_h, 8 + 42 * ((72 + d.columns - 1) / d.columns) + 8);
        // The first row's cells end where the second row's begin.
        const Point p = in_cell(d, d.columns, 1);
        app.host.click(p.x, p.y);
        ASSERT_TRUE(app.idle());
        EXPECT_TRUE(selected(d, d.columns));
        EXPECT_EQ(selected_count(d), 1);
    }
    if (seen == 0) GTEST_SKIP() << "no desktop sample under " TAMBEX_SAMPLES_DIR;
}

// Closing a collection closes its editors first, storing their icons back,
// and then asks about the changes they made; no editor is left on a freed
// document.
TEST_F(DocClickApp, ClosingACollectionClosesItsEditorsFirst) {
    IcoFile ico(MIXED);
    AppRunner app({ico.path(), ico.path()});
    ASSERT_TRUE(app.start());
    const DOCWIN& d = doc_win[1];
    const Point p = in_cell(d, 2, 20);
    app.host.double_click(p.x, p.y);
    ASSERT_TRUE(app.idle());

    // The editor opens over the documents: moved aside, it uncovers the
    // document's closer; then the document is topped and closed.
    int16_t ed = -1;
    for (int16_t e = 0; e < MAX_EDITS; ++e)
        if (edit_win[e].in_use) ed = e;
    ASSERT_GE(ed, 0) << "the double click opened an editor";
    ASSERT_EQ(edit_win[ed].src_doc, &d);
    ASSERT_FALSE(d.modified);
    app.host.key(0x2D18);  // Control-X: the icon is cut, all its pixels cleared
    ASSERT_TRUE(app.idle());
    const Point bar = middle(parts_of(edit_win[ed].handle).name);
    app.host.drag(bar.x, bar.y, bar.x + 260, bar.y + 200);
    ASSERT_TRUE(app.idle());
    const int16_t h = d.handle;
    for (int i = 0; i < 2; ++i) {
        const Point c = middle(parts_of(h).closer);
        app.host.click(c.x, c.y);
        ASSERT_TRUE(app.idle());
        if (alert_buttons(app.host, 3).size() == 3) break;
    }
    for (const EDITWIN& e : edit_win) EXPECT_FALSE(e.in_use && e.src_doc == &d) << "its editor is closed";
    EXPECT_TRUE(d.modified) << "the editor stored its icon back";
    std::vector<Point> buttons = alert_buttons(app.host, 3);
    ASSERT_EQ(buttons.size(), 3u) << "the collection asks about its changes";
    app.host.click(buttons[1].x, buttons[1].y);
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(doc_win[1].in_use);
    EXPECT_TRUE(doc_win[0].in_use);
    shot_on_failure(app);
}

// A 16-pixel icon source centres its 72-pixel caption box under the picture,
// so the box starts 4 pixels left of its cell: deselecting the icon must take
// back the selected look there too, as a redraw of the whole window draws it.
TEST_F(DocClickApp, DeselectingAnIconWhoseCaptionReachesLeftOfItsCellLeavesNoStrip) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tambex-" + std::to_string(::getpid()) + "-strip.icn");
    {
        std::ofstream f(path, std::ios::binary);
        for (const char* array : {"strip", "strip_mask"}) {
            f << "/* GEM Icon Definition: */\r\n#define ICON_W 0x0010\r\n#define ICON_H 0x0010\r\n"
                 "#define DATASIZE 0x0010\r\nUWORD "
              << array << "[DATASIZE] =\r\n";
            for (int i = 0; i < 16; i += 4)
                f << (i == 0 ? "{ " : "  ") << "0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF" << (i < 12 ? ",\r\n" : "\r\n");
            f << "};\r\n";
        }
    }
    AppRunner app({path.string()});
    ASSERT_TRUE(app.start());
    std::filesystem::remove(path);
    const DOCWIN& d = doc_win[0];
    ASSERT_EQ(d.icon_count, 1);
    ASSERT_LT(d.icons[0].ib_xtext, 0) << "the fixture's caption box starts left of its cell";
    auto full = [&] {
        const Point f = middle(parts_of(d.handle).fuller);
        app.host.click(f.x, f.y);
        ASSERT_TRUE(app.idle());
    };
    full();
    const Point o = icon_origin(d, 0);
    const ICONBLK& ib = d.icons[0];
    // From the work area's left edge to the cell's right one, the caption's rows.
    const int x0 = d.work.g_x, x1 = o.x + 80, y0 = o.y + ib.ib_ytext, y1 = y0 + ib.ib_htext;
    auto strip = [&] {
        const std::vector<uint8_t> all = app.host.screen();
        std::vector<uint8_t> part;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) part.push_back(all[size_t(y) * 640 + size_t(x)]);
        return part;
    };
    const std::vector<uint8_t> unselected = strip();
    const Point p{o.x + 40, o.y + d.row_h - 2};
    app.host.click(p.x, p.y);
    ASSERT_TRUE(app.idle());
    ASSERT_TRUE(selected(d, 0));
    const std::vector<uint8_t> selected_look = strip();
    EXPECT_GT(screen_count(app.host, o.x + ib.ib_xtext, y0, -ib.ib_xtext, ib.ib_htext, 1), 0)
        << "the selected caption box is drawn left of the cell too";
    // Drawn whole, the window shows the selection as the click drew it.
    full();
    full();
    ASSERT_EQ(icon_origin(d, 0).x, o.x);
    EXPECT_TRUE(strip() == selected_look) << "a full redraw draws what the click drew";
    app.host.click(p.x, p.y);
    ASSERT_TRUE(app.idle());
    ASSERT_FALSE(selected(d, 0));
    EXPECT_TRUE(strip() == unselected) << "no strip of the selected caption box stays";
    shot_on_failure(app);
}

}  // namespace
