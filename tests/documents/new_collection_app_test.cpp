// File > New through its dialog: each kind of collection, its sample pictures
// on the screen, the choice kept for the next time, Cancel, a ninth collection.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "documents/sample_icons.h"
#include "gem/gem.h"
#include "base/current_windows.h"
#include "base/memory.h"
#include "tambex_rsc.h"
#include "tests/support/ui.h"
#include "tests/support/app_test.h"

namespace {

using ui::Point;

// The tests drive the running program with keys and mouse clicks, then check its global tables
// (doc_win, cur_doc) and the pixels it drew. They count on new collections taking the slots of
// doc_win in order from 0. For the pictures, picture_on_screen copies an icon's pixels, black_box
// finds the extent of its lines, and the expect_ functions judge the shape relative to that box.
// expect_template_drawn instead compares the pixels with the planes of the sample icon. Several
// tests keep a copy of the whole screen and compare it later, to show that a dialog or alert left
// nothing behind.
int docs_in_use() {
    int n = 0;
    for (const DOCWIN& d : doc_win) n += d.in_use ? 1 : 0;
    return n;
}

std::string caption(const DOCWIN& d, int k) { return d.icons[k].ib_ptext; }

class NewCollection : public AppTest {};

TEST_F(NewCollection, EachKindGivesItsIconsCaptionsSizesAndFormat) {
    struct Case {
        int16_t kind;
        int count;
        std::vector<std::pair<int, std::string>> captions;
        int16_t w, h;  // of the first icon
        int16_t format;
        const char* info;
    };
    // The captions checked are the two ends of each group: 0-7, 8-39 and 40-71, so 8 + 32 + 32 =
    // 72 icons. The info line counts from 1, so indexes 8-39 appear there as icons 9-40.
    const Case cases[] = {
        {1,
         72,
         {{0, "Drive 0"}, {7, "Drive 7"}, {8, "App 0"}, {39, "App 31"}, {40, "App 0"}, {71, "App 31"}},
         32,
         32,
         FMT_DESKTOP,
         "GEM desktop format. 72 icons. Icons 9-40 share captions with 41-72."},
        {2,
         72,
         {{0, "Drive 0"}, {7, "Drive 7"}, {8, "App 0"}, {39, "App 31"}, {40, "App 0"}, {71, "App 31"}},
         48,
         24,
         FMT_DESKTOP,
         "GEM desktop format. 72 icons. Icons 9-40 share captions with 41-72."},
        {3, 1, {{0, "Icon"}}, 32, 32, FMT_ICO, "Windows ICO format. 1 image."},
        {4, 1, {{0, "Icon"}}, 48, 24, FMT_ICO, "Windows ICO format. 1 image."},
        {5, 2, {{0, "32x32"}, {1, "48x24"}}, 32, 32, FMT_ICO, "Windows ICO format. 2 images."},
    };
    AppRunner& app = start();
    // The windows stay open from case to case, so each case finds its collection in the next slot,
    // and the fifth is still there as doc_win[4] after the loop.
    int16_t slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        ui::new_collection(app, c.kind);
        ASSERT_EQ(docs_in_use(), slot + 1);
        const DOCWIN& d = doc_win[slot];
        EXPECT_EQ(std::string(d.title), " Untitled ");
        EXPECT_EQ(d.icon_count, c.count);
        for (const auto& [k, text] : c.captions) EXPECT_EQ(caption(d, k), text) << "icon " << k;
        EXPECT_EQ(d.icons[0].ib_wicon, c.w);
        EXPECT_EQ(d.icons[0].ib_hicon, c.h);
        // Only the collections of 72 have one size throughout; kind 5 mixes 32x32 with 48x24.
        for (int k = 1; k < d.icon_count && c.count == 72; ++k) {
            EXPECT_EQ(d.icons[k].ib_wicon, c.w);
            EXPECT_EQ(d.icons[k].ib_hicon, c.h);
        }
        EXPECT_EQ(d.format, c.format);
        EXPECT_STREQ(d.info, c.info);
        EXPECT_EQ(d.modified, 0);
        EXPECT_EQ(cur_doc, slot);
        ++slot;
    }
    // The second icon of kind 5 is the wide drive.
    EXPECT_EQ(doc_win[4].icons[1].ib_wicon, 48);
    EXPECT_EQ(doc_win[4].icons[1].ib_hicon, 24);
    // Every drive shows the letter A; the other icons none.
    EXPECT_EQ(doc_win[0].icons[3].ib_char, 0x1041);
    // The low byte is the letter: 0x41 is A on drive 3, and 0 means none on icon 20, an
    // application.
    EXPECT_EQ(doc_win[0].icons[20].ib_char, 0x1000);
}

// What the screen shows of one icon of a document window: for each pixel of
// the picture, its colour.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    // Rows follow one another, so in a picture 48 wide (2, 1) is at 1 * 48 + 2 = 50. The range is
    // not checked: x = w would read the first pixel of the next row.
    uint8_t at(int x, int y) const { return px[size_t(y * w + x)]; }
    bool black(int x, int y) const { return at(x, y) == BLACK; }
};

// Reads the real screen, so the icon must be scrolled into view and not covered by another window
// or a dialog.
Picture picture_on_screen(const AppRunner& app, int doc, int k) {
    const DOCWIN& d = doc_win[doc];
    int16_t ox = 0, oy = 0;
    // Icon k is object k + 1 of the window's tree. The picture then starts at ib_xicon, ib_yicon
    // within that object.
    objc_offset(d.tree, int16_t(k + 1), &ox, &oy);
    const ICONBLK& ib = d.icons[k];
    Picture p;
    p.w = ib.ib_wicon;
    p.h = ib.ib_hicon;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) p.px.push_back(app.host.pixel(ox + ib.ib_xicon + x, oy + ib.ib_yicon + y));
    return p;
}

// Both corners are inclusive. The start values are inside out, so the first pixel found sets all
// four; with no black pixel at all w() is -1 - 1000 + 1 = -1000, which fails the size checks.
struct Box {
    int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1;
    int w() const { return x1 - x0 + 1; }
    int h() const { return y1 - y0 + 1; }
};
Box black_box(const Picture& p) {
    Box b;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.black(x, y)) {
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
            }
    return b;
}

bool plane_bit(const int16_t* plane, int w, int x, int y) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(plane);
    // A row is w / 16 words, so w must be a multiple of 16. With w = 32, pixel (20, 1) is in word
    // 1 * 2 + 1 = 3.
    const size_t word = size_t(y * (w / 16) + x / 16);
    // The leftmost pixel is the word's top bit, and the high byte is the second one in memory.
    // Pixel (20, 1) has 20 % 16 = 4, so it is in byte 2 * 3 + 1 = 7, under the bit 0x80 >> 4 =
    // 0x08.
    const uint8_t b = bytes[2 * word + ((x % 16) < 8 ? 1 : 0)];
    return (b & (0x80 >> (x % 8))) != 0;
}

// The template's lines are drawn black, the rest of its silhouette white, and
// around the silhouette the window's background shows through.
void expect_template_drawn(const Picture& p, SampleIcon which) {
    const ICONBLK& t = sample_icon(which);
    // The planes are read below with the picture's width as row length, so a different size must
    // stop the comparison here.
    ASSERT_EQ(p.w, t.ib_wicon);
    ASSERT_EQ(p.h, t.ib_hicon);
    const bool letter = (t.ib_char & 0xFF) != 0;
    int background = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            // The letter is drawn over the picture in a cell 8 wide and 10 high, so the planes do
            // not tell the colours there.
            const bool in_letter =
                letter && x >= t.ib_xchar && x < t.ib_xchar + 8 && y >= t.ib_ychar && y < t.ib_ychar + 10;
            if (in_letter) continue;
            const bool data = plane_bit(t.ib_pdata, p.w, x, y), mask = plane_bit(t.ib_pmask, p.w, x, y);
            EXPECT_FALSE(data && mask) << "the mask leaves out the lines, at " << x << "," << y;
            if (data) {
                EXPECT_EQ(p.at(x, y), BLACK) << x << "," << y;
            } else if (mask) {
                EXPECT_EQ(p.at(x, y), WHITE) << x << "," << y;
            } else if (p.at(x, y) == YELLOW) {
                ++background;
            }
        }
    // Pixels outside both planes are only counted, not each required to be yellow; one that shows
    // the background is enough.
    EXPECT_GT(background, 0) << "the mask covers the silhouette only";
}

// Inside the black outline every pixel is black or white: the mask covers it.
void expect_filled(const Picture& p, const Box& b) {
    // The whole rectangle is tested, corners included, so this suits the drive and the application
    // but not the document with its folded corner.
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x)
            if (p.at(x, y) != BLACK) {
                EXPECT_EQ(p.at(x, y), WHITE) << x << "," << y;
            }
}

// x1 and y1 bound the upper left pixel of the block and are exclusive; the test reads one pixel
// further right and down.
bool has_solid_2x2(const Picture& p, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (p.black(x, y) && p.black(x + 1, y) && p.black(x, y + 1) && p.black(x + 1, y + 1)) return true;
    return false;
}

// Reads two pixels beyond the upper left one. The black pixels at (2, 0) and (2, 2) make sure the
// pattern repeats, so a plain diagonal line does not pass.
bool has_checker(const Picture& p, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (p.black(x, y) && p.black(x + 1, y + 1) && !p.black(x + 1, y) && !p.black(x, y + 1) &&
                p.black(x + 2, y) && p.black(x + 2, y + 2))
                return true;
    return false;
}

void expect_drive(const Picture& p, int box_w, int box_h) {
    const Box b = black_box(p);
    EXPECT_EQ(b.w(), box_w);
    EXPECT_EQ(b.h(), box_h);
    // For 32x32 with a box 22 high the top must be at row 32 - 22 - 2 = 8 or below, which leaves
    // at most two free rows under the box.
    EXPECT_GE(b.y0, p.h - box_h - 2) << "a flat box in the lower part";
    expect_filled(p, b);
    const int mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2;
    // The search starts inside the left outline and ends above the bottom one, so the outline
    // itself cannot count as the light.
    EXPECT_TRUE(has_solid_2x2(p, b.x0 + 1, my, mx, b.y1 - 1)) << "a solid light at the lower left";
    EXPECT_TRUE(has_checker(p, mx, my, b.x1 - 2, b.y1 - 2)) << "vents at the lower right";
}

void expect_application(const Picture& p) {
    const Box b = black_box(p);
    EXPECT_EQ(b.w(), p.w) << "the window fills the width";
    for (int y = b.y0; y < b.y0 + 3; ++y)
        for (int x = 0; x < p.w; ++x) EXPECT_TRUE(p.black(x, y)) << "title bar at " << x << "," << y;
    // The pixel in the middle just under the bar must not be black, or the bar would be thicker
    // than three rows.
    EXPECT_FALSE(p.black(p.w / 2, b.y0 + 3)) << "three pixels high";
    expect_filled(p, b);
}

void expect_document(const Picture& p) {
    const Box b = black_box(p);
    EXPECT_TRUE(p.black(b.x0, b.y0));
    EXPECT_TRUE(p.black(b.x0, b.y1));
    EXPECT_TRUE(p.black(b.x1, b.y1));
    int background = 0;
    // Looks at the four pixels in the box's upper right corner; one of them showing the yellow
    // window background is enough.
    for (int y = b.y0; y < b.y0 + 2; ++y)
        for (int x = b.x1 - 1; x <= b.x1; ++x) background += p.at(x, y) == YELLOW ? 1 : 0;
    EXPECT_GT(background, 0) << "the top right corner is folded over";
    // Below the fold the right edge is a line again, tested at half the height.
    EXPECT_TRUE(p.black(b.x1, b.y1 - b.h() / 2));
}

TEST_F(NewCollection, SamplePicturesAppearInTheNewWindow) {
    AppRunner& app = start();
    // Full-sized windows show the first rows of drives, applications and documents.
    for (int16_t kind : {1, 2}) {
        ui::new_collection(app, kind);
        // The pixels are read from the screen, so icons 0, 8 and 40 must all be visible. With
        // seven columns, icon 40 is in row 40 / 7 = 5, counted from 0.
        ui::choose(app, T_WINDOW, TILE);
        const int doc = 0;
        ASSERT_EQ(doc_win[doc].columns, 7);
        const bool narrow = kind == 1;
        SCOPED_TRACE(narrow ? "32 x 32" : "48 x 24");
        const Picture drive = picture_on_screen(app, doc, 0);
        const Picture application = picture_on_screen(app, doc, 8);
        const Picture document = picture_on_screen(app, doc, 40);
        expect_template_drawn(drive, narrow ? SAMPLE_DRIVE_32 : SAMPLE_DRIVE_48);
        expect_template_drawn(application, narrow ? SAMPLE_APP_32 : SAMPLE_APP_48);
        expect_template_drawn(document, narrow ? SAMPLE_DOC_32 : SAMPLE_DOC_48);
        if (narrow) expect_drive(drive, 30, 22);
        else expect_drive(drive, 42, 20);
        expect_application(application);
        expect_document(document);
        // Closed, out of the next one's way.
        GRECT r{};
        // The closer is in the corner of the outer frame, so the outer rectangle is asked for, not
        // the work area. The next kind then gets slot 0 again.
        wind_get(doc_win[doc].handle, WF_CURRXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
        app.host.click(r.g_x + 4, r.g_y + 4);
        ASSERT_TRUE(app.idle());
    }
}

TEST_F(NewCollection, TheWideApplicationHasDoubleSideLines) {
    AppRunner& app = start();
    ui::new_collection(app, 2);
    ui::choose(app, T_WINDOW, TILE);
    const Picture p = picture_on_screen(app, 0, 8);
    // Half the height is well below the title bar, where only the side lines are black at the
    // edges.
    const int y = p.h / 2;
    EXPECT_TRUE(p.black(0, y) && !p.black(1, y) && p.black(2, y));
    EXPECT_TRUE(p.black(p.w - 1, y) && !p.black(p.w - 2, y) && p.black(p.w - 3, y));
}

TEST_F(NewCollection, TheChoiceIsKeptAndCancelCreatesNothing) {
    AppRunner& app = start();
    // In this dialog the button of kind n is object n + 3: 4 is the first and 7 the fourth. Object
    // 9 is Cancel and 10 is OK.
    OBJECT* t = ui::resource_tree(NEW_TREE);
    ASSERT_NE(t, nullptr);
    ui::new_collection(app, 4);
    ASSERT_EQ(docs_in_use(), 1);
    EXPECT_EQ(doc_win[0].icons[0].ib_wicon, 48);
    EXPECT_EQ(doc_win[0].format, FMT_ICO);
    EXPECT_EQ(t[10].ob_state & SELECTED, 0) << "OK is cleared after the call";

    const std::vector<uint8_t> before = app.host.screen();
    ui::choose(app, T_FILE, NEW);
    // The fourth button is shown selected (filled black), the first is not.
    int16_t x = 0, y = 0;
    objc_offset(t, 7, &x, &y);
    // A selected button is inverted but its text stays light, so more than half black is asked
    // for, not all of it.
    EXPECT_GT(screen_count(app.host, x, y, t[7].ob_width, t[7].ob_height, BLACK), t[7].ob_width * t[7].ob_height / 2);
    objc_offset(t, 4, &x, &y);
    EXPECT_LT(screen_count(app.host, x, y, t[4].ob_width, t[4].ob_height, BLACK), t[4].ob_width * t[4].ob_height / 2);
    ui::click(app, t, 5);  // another choice, then Cancel
    ui::click(app, t, 9);
    EXPECT_EQ(docs_in_use(), 1) << "Cancel creates nothing";
    EXPECT_EQ(t[9].ob_state & SELECTED, 0) << "Cancel is cleared after the call";
    EXPECT_TRUE(app.host.screen() == before) << "the dialog is gone";

    // Return takes OK with the choice shown: the one made before Cancel.
    app.host.key(ui::CTRL_N, K_CTRL);
    ASSERT_TRUE(app.idle());
    app.host.key(ui::RETURN);
    ASSERT_TRUE(app.idle());
    ASSERT_EQ(docs_in_use(), 2);
    // 72 icons 48 wide are kind 2, the button clicked just before Cancel; kind 4 would have given
    // one icon. Cancel drops the collection but not the choice.
    EXPECT_EQ(doc_win[1].icon_count, 72);
    EXPECT_EQ(doc_win[1].icons[0].ib_wicon, 48);
}

TEST_F(NewCollection, ClosingANewCollectionAtOnceAsksNothing) {
    AppRunner& app = start();
    ui::new_collection(app, 1);
    ASSERT_EQ(docs_in_use(), 1);
    GRECT r{};
    wind_get(doc_win[0].handle, WF_CURRXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    app.host.click(r.g_x + 4, r.g_y + 4);  // the closer
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(docs_in_use(), 0) << "closed without an alert waiting";
    EXPECT_EQ(cur_doc, -1);
}

TEST_F(NewCollection, ANinthCollectionIsRefusedWithAnAlert) {
    AppRunner& app = start();
    ui::new_collection(app, 3);
    // The first collection set the choice to kind 3, so each further one needs only Control-N and
    // Return.
    for (int i = 1; i < MAX_DOCS; ++i) {
        app.host.key(ui::CTRL_N, K_CTRL);
        app.host.key(ui::RETURN);
        ASSERT_TRUE(app.idle());
    }
    ASSERT_EQ(docs_in_use(), MAX_DOCS);
    const std::vector<uint8_t> before = app.host.screen();
    app.host.key(ui::CTRL_N, K_CTRL);
    app.host.key(ui::RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(ui::alert_buttons(app, 1).size(), 1u) << "alert 1 waits for its button";
    app.host.key(ui::RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(docs_in_use(), MAX_DOCS);
    EXPECT_TRUE(app.host.screen() == before) << "everything as it was";
}

TEST_F(NewCollection, WithoutMemoryForTheIconsNothingIsLeftOpen) {
    AppRunner& app = start();
    const std::vector<uint8_t> before = app.host.screen();
    ui::choose(app, T_FILE, NEW);
    OBJECT* t = ui::resource_tree(NEW_TREE);
    ASSERT_NE(t, nullptr);
    ui::click(app, t, 4);
    mem_fail_after(1);  // the store's first buffer
    ui::click(app, t, 10);
    // Turned off again at once, so that the failure cannot reach a later allocation. It was set
    // only after the dialog was open and the kind chosen, so that it strikes on OK.
    mem_fail_after(0);
    EXPECT_EQ(docs_in_use(), 0);
    EXPECT_EQ(cur_doc, -1);
    EXPECT_TRUE(app.host.screen() == before) << "no window and no alert";
}

}  // namespace
