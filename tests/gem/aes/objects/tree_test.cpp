// Linking objects in and out of a tree, positions and hit testing.
#include "tests/support/objects_fixture.h"

namespace {

// Root (10, 20) holding a box at (5, 5) with two children, and a button on top.
struct Sample : Tree {
    int16_t root, box, a, b, top;
    Sample() {
        root = add(NIL, G_BOX, NONE, NORMAL, WHITE_BACKGROUND, 10, 20, 200, 100);
        box = add(root, G_BOX, NONE, NORMAL, WHITE_BACKGROUND, 5, 5, 100, 60);
        a = add(box, G_STRING, NONE, NORMAL, OBSPEC("a"), 0, 0, 40, 16);
        b = add(box, G_STRING, NONE, NORMAL, OBSPEC("b"), 20, 10, 40, 16);         // overlaps a
        top = add(root, G_BUTTON, SELECTABLE, NORMAL, OBSPEC("x"), 0, 0, 30, 30);  // overlaps box
    }
    std::vector<int16_t> children(int16_t parent) {
        std::vector<int16_t> out;
        for (int16_t o = objs[size_t(parent)].ob_head; o != parent && o != NIL; o = objs[size_t(o)].ob_next)
            out.push_back(o);
        return out;
    }
};

TEST(ObjectTree, OffsetSumsAllAncestors) {
    Sample t;
    int16_t x = 0, y = 0;
    objc_offset(t.get(), t.b, &x, &y);
    EXPECT_EQ(x, 10 + 5 + 20);
    EXPECT_EQ(y, 20 + 5 + 10);
    objc_offset(t.get(), t.root, &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
}

TEST(ObjectTree, FindTakesTheDeepestTopmostObject) {
    Sample t;
    struct Case {
        int16_t x, y, depth, want;
    } cases[] = {
        {12, 22, 8, t.top},                                           // the later sibling lies over the box
        {40, 35, 8, t.b},                                             // inside both a and b: b is later
        {60, 45, 8, t.b},    {80, 70, 8, t.box},                      // in the box, on no child
        {80, 70, 0, t.root},                                          // depth 0: the start only
        {40, 35, 1, t.box},  {150, 100, 8, t.root}, {9, 20, 8, NIL},  // left of the root
        {210, 50, 8, NIL},                                            // x + w is outside
    };
    for (const Case& c : cases)
        EXPECT_EQ(objc_find(t.get(), ROOT, c.depth, c.x, c.y), c.want) << c.x << "," << c.y << " depth " << c.depth;
    // From a start below the root, positions are still absolute.
    EXPECT_EQ(objc_find(t.get(), t.box, 8, 20, 30), t.a);
}

TEST(ObjectTree, FindSkipsHiddenSubtrees) {
    Sample t;
    t[t.box].ob_flags |= HIDETREE;
    EXPECT_EQ(objc_find(t.get(), ROOT, 8, 40, 35), t.root);
    t[t.box].ob_flags &= uint16_t(~HIDETREE);
    t[t.b].ob_flags |= HIDETREE;
    EXPECT_EQ(objc_find(t.get(), ROOT, 8, 40, 35), t.a);
}

TEST(ObjectTree, DeleteUnlinksFirstMiddleAndLast) {
    Sample t;
    const int16_t c = t.add(t.box, G_STRING, NONE, NORMAL, OBSPEC("c"), 0, 30, 10, 10);
    EXPECT_EQ(t.children(t.box), (std::vector<int16_t>{t.a, t.b, c}));
    EXPECT_EQ(objc_delete(t.get(), t.b), 1);
    EXPECT_EQ(t.children(t.box), (std::vector<int16_t>{t.a, c}));
    EXPECT_EQ(objc_delete(t.get(), c), 1);
    EXPECT_EQ(t.children(t.box), (std::vector<int16_t>{t.a}));
    EXPECT_EQ(t[t.box].ob_tail, t.a);
    EXPECT_EQ(objc_delete(t.get(), t.a), 1);
    EXPECT_EQ(t[t.box].ob_head, NIL);
    EXPECT_EQ(t[t.box].ob_tail, NIL);
    EXPECT_EQ(objc_delete(t.get(), ROOT), 0);
    // Deleted objects are no longer found; adding one back links it last.
    EXPECT_EQ(objc_find(t.get(), ROOT, 8, 50, 30), t.box);
    objc_add(t.get(), t.box, t.b);
    objc_add(t.get(), t.box, t.a);
    EXPECT_EQ(t.children(t.box), (std::vector<int16_t>{t.b, t.a}));
    int16_t x = 0, y = 0;
    objc_offset(t.get(), t.a, &x, &y);
    EXPECT_EQ(x, 15);
}

TEST(ObjectTree, OrderMovesAmongSiblings) {
    Sample t;
    const int16_t c = t.add(t.box, G_STRING, NONE, NORMAL, OBSPEC("c"), 0, 30, 10, 10);
    objc_order(t.get(), c, 0);
    EXPECT_EQ(t.children(t.box), (std::vector<int16_t>{c, t.a, t.b}));
    objc_order(t.get(), c, -1);
    EXPECT_EQ(t.children(t.box), (std::vector<int16_t>{t.a, t.b, c}));
    objc_order(t.get(), t.a, 1);
    EXPECT_EQ(t.children(t.box), (std::vector<int16_t>{t.b, t.a, c}));
    EXPECT_EQ(t[t.box].ob_tail, c);
}

}  // namespace
