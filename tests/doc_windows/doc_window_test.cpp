// Document windows on a headless GEM: opening, the slider, arrows, sizing,
// moving and closing, through the handlers the shell routes messages to.
#include <gtest/gtest.h>

#include "doc_windows/doc_window.h"
#include "base/desktop.h"
#include "base/current_windows.h"
#include "base/windows_util.h"
#include "documents/doc_store.h"
#include "tests/support/store_fixtures.h"
#include "gem/vdi/screen.h"
#include "tests/support/gem_session.h"

namespace {

// Calls the document-window handlers directly, with no event loop between, on a GEM session that
// the fixture holds. A test gets laid-out windows from open_doc, passes a handler the rectangle,
// slider position or arrow action that a message would carry, then compares the DOCWIN fields with
// what wind_get reports. The document table, the cascade offsets and the current-window numbers
// are globals shared by the tests, so SetUp and TearDown free every slot.
class DocWindow : public testing::Test {
protected:
    void SetUp() override {
        for (int16_t i = 0; i < MAX_DOCS; ++i) doc_free(i);
        // Without this reset, the position of a test's first window would depend on how many
        // windows earlier tests had opened.
        cascade_x = cascade_y = 0;
        cur_doc = cur_edit = -1;
    }
    void TearDown() override {
        for (int16_t i = 0; i < MAX_DOCS; ++i) doc_free(i);
    }
    // A document of n icons in an open window, laid out.
    int16_t open_doc(int icons) {
        const int16_t doc = doc_alloc();
        std::snprintf(doc_win[doc].title, sizeof doc_win[doc].title, " TEST.ICN ");
        // The window opens while the document has no icons, so doc_layout has to come after the
        // icons are added for columns, content height and slider to match them.
        EXPECT_EQ(doc_open_window(doc), 0);
        TestIcon icon(32, 32, 1);
        for (int k = 0; k < icons; ++k) doc_add_icon(doc, icon.blk());
        doc_win[doc].format = FMT_DESKTOP;
        doc_layout(doc);
        return doc;
    }
    int16_t slider(int16_t doc) {
        int16_t pos = 0, u = 0;
        wind_get(doc_win[doc].handle, WF_VSLIDE, &pos, &u, &u, &u);
        return pos;
    }
    // As a member it is built before SetUp and destroyed after TearDown, so doc_free runs while
    // the session still exists.
    GemSession gem;
};

}  // namespace

TEST_F(DocWindow, OpensHalfTheDesktopAndCascades) {
    const GRECT desk = desk_area;
    const int16_t a = open_doc(1), b = open_doc(1);
    EXPECT_EQ(cur_doc, b);
    GRECT ra, rb;
    wind_get(doc_win[a].handle, WF_CURRXYWH, &ra.g_x, &ra.g_y, &ra.g_w, &ra.g_h);
    wind_get(doc_win[b].handle, WF_CURRXYWH, &rb.g_x, &rb.g_y, &rb.g_w, &rb.g_h);
    EXPECT_EQ(ra.g_x, word_align_x(desk.g_x) - 1);
    EXPECT_EQ(ra.g_y, desk.g_y);
    EXPECT_EQ(ra.g_w, desk.g_w / 2);
    EXPECT_EQ(ra.g_h, desk.g_h / 2);
    EXPECT_EQ(rb.g_x - ra.g_x, 32);
    EXPECT_EQ(rb.g_y - ra.g_y, 32);
}

TEST_F(DocWindow, CascadeStartsAgainBeforeTheMiddle) {
    // Half of 330 is 165: a step to 160 still fits, the next at 192 does not, so the offset
    // returns to 0.
    desk_area = {0, 19, 640, 330};
    const int16_t want[] = {0, 32, 64, 96, 128, 160, 0};
    for (int16_t w : want) {
        EXPECT_EQ(cascade_y, w);
        const int16_t doc = doc_alloc();
        ASSERT_EQ(doc_open_window(doc), 0);
        // Freeing the document does not step the cascade back, so the sequence depends only on the
        // number of openings.
        doc_free(doc);
    }
}

TEST_F(DocWindow, ArrowsAndSliderScrollWithinTheGrid) {
    const int16_t doc = open_doc(72);
    DOCWIN& d = doc_win[doc];
    ASSERT_GT(d.content_h, d.work.g_h);
    // The largest scroll offset: there the last row's end meets the bottom of the work area.
    const int16_t bottom = int16_t(d.content_h - d.work.g_h);
    int16_t action = WA_DNLINE;
    doc_arrowed(doc, &action);
    EXPECT_EQ(d.scroll_y, 42);
    EXPECT_EQ(slider(doc), 42 * 1000 / bottom);
    action = WA_DNPAGE;
    // Far more pages than the grid has, so the handler must stop at the limit.
    for (int i = 0; i < 40; ++i) doc_arrowed(doc, &action);
    EXPECT_EQ(d.scroll_y, bottom);
    EXPECT_EQ(slider(doc), 1000);
    action = WA_UPLINE;
    doc_arrowed(doc, &action);
    EXPECT_EQ(d.scroll_y, bottom - 42);
    action = WA_UPPAGE;
    for (int i = 0; i < 40; ++i) doc_arrowed(doc, &action);
    EXPECT_EQ(d.scroll_y, 0);
    const int16_t half = 500;
    doc_vslid(doc, &half);
    EXPECT_EQ(d.scroll_y, bottom * 500 / 1000);
    // Sizing brings the grid back to its top.
    int16_t rect[4];
    // The rectangle is the window's present one, so even sizing without a change resets the
    // scroll.
    wind_get(d.handle, WF_CURRXYWH, &rect[0], &rect[1], &rect[2], &rect[3]);
    doc_sized(doc, rect);
    EXPECT_EQ(d.scroll_y, 0);
}

TEST_F(DocWindow, AGridThatFitsDoesNotScroll) {
    const int16_t doc = open_doc(2);
    DOCWIN& d = doc_win[doc];
    ASSERT_LE(d.content_h, d.work.g_h);
    int16_t size = 0, u = 0;
    wind_get(d.handle, WF_VSLSIZE, &size, &u, &u, &u);
    EXPECT_EQ(size, 1000);
    for (int16_t action : {WA_DNLINE, WA_DNPAGE}) {
        doc_arrowed(doc, &action);
        EXPECT_EQ(d.scroll_y, 0);
    }
    // Content no taller than the work area leaves no scroll range, so even the end position must
    // give offset 0.
    const int16_t end = 1000;
    doc_vslid(doc, &end);
    EXPECT_EQ(d.scroll_y, 0);
    EXPECT_EQ(slider(doc), 0);
}

TEST_F(DocWindow, SizingKeepsOneCellAndWordAlignment) {
    const int16_t doc = open_doc(5);
    DOCWIN& d = doc_win[doc];
    int16_t rect[4];
    wind_get(d.handle, WF_CURRXYWH, &rect[0], &rect[1], &rect[2], &rect[3]);
    rect[2] = 40;  // far narrower than one cell
    doc_sized(doc, rect);
    // The 88 pixels are an 8-pixel margin and one 80-pixel cell. This minimum is no multiple of
    // 16, so width alignment is checked only on the wider window below.
    EXPECT_EQ(d.work.g_w, 88);
    EXPECT_EQ(d.columns, 1);
    EXPECT_EQ(d.work.g_x % 16, 0);
    wind_get(d.handle, WF_CURRXYWH, &rect[0], &rect[1], &rect[2], &rect[3]);
    // Neither 203 nor 333 is a multiple of 16, so both values need aligning.
    rect[0] = 203;
    rect[2] = 333;
    doc_sized(doc, rect);
    EXPECT_EQ(d.work.g_x % 16, 0);
    EXPECT_EQ(d.work.g_w % 16, 0);
}

TEST_F(DocWindow, MovingStaysOnTheDesktopAndAligned) {
    const int16_t doc = open_doc(5);
    DOCWIN& d = doc_win[doc];
    int16_t rect[4];
    wind_get(d.handle, WF_CURRXYWH, &rect[0], &rect[1], &rect[2], &rect[3]);
    rect[0] = 10000;
    rect[1] = -50;
    doc_moved(doc, rect);
    GRECT now;
    wind_get(d.handle, WF_CURRXYWH, &now.g_x, &now.g_y, &now.g_w, &now.g_h);
    EXPECT_EQ(now.g_x % 16, 0);
    // The 15 pixels allow for rounding to a 16-pixel word.
    EXPECT_LE(now.g_x + now.g_w, desk_work.g_x + desk_work.g_w + 15);
    EXPECT_EQ(now.g_y, desk_work.g_y);
}

TEST_F(DocWindow, ClosingFreesAnUnmodifiedDocumentAndPicksAnotherWindow) {
    const int16_t a = open_doc(1), b = open_doc(1);
    doc_closed(b, nullptr);
    EXPECT_EQ(doc_win[b].in_use, 0);
    EXPECT_EQ(cur_doc, a);
    doc_untopped(a, nullptr);
    EXPECT_EQ(cur_doc, -1);
    doc_topped(a, nullptr);
    EXPECT_EQ(cur_doc, a);
    EXPECT_EQ(cur_edit, -1);
}

TEST_F(DocWindow, RedrawPaintsTheIconsInTheWorkArea) {
    const int16_t doc = open_doc(4);
    const DOCWIN& d = doc_win[doc];
    const int16_t area[4] = {d.work.g_x, d.work.g_y, d.work.g_w, d.work.g_h};
    doc_redraw(doc, area);
    // Hand the screen to the host, then look for the black of the first icon's data.
    gemscreen::flush();
    int black = 0;
    // The first picture starts 23 pixels into its cell, after the grid's 8-pixel margin.
    for (int y = d.work.g_y + 8; y < d.work.g_y + 8 + 32; ++y)
        for (int x = d.work.g_x + 8 + 23; x < d.work.g_x + 8 + 23 + 32; ++x) black += gem.host.pixel(x, y) == BLACK;
    EXPECT_GT(black, 0);
}

namespace {
// Takes every message waiting for the program; true if one asked to redraw handle.
bool redraw_waiting(int16_t handle) {
    bool seen = false;
    for (;;) {
        int16_t msg[8] = {}, u = 0;
        // The zero timer ends the wait at once when no message is left, which ends the loop with
        // the queue empty.
        const int16_t ev =
            evnt_multi(MU_MESAG | MU_TIMER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg, 0, 0, &u, &u, &u, &u, &u, &u);
        if ((ev & MU_MESAG) == 0) return seen;
        if (msg[0] == WM_REDRAW && msg[3] == handle) seen = true;
    }
}
}  // namespace

TEST_F(DocWindow, AScrollThatLeavesTheSliderWhereItWasStillRedraws) {
    const int16_t doc = open_doc(72);
    DOCWIN& d = doc_win[doc];
    int16_t rect[4];
    wind_get(d.handle, WF_CURRXYWH, &rect[0], &rect[1], &rect[2], &rect[3]);
    rect[2] = 40;  // one column: far more than 1000 pixels to scroll
    doc_sized(doc, rect);
    const int32_t bottom = d.content_h - d.work.g_h;
    ASSERT_GT(bottom, 1000);
    // Down line by line to an offset with a slider position whose offset differs
    // from the present one but maps back to the slider's present position: the
    // grid moves, the slider does not.
    int16_t action = WA_DNLINE, shown = 0, p = -1;
    for (int line = 0; line < 40 && p < 0; ++line) {
        doc_arrowed(doc, &action);
        shown = slider(doc);
        for (int16_t q = int16_t(shown - 2); q <= shown + 2 && p < 0; ++q) {
            // With bottom 2800, one line down gives offset 42 and slider 15. Position 16 gives
            // offset 44, which maps back to 15, so p becomes 16.
            const int32_t s = bottom * q / 1000;
            if (q >= 0 && s != d.scroll_y && s * 1000 / bottom == shown) p = q;
        }
    }
    ASSERT_GE(p, 0);
    // Discards redraws queued by the sizing and the arrows, so the later answer concerns doc_vslid
    // alone.
    redraw_waiting(d.handle);
    doc_vslid(doc, &p);
    EXPECT_EQ(d.scroll_y, bottom * p / 1000);
    EXPECT_EQ(slider(doc), shown);
    EXPECT_TRUE(redraw_waiting(d.handle)) << "the grid moved, so the window is drawn anew";
    // The same position again moves nothing and draws nothing.
    doc_vslid(doc, &p);
    EXPECT_FALSE(redraw_waiting(d.handle));
}
