// Editor windows in the running program: where they open and what they show,
// eight at most, and closing, which stores the icon back into its document.
#include "editor_app.h"

#include "documents/doc_undo.h"
#include "undo/undo_history.h"

#include <algorithm>

#include "editor/edit_draw.h"
#include "editor/edit_table.h"
#include "base/memory.h"

namespace {

// Drives the editor windows through the simulated screen and checks the slots of edit_win and
// doc_win behind them. A typical test builds icons, puts them into a document slot with add_doc,
// opens an editor on one of them, and compares titles, planes and pixels. Closing goes through a
// click on the closer or a direct call of edit_closed, after which the document's icon is read
// back with stored. cur_edit and cur_doc tell which window is current, with -1 for none. Direct
// changes to an editor's record run inside in_program and are followed by edit_bind and
// edit_refresh before pixels are compared.
const char* const NAME = "ICONS.ICN";

// Icons of three sizes; the second has its own colours (foreground 2, background 3).
std::vector<TestIcon> three_icons() {
    // Index matters to the callers: 0 is the plain 32 by 32 icon, 1 the coloured one and 2 the 16
    // by 16 one, so a test picks its size or colours by number.
    std::vector<TestIcon> icons;
    icons.emplace_back(32, 32, 3, "Disk");
    icons.emplace_back(32, 32, 9, "Trash");
    icons.emplace_back(16, 16, 5, "Small");
    // The top two hex digits are the colours, 2 and 3, and the low byte 0x58 is the letter X.
    icons[1].ib.ib_char = 0x2358;
    return icons;
}

// Works out where the editor opened at cascade step i should lie. The work area starts 32 * i
// pixels right of and below the desktop's corner, so step 3 is 96 pixels in. It is half the
// desktop in size, but not smaller than the panel needs. wind_calc then adds the borders. Its y is
// replaced, because the outer frame, not the work area, is what starts at the offset, while x
// keeps the value that follows from the word-aligned work area.
GRECT expected_outer(int i) {
    const int16_t off = int16_t(32 * i);
    GRECT work{word_align_x(int16_t(desk_area.g_x + off)), int16_t(desk_area.g_y + off),
               word_align_x(std::max<int16_t>(int16_t(desk_area.g_w / 2), int16_t(panel_w() + panel_h()))),
               std::max<int16_t>(int16_t(desk_area.g_h / 2), panel_h())};
    GRECT out;
    wind_calc(WC_BORDER, EDIT_WINDOW_KIND, work.g_x, work.g_y, work.g_w, work.g_h, &out.g_x, &out.g_y, &out.g_w,
              &out.g_h);
    // Cascaded, but kept whole on the desktop.
    out.g_y = int16_t(std::min(desk_area.g_y + off, desk_area.g_y + desk_area.g_h - out.g_h));
    return out;
}

bool same(const GRECT& a, const GRECT& b) {
    return a.g_x == b.g_x && a.g_y == b.g_y && a.g_w == b.g_w && a.g_h == b.g_h;
}

using EditorWindow = EditorApp;

TEST_F(EditorWindow, OpensWithItsTitleTheMagnifiedIconItsPreviewAndItsColours) {
    std::vector<TestIcon> icons = three_icons();
    const int16_t doc = add_doc(NAME, icons);
    // Checked before opening, so that the enabled item further down is known to come from the
    // editor.
    ASSERT_FALSE(menu_enabled(MIRROR));
    open_editor(doc, 1);

    ASSERT_TRUE(edit_win[0].in_use);
    const EDITWIN& ed = edit_win[0];
    EXPECT_STREQ(ed.title, " Trash - ICONS.ICN ") << "the caption first, then the collection's file";
    EXPECT_STREQ(aes::window(ed.handle)->name, ed.title) << "the title bar shows the record's title";
    EXPECT_EQ(cur_edit, 0);
    EXPECT_EQ(cur_doc, -1);
    EXPECT_TRUE(menu_enabled(MIRROR) && menu_enabled(LETTER_LEFT) && menu_enabled(COPY));
    EXPECT_TRUE(menu_enabled(SAVE) && menu_enabled(SAVE_AS)) << "an editor saves its icon's collection";
    EXPECT_TRUE(same(outer_of(ed.handle), expected_outer(0)));
    EXPECT_EQ(ed.work.g_w, work_of(ed.handle).g_w) << "laid out for its window";
    EXPECT_STREQ(ed.caption, "Trash");
    EXPECT_EQ(ed.src_doc, &doc_win[doc]);
    EXPECT_EQ(ed.src_index, 1);

    // The editor's standard-form planes are the document's device-form ones converted.
    const size_t n = 4 * 32;
    // A 32 pixel row takes 4 bytes, so each plane is 4 * 32 = 128 bytes. The standard-form planes
    // are compared with the test's own icon, the device-form one with the document's raw bytes.
    EXPECT_EQ(std::vector<uint8_t>(ed.mask_std, ed.mask_std + n), icons[1].mask);
    EXPECT_EQ(std::vector<uint8_t>(ed.data_std, ed.data_std + n), icons[1].data);
    const auto* doc_data = reinterpret_cast<const uint8_t*>(doc_win[doc].icons[1].ib_pdata);
    EXPECT_EQ(std::vector<uint8_t>(ed.data_dev, ed.data_dev + n), std::vector<uint8_t>(doc_data, doc_data + n));

    // All four states occur in the pattern, each cell drawn in its own.
    int states[4] = {};
    // Counts how often each state occurs in the icon. Were one of the four absent, the cell check
    // below would pass without having tested how that state is drawn.
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) ++states[state_at(ed, x, y)];
    for (int s = 0; s < 4; ++s) EXPECT_GT(states[s], 0) << "state " << s;
    EXPECT_EQ(wrong_cells(app->host, ed), 0);
    const CanvasCells c = canvas_of(ed);
    // The division drops the remainder, so up to 31 pixels can be left over on the right. That
    // strip is what the white check covers, starting one pixel past the last cell.
    EXPECT_EQ(c.cw, (ed.work.g_w - panel_w()) / 32);
    // Right of the last whole cell the canvas is the root's white.
    EXPECT_TRUE(screen_area_is(app->host, c.ox + 32 * c.cw + 1, c.oy, c.canvas_w - 32 * c.cw - 1, c.canvas_h, WHITE));

    const IconLook look = preview_look(app->host, ed);
    // The count of pixels compared guards the next check: zero wrong pixels would mean nothing if
    // hardly any had been looked at.
    EXPECT_GT(look.checked, 100);
    EXPECT_EQ(look.wrong, 0) << "the preview shows the icon at real size in its colours";
    EXPECT_EQ(swatch_colour(app->host, ED_FG), 2);
    EXPECT_EQ(swatch_colour(app->host, ED_BG), 3);
    EXPECT_TRUE((editor_tree[PEN0].ob_state & CHECKED) && !(editor_tree[PEN1].ob_state & CHECKED));
}

TEST_F(EditorWindow, EightOpenCascadedAndWrapAroundANinthOpensNothing) {
    std::vector<TestIcon> icons = three_icons();
    const int16_t doc = add_doc(NAME, icons);
    // The icons repeat as 0, 1, 2, 0, 1, 2, 0, 1, so several editors share one icon, which is
    // allowed.
    for (int i = 0; i < MAX_EDITS; ++i) open_editor(doc, int16_t(i % 3));
    ASSERT_EQ(open_editors(), MAX_EDITS);
    // 32 pixels further right and down each, while the offset stays under half the desktop.
    int wrapped_at = -1;
    // The last step is 32 * 7 = 224, which must stay below half the desktop in both directions.
    // Together with the assertion further down that 256 reaches half the height, this ties the
    // test to a desktop 450 to 513 pixels high. On another size it fails here or there instead of
    // testing the wrap.
    for (int i = 0; i < MAX_EDITS; ++i) {
        const int off = 32 * i;
        if (off >= desk_area.g_w / 2 || off >= desk_area.g_h / 2) {
            wrapped_at = i;
            break;
        }
        EXPECT_TRUE(same(outer_of(edit_win[i].handle), expected_outer(i))) << "editor " << i;
    }
    EXPECT_EQ(wrapped_at, -1) << "this desktop holds eight steps";
    EXPECT_EQ(cur_edit, 7);
    EXPECT_EQ(wrong_cells(app->host, edit_win[7]), 0) << "the top editor is drawn";

    const int16_t top = aes::top_window();
    open_editor(doc, 0);
    EXPECT_EQ(open_editors(), MAX_EDITS);
    EXPECT_EQ(aes::top_window(), top) << "a ninth opens nothing";
    EXPECT_EQ(cur_edit, 7);

    // Eight steps went past half the desktop's height: the next one starts at the corner again.
    ASSERT_GE(32 * MAX_EDITS, desk_area.g_h / 2);
    // Editor 3 lies under later ones, so the first click only brings it to the top and the second
    // one closes it.
    click(parts_of(edit_win[3].handle).closer);  // topping it first
    click(parts_of(edit_win[3].handle).closer);
    ASSERT_FALSE(edit_win[3].in_use);
    // Icon 2 is chosen because slot 3 held icon 0 before: the title " Small - ICONS.ICN " then
    // proves that the slot was filled anew.
    open_editor(doc, 2);
    ASSERT_TRUE(edit_win[3].in_use) << "the first free slot";
    EXPECT_TRUE(same(outer_of(edit_win[3].handle), expected_outer(0)));
    EXPECT_STREQ(edit_win[3].title, " Small - ICONS.ICN ");
}

TEST_F(EditorWindow, ClosingStoresTheCopyBackAndMarksTheDocumentModified) {
    std::vector<TestIcon> icons = three_icons();
    icons[0].caption = "A caption far longer than the editor holds";
    const int16_t doc = add_doc(NAME, icons);
    open_editor(doc, 0);
    EDITWIN& ed = edit_win[0];
    // The caption is already cut to 29 characters on opening. The close stores that shorter text,
    // so the document loses the rest as well.
    EXPECT_EQ(std::string(ed.caption), icons[0].caption.substr(0, 29));

    // What the tools would leave: new planes (refreshed), colours, positions and caption.
    const size_t n = 4 * 32;
    // The two planes get different patterns, so that a swap of mask and data would show. i * 3
    // wraps at 256: byte 86 becomes 2. In 0x4A00 the digits 4 and A are the colours 4 and 10
    // expected of the swatches. ib_xicon is set to 5 as a counter-check, since the document must
    // keep its own 23.
    in_program([&] {
        for (size_t i = 0; i < n; ++i) {
            ed.data_std[i] = uint8_t(0xA5 ^ i);
            ed.mask_std[i] = uint8_t(i * 3);
        }
        ed.icon_blk.ib_char = int16_t(0x4A00 | 'Q');
        ed.icon_blk.ib_xchar = -3;
        ed.icon_blk.ib_ychar = 9;
        ed.icon_blk.ib_xtext = 1;
        ed.icon_blk.ib_ytext = 40;
        ed.icon_blk.ib_xicon = 5;
        edit_bind(0);
        edit_refresh(&ed);
    });
    // Copies are taken before the close, because the editor's planes can't be relied on once its
    // slot has been given up.
    const std::vector<uint8_t> data(ed.data_std, ed.data_std + n), mask(ed.mask_std, ed.mask_std + n);
    EXPECT_EQ(preview_look(app->host, ed).wrong, 0) << "the preview follows the refresh";
    EXPECT_EQ(swatch_colour(app->host, ED_FG), 4);
    EXPECT_EQ(swatch_colour(app->host, ED_BG), 10);
    const DOCWIN& d = doc_win[doc];
    EXPECT_FALSE(d.modified) << "nothing reaches the document before the close";

    click(parts_of(ed.handle).closer);
    EXPECT_FALSE(ed.in_use);
    EXPECT_EQ(ed.handle, -1);
    EXPECT_EQ(cur_edit, -1);
    EXPECT_EQ(cur_doc, doc) << "the document is current again";
    EXPECT_TRUE(d.modified);
    const ICONBLK& b = d.icons[0];
    EXPECT_EQ(stored(b.ib_pdata, n), data);
    EXPECT_EQ(stored(b.ib_pmask, n), mask);
    EXPECT_EQ(uint16_t(b.ib_char), 0x4A00 | 'Q') << "the colours and the letter are stored";
    EXPECT_EQ(b.ib_xchar, -3);
    EXPECT_EQ(b.ib_ychar, 9);
    EXPECT_EQ(b.ib_xtext, 1);
    EXPECT_EQ(b.ib_ytext, 40);
    EXPECT_EQ(b.ib_xicon, 23) << "the icon's position stays";
    EXPECT_EQ(std::string(b.ib_ptext), icons[0].caption.substr(0, 29));
    EXPECT_EQ(d.icons[1].ib_char, icons[1].ib.ib_char) << "the other icons keep theirs";
    // The document window shows the stored icon.
    const IconLook look = look_of_icon(app->host, d, 0);
    EXPECT_GT(look.checked, 100);
    EXPECT_EQ(look.wrong, 0);
}

TEST_F(EditorWindow, TheSameIconInTwoEditorsTheLastOneClosedWins) {
    std::vector<TestIcon> icons = three_icons();
    const int16_t doc = add_doc(NAME, icons);
    open_editor(doc, 2);
    open_editor(doc, 2);
    ASSERT_EQ(open_editors(), 2);
    // Icon 2 is 16 by 16, so a plane is 2 bytes times 16 rows, 32 bytes.
    const size_t n = 2 * 16;
    ASSERT_NE(edit_win[0].mask_dev, edit_win[1].mask_dev) << "each editor has its own copy";
    in_program([&] {
        for (int e = 0; e < 2; ++e) {
            std::memset(edit_win[e].data_std, e == 0 ? 0xFF : 0x0F, n);
            edit_bind(int16_t(e));
            edit_refresh(&edit_win[e]);
        }
        std::strcpy(edit_win[0].caption, "First");
        std::strcpy(edit_win[1].caption, "Second");
    });
    const DOCWIN& d = doc_win[doc];
    // Reads through the document's icon at each call, so it gives the bytes as they are after the
    // latest close, even if the plane pointer has changed.
    const auto data_now = [&] { return stored(d.icons[2].ib_pdata, n); };

    // The editor opened last is closed first, so the final result shows that the order of closing
    // decides, not the order of opening.
    click(parts_of(edit_win[1].handle).closer);
    EXPECT_EQ(data_now(), std::vector<uint8_t>(n, 0x0F));
    EXPECT_STREQ(d.icons[2].ib_ptext, "Second");
    EXPECT_EQ(cur_edit, 0) << "the other editor, not the document, becomes current";
    click(parts_of(edit_win[0].handle).closer);
    EXPECT_EQ(data_now(), std::vector<uint8_t>(n, 0xFF));
    EXPECT_STREQ(d.icons[2].ib_ptext, "First");
    EXPECT_EQ(open_editors(), 0);
}

TEST_F(EditorWindow, ATitleLongerThanTheRecordHoldsIsCutTo79Characters) {
    std::vector<TestIcon> icons = three_icons();
    const std::string file = std::string(90, 'N') + ".ICN";
    const std::string name = "/a/folder/deep/down/where/the/collections/of/icons/are/kept/" + file;
    const int16_t doc = add_doc(name.c_str(), icons);
    open_editor(doc, 2);
    // The folders are dropped and the rest is cut. " Small - " takes 9 characters, which leaves 70
    // of the 90 letters N, while the extension and the closing blank fall away.
    const std::string want = (" Small - " + file + " ").substr(0, 79);
    EXPECT_EQ(std::string(edit_win[0].title), want);
    EXPECT_STREQ(aes::window(edit_win[0].handle)->name, want.c_str());
}

// Nothing changed, nothing to save: the document stays as it was, and its
// history has no step for the close.
TEST_F(EditorWindow, AnUnchangedIconLeavesItsDocumentUnmodified) {
    std::vector<TestIcon> icons = three_icons();
    const int16_t doc = add_doc(NAME, icons);
    const std::vector<uint8_t> before = stored(doc_win[doc].icons[0].ib_pdata, 128);
    open_editor(doc, 0);
    click(parts_of(edit_win[0].handle).closer);
    EXPECT_FALSE(doc_win[doc].modified);
    EXPECT_FALSE(undo_can_undo(doc_history(doc)));
    EXPECT_EQ(stored(doc_win[doc].icons[0].ib_pdata, 128), before);
    EXPECT_STREQ(doc_win[doc].icons[0].ib_ptext, "Disk");
}

// An editor outlives what it was opened on: the document closed, its slot
// holding another document, or icons taken out of it meanwhile.
TEST_F(EditorWindow, StoringBackNeverWritesIntoAFreedOrDifferentDocument) {
    // CLOSE frees the document and leaves its slot empty, REOPEN frees it and puts another one
    // there, and SHRINK keeps it but lowers its icon count.
    enum Then { CLOSE, REOPEN, SHRINK };
    struct Case {
        const char* what;
        int16_t icon;  // opened on this icon of the document
        Then then;
        int16_t other_size;  // REOPEN: the one icon of the document in the freed slot
    };
    // Each case makes a different check necessary. After a reopen the document has one icon, so
    // index 1 is out of range; index 0 with size 16 doesn't match the 32 pixel copy. With index 0
    // and size 32 both fit, and src_doc still points to the same slot, so only knowing that the
    // document is another one prevents the store.
    const Case cases[] = {
        {"document closed", 1, CLOSE, 0},
        {"slot reused, index past its last icon", 1, REOPEN, 32},
        {"slot reused, icon of another size", 0, REOPEN, 16},
        {"slot reused, icon of the same size", 0, REOPEN, 32},
        {"index past the last icon", 2, SHRINK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TestIcon> icons = three_icons();
        const int16_t doc = add_doc(NAME, icons);
        open_editor(doc, c.icon);
        ASSERT_TRUE(edit_win[0].in_use);
        if (c.then == SHRINK) {
            doc_win[doc].icon_count = 1;
        } else {
            in_program([&] { doc_free(doc); });
        }
        std::vector<TestIcon> other;
        if (c.then == REOPEN) {
            other.emplace_back(c.other_size, c.other_size, 77, "Other");
            // If the new document landed in another slot, the editor's pointer would not lead to
            // it and the case would prove nothing.
            ASSERT_EQ(add_doc("OTHER.ICN", other), doc) << "the freed slot";
        }
        // After CLOSE there is no document to look at, so its icons are not read and the case
        // checks only that the editor's slot is released.
        const bool open = c.then != CLOSE;
        const size_t n = open ? size_t(doc_win[doc].icons[0].ib_wicon / 8) * size_t(doc_win[doc].icons[0].ib_hicon) : 0;
        const std::vector<uint8_t> before = open ? stored(doc_win[doc].icons[0].ib_pdata, n) : std::vector<uint8_t>{};
        const std::string caption = open ? doc_win[doc].icons[0].ib_ptext : "";

        in_program([&] { edit_closed(0, nullptr); });
        EXPECT_FALSE(edit_win[0].in_use);
        if (open) {
            EXPECT_FALSE(doc_win[doc].modified);
            EXPECT_EQ(stored(doc_win[doc].icons[0].ib_pdata, n), before);
            EXPECT_EQ(doc_win[doc].icons[0].ib_ptext, caption);
            // Frees the document so that the next case doesn't start with one left over. The CLOSE
            // case has already done so.
            in_program([&] { doc_free(doc); });
        }
    }
}

TEST_F(EditorWindow, WithoutMemoryForItsPlanesNothingOpens) {
    std::vector<TestIcon> icons = three_icons();
    const int16_t doc = add_doc(NAME, icons);
    const int16_t top = aes::top_window();
    // The failure is set just around the opening and switched off with 0 before the checks. A
    // failed opening must leave no half-filled slot and no new window, and the document stays
    // current.
    in_program([&] {
        mem_fail_after(1);
        const GRECT cell = cell_of(doc, 0);
        edit_open(0, &doc_win[doc], &cell);
        mem_fail_after(0);
    });
    EXPECT_EQ(open_editors(), 0);
    EXPECT_EQ(aes::top_window(), top);
    EXPECT_EQ(cur_doc, doc);
    EXPECT_EQ(cur_edit, -1);
}

TEST_F(EditorWindow, QuittingWithEditorsOpenStoresNothingBack) {
    std::vector<TestIcon> icons = three_icons();
    const int16_t doc = add_doc(NAME, icons);
    open_editor(doc, 0);
    // Two editors of different icon sizes are open, so quitting has to release more than the
    // current one.
    open_editor(doc, 2);
    app->host.key(0x1011, K_CTRL);  // Ctrl+Q
    ASSERT_TRUE(app->idle());
    // Editors on unchanged icons hold nothing to lose: Quit asks nothing
    // (an editor with changes of its own makes it ask: quit_app_app_test).
    EXPECT_TRUE(app->ended());
    EXPECT_EQ(open_editors(), 0) << "their planes are given back";
    EXPECT_FALSE(doc_win[doc].modified);
}

}  // namespace
