// The Image and Text menu items on an editor's copy of its icon, checked by
// what they must keep or undo rather than by how they go about it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor/clipboard.h"
#include "editor/edit_transforms.h"
#include "tambex_rsc.h"
#include "tests/editor/editor_fixtures.h"

namespace {

struct Size {
    int16_t w, h;
};

std::ostream& operator<<(std::ostream& os, Size s) { return os << s.w << "x" << s.h; }

void apply(TestEditor& ed, std::initializer_list<int16_t> items) {
    for (int16_t item : items) edit_apply_command(ed.get(), item);
}

// A picture whose every pixel is where `from` says its old pixel was.
using Source = std::function<char(const Picture& old, int x, int y)>;

Picture remap(const Picture& old, const Source& from) {
    Picture p = old;
    for (size_t y = 0; y < p.size(); ++y)
        for (size_t x = 0; x < p[y].size(); ++x) p[y][x] = from(old, static_cast<int>(x), static_cast<int>(y));
    return p;
}

TEST(EditCommands, SequencesThatGiveBackTheIcon) {
    const struct {
        const char* what;
        std::vector<int16_t> items;
        std::vector<Size> sizes;
    } cases[] = {
        {"four clockwise turns", {ROTATE_CW, ROTATE_CW, ROTATE_CW, ROTATE_CW}, {{32, 32}, {16, 16}, {48, 24}}},
        {"anticlockwise then clockwise", {ROTATE_ACW, ROTATE_CW}, {{32, 32}, {48, 48}}},
        {"clockwise then anticlockwise", {ROTATE_CW, ROTATE_ACW}, {{32, 32}, {16, 16}}},
        {"two half turns of an oblong icon", {ROTATE_CW, ROTATE_ACW}, {{48, 24}, {16, 5}}},
        {"mirror twice", {MIRROR, MIRROR}, {{32, 32}, {48, 24}, {16, 1}}},
        {"flip twice", {FLIP, FLIP}, {{32, 32}, {48, 23}, {16, 1}}},
        {"swap twice", {SWAP, SWAP}, {{32, 32}, {48, 24}}},
    };
    unsigned seed = 1;
    for (const auto& c : cases)
        for (Size s : c.sizes) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << s);
            const Picture before = TestEditor::random_picture(s.w, s.h, seed++);
            TestEditor ed(before);
            for (int16_t item : c.items) edit_apply_command(ed.get(), item);
            EXPECT_EQ(ed.picture(), before);
        }
}

TEST(EditCommands, EachItemMovesEveryPixelWhereItBelongs) {
    const auto same = [](const Picture& o, int x, int y) { return o[y][x]; };
    const struct {
        const char* what;
        int16_t item;
        Source from;
    } cases[] = {
        {"mirror", MIRROR, [](const Picture& o, int x, int y) { return o[y][o[y].size() - 1 - x]; }},
        {"flip", FLIP, [](const Picture& o, int x, int y) { return o[o.size() - 1 - y][x]; }},
        // Clockwise the top row becomes the right column, anticlockwise the left one.
        {"rotate clockwise", ROTATE_CW, [](const Picture& o, int x, int y) { return o[o.size() - 1 - x][y]; }},
        {"rotate anticlockwise", ROTATE_ACW, [](const Picture& o, int x, int y) { return o[x][o.size() - 1 - y]; }},
        {"swap", SWAP,
         [](const Picture& o, int x, int y) {
             const char c = o[y][x];
             return c == 'm' ? 'd' : c == 'd' ? 'm' : c;
         }},
        {"caption and letter moves", TEXT_UP, same},
        {"an item of another menu", TILE, same},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture before = TestEditor::random_picture(32, 32, 7);
        TestEditor ed(before);
        EXPECT_TRUE(edit_apply_command(ed.get(), c.item));  // the caller redraws
        EXPECT_EQ(ed.picture(), remap(before, c.from));
    }
}

TEST(EditCommands, AnOblongIconTurnsHalfWayAsMirrorThenFlip) {
    for (Size s : {Size{48, 24}, Size{16, 32}, Size{32, 3}}) {
        for (int16_t item : {ROTATE_CW, ROTATE_ACW}) {
            SCOPED_TRACE(testing::Message() << s << " item " << item);
            const Picture before = TestEditor::random_picture(s.w, s.h, 3);
            TestEditor turned(before), reflected(before);
            apply(turned, {item});
            apply(reflected, {MIRROR, FLIP});
            EXPECT_EQ(turned.picture(), reflected.picture());
            EXPECT_NE(turned.picture(), before);
        }
    }
}

// Shifted k times by (dx, dy), pixel (x, y) holds old pixel (x + k dx, y + k dy)
// when that lies inside the icon, and is transparent where the image left.
TEST(EditCommands, ShiftsLoseTheEdgeThatIsPushedOut) {
    const struct {
        int16_t item;
        int dx, dy;
    } shifts[] = {{SHIFT_UP, 0, 1}, {SHIFT_DOWN, 0, -1}, {SHIFT_RIGHT, -1, 0}, {SHIFT_LEFT, 1, 0}};
    const Size sizes[] = {{32, 32}, {48, 24}, {16, 1}, {16, 3}};
    for (const auto& s : shifts)
        for (Size size : sizes)
            for (int k : {1, 4}) {
                SCOPED_TRACE(testing::Message() << "item " << s.item << ", " << size << ", " << k << " times");
                const Picture before = TestEditor::random_picture(size.w, size.h, 5);
                TestEditor ed(before);
                for (int i = 0; i < k; ++i) apply(ed, {s.item});
                const Picture expected = remap(before, [&](const Picture& o, int x, int y) {
                    const int ox = x + k * s.dx, oy = y + k * s.dy;
                    const bool inside =
                        ox >= 0 && oy >= 0 && oy < static_cast<int>(o.size()) && ox < static_cast<int>(o[0].size());
                    return inside ? o[oy][ox] : '.';
                });
                EXPECT_EQ(ed.picture(), expected);
            }
}

TEST(EditCommands, ShiftLeftMovesTheRightmostColumnInAndClearsIt) {
    Picture p(4, std::string(32, '.'));
    for (std::string& row : p) row[31] = 'X';
    TestEditor ed(p);
    apply(ed, {SHIFT_LEFT});
    for (int16_t y = 0; y < 4; ++y) {
        EXPECT_EQ(ed.at(30, y), 'X');
        EXPECT_EQ(ed.at(31, y), '.');
    }
}

TEST(EditCommands, CaptionAndLetterMoveByOneWithoutLimit) {
    const struct {
        int16_t item;
        int16_t ICONBLK::*field;
        int step;
    } cases[] = {
        {TEXT_UP, &ICONBLK::ib_ytext, -1},     {TEXT_DOWN, &ICONBLK::ib_ytext, 1},
        {LETTER_UP, &ICONBLK::ib_ychar, -1},   {LETTER_DOWN, &ICONBLK::ib_ychar, 1},
        {LETTER_RIGHT, &ICONBLK::ib_xchar, 1}, {LETTER_LEFT, &ICONBLK::ib_xchar, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item);
        TestEditor ed(32, 32);
        ICONBLK& ib = ed.blk();
        ib.ib_xchar = 2;
        ib.ib_ychar = 3;
        ib.ib_xtext = 4;
        ib.ib_ytext = 5;
        const ICONBLK before = ib;
        for (int i = 0; i < 5; ++i) apply(ed, {c.item});
        EXPECT_EQ(ib.*c.field, before.*c.field + 5 * c.step);  // past the icon's edge too
        for (int16_t ICONBLK::*other : {&ICONBLK::ib_char, &ICONBLK::ib_xchar, &ICONBLK::ib_ychar, &ICONBLK::ib_xicon,
                                        &ICONBLK::ib_yicon, &ICONBLK::ib_wicon, &ICONBLK::ib_hicon, &ICONBLK::ib_xtext,
                                        &ICONBLK::ib_ytext, &ICONBLK::ib_wtext, &ICONBLK::ib_htext})
            if (other != c.field) {
                EXPECT_EQ(ib.*other, before.*other) << "another field changed";
            }
    }
}

// Icons of no size, widths that are not a multiple of 16 and oblong icons
// too small for a turn: every item stays within the planes (the sanitizer
// build checks the accesses) and no row's pixels spill into the next.
TEST(EditCommands, EveryItemKeepsWithinThePlanesOfAnySize) {
    clip_clear();
    const Size sizes[] = {{0, 0}, {0, 16}, {16, 0}, {24, 24}, {24, 3}, {8, 8}, {20, 12}, {16, 1}, {-16, 16}};
    for (Size s : sizes)
        for (int16_t item = COPY; item <= LETTER_LEFT; ++item) {
            SCOPED_TRACE(testing::Message() << s << " item " << item);
            TestEditor ed(s.w, s.h);
            // Only the first row set: whatever the item does, the other rows
            // can only receive what the image itself moves there.
            const int16_t rows = s.h > 0 ? s.h : 0;
            for (int16_t x = 0; x < s.w; ++x) ed.set(x, 0, 'X');
            edit_apply_command(ed.get(), item);
            int set = 0;
            for (const std::string& row : ed.picture())
                for (char c : row) set += c == 'X';
            const int reachable = s.w >= 16 && rows > 0 ? s.w / 16 * 16 : 0;
            if (item == CUT) EXPECT_EQ(set, 0);
            else if (item >= SHIFT_UP && item <= SHIFT_LEFT) EXPECT_LE(set, reachable);
            else EXPECT_EQ(set, reachable) << "pixels appeared or vanished";
        }
    clip_clear();
}

}  // namespace
