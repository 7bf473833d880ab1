// The history itself, with steps that add a number to a counter: order,
// depth, the memory budget, memory running out, steps shared by two
// histories and a change still under way.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/memory.h"
#include "undo/undo_history.h"

namespace {

int counters[2];
bool refuse = false;  // apply answers that its counter is not as it left it

struct Add {
    int counter, amount;
};

bool apply_add(UNDO_STEP* s, bool redo) {
    if (refuse) return false;
    const Add& a = *static_cast<Add*>(undo_step_data(s));
    counters[a.counter] += redo ? a.amount : -a.amount;
    return true;
}
const UNDO_KIND ADD = {apply_add};

class UndoHistory : public ::testing::Test {
protected:
    void SetUp() override {
        counters[0] = counters[1] = 0;
        refuse = false;
        a = undo_open(nullptr, nullptr);
        b = undo_open(nullptr, nullptr);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
    }
    void TearDown() override {
        undo_close(a);
        undo_close(b);
        undo_set_memory_limit(0);
        mem_fail_after(0);
        EXPECT_EQ(undo_memory_used(), 0u) << "every step's memory is given back";
    }

    // Adds amount to a counter as a change, recorded in h (and h2).
    bool change(UNDO_HISTORY* h, int amount, const char* name = "add", size_t padding = 0, UNDO_HISTORY* h2 = nullptr,
                int counter = 0) {
        counters[counter] += amount;
        UNDO_STEP* s = undo_step_new(&ADD, name, sizeof(Add) + padding);
        if (s == nullptr) {
            undo_forget(h);
            return false;
        }
        *static_cast<Add*>(undo_step_data(s)) = Add{counter, amount};
        undo_record(s, h, h2);
        return true;
    }
    static int undo_all(UNDO_HISTORY* h) {
        int n = 0;
        while (undo_undo(h)) ++n;
        return n;
    }

    UNDO_HISTORY* a = nullptr;
    UNDO_HISTORY* b = nullptr;
};

TEST_F(UndoHistory, UndoTakesStepsBackInTurnAndRedoMakesThemAgain) {
    const uint32_t start = undo_state(a);
    EXPECT_FALSE(undo_can_undo(a));
    EXPECT_EQ(undo_undo_name(a), nullptr);
    change(a, 1, "one");
    change(a, 10, "ten");
    const uint32_t after_ten = undo_state(a);
    change(a, 100, "hundred");
    EXPECT_STREQ(undo_undo_name(a), "hundred");
    EXPECT_TRUE(undo_undo(a));
    EXPECT_EQ(counters[0], 11);
    EXPECT_EQ(undo_state(a), after_ten) << "the same state, the same number";
    EXPECT_STREQ(undo_redo_name(a), "hundred");
    EXPECT_EQ(undo_all(a), 2);
    EXPECT_EQ(counters[0], 0);
    EXPECT_EQ(undo_state(a), start);
    EXPECT_FALSE(undo_can_undo(a));
    while (undo_redo(a)) {}
    EXPECT_EQ(counters[0], 111);
    EXPECT_FALSE(undo_can_redo(a));

    // A new change after an undo: what was undone cannot be made again.
    undo_undo(a);
    change(a, 5, "five");
    EXPECT_FALSE(undo_can_redo(a));
    EXPECT_NE(undo_state(a), after_ten) << "a new state has a number of its own";
    EXPECT_EQ(undo_all(a), 3);
    EXPECT_EQ(counters[0], 0);
}

TEST_F(UndoHistory, PastItsDepthTheOldestStepsGoFirst) {
    for (int i = 1; i <= 600; ++i) change(a, i);
    const int undone = undo_all(a);
    EXPECT_GE(undone, 256);
    EXPECT_EQ(undone, UNDO_DEPTH);
    // What is left is the sum of the oldest steps, which can no longer be undone.
    const int left = 600 - UNDO_DEPTH;
    EXPECT_EQ(counters[0], left * (left + 1) / 2);
}

TEST_F(UndoHistory, WhenTheBudgetIsSpentTheOldestStepsOfAnyHistoryGo) {
    undo_set_memory_limit(10 * 1000);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(change(a, 1, "a", 900));
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(change(b, 1, "b", 900, nullptr, 1));
    EXPECT_LE(undo_memory_used(), 10u * 1000);
    // Ten steps fit: the two oldest, a's first two, made room.
    EXPECT_EQ(undo_all(b), 8) << "the change itself is always kept";
    EXPECT_EQ(undo_all(a), 2);
    EXPECT_EQ(counters[0], 2);
}

TEST_F(UndoHistory, WhenMemoryRunsOutTheOldestStepGoesAndTheNewOneIsKept) {
    for (int i = 0; i < 3; ++i) change(a, 1);
    mem_fail_after(1);  // the next step's block cannot be had at first
    ASSERT_TRUE(change(a, 100));
    EXPECT_EQ(undo_all(a), 3);
    EXPECT_EQ(counters[0], 1) << "the oldest step made room";

    // A step no block can hold: the change stands, and nothing before it can be undone.
    change(a, 7);
    EXPECT_FALSE(change(a, 1000, "huge", 70000));
    EXPECT_EQ(counters[0], 1008);
    EXPECT_FALSE(undo_can_undo(a));
    EXPECT_FALSE(undo_can_redo(a));
}

// A step of two histories is taken back only while it is the last step done
// in both, from either of them, and goes when either history closes.
TEST_F(UndoHistory, AStepOfTwoHistoriesWaitsForBoth) {
    change(a, 1, "a alone");
    change(a, 10, "both", 0, b);
    const uint32_t b_after_both = undo_state(b);
    change(b, 100, "b alone");
    EXPECT_FALSE(undo_can_undo(a)) << "b changed since";
    EXPECT_STREQ(undo_undo_name(a), "both") << "the menu still names it";
    EXPECT_FALSE(undo_undo(a));
    EXPECT_EQ(counters[0], 111);

    EXPECT_TRUE(undo_undo(b));
    EXPECT_TRUE(undo_can_undo(a));
    EXPECT_TRUE(undo_undo(a));
    EXPECT_EQ(counters[0], 1);
    EXPECT_STREQ(undo_undo_name(b), nullptr);
    EXPECT_STREQ(undo_redo_name(b), "both");
    EXPECT_TRUE(undo_redo(b)) << "made again from the other history";
    EXPECT_EQ(undo_state(b), b_after_both);
    EXPECT_STREQ(undo_undo_name(a), "both");

    // b goes: the shared step goes from a, and so does what was done before it.
    undo_close(b);
    b = nullptr;
    EXPECT_FALSE(undo_can_undo(a));
    EXPECT_EQ(counters[0], 11);
}

TEST_F(UndoHistory, AStepThatFindsItsCounterChangedIsDropped) {
    change(a, 1);
    change(a, 2);
    refuse = true;
    EXPECT_FALSE(undo_undo(a));
    refuse = false;
    EXPECT_FALSE(undo_can_undo(a)) << "nothing before it can be reached either";
    EXPECT_EQ(counters[0], 3);
}

struct Stroke {
    UNDO_HISTORY* h;
    int settled = 0;
};

void settle_stroke(void* owner) {
    auto* s = static_cast<Stroke*>(owner);
    ++s->settled;
    UNDO_STEP* step = undo_step_new(&ADD, "stroke", sizeof(Add));
    *static_cast<Add*>(undo_step_data(step)) = Add{0, 5};
    undo_record(step, s->h);
}

TEST_F(UndoHistory, AChangeUnderWayBecomesAStepWhenUndone) {
    Stroke stroke;
    stroke.h = undo_open(settle_stroke, &stroke);
    ASSERT_NE(stroke.h, nullptr);
    counters[0] = 5;
    undo_set_pending(stroke.h, "stroke");
    EXPECT_TRUE(undo_can_undo(stroke.h));
    EXPECT_STREQ(undo_undo_name(stroke.h), "stroke");
    EXPECT_FALSE(undo_can_redo(stroke.h));
    EXPECT_TRUE(undo_undo(stroke.h));
    EXPECT_EQ(stroke.settled, 1);
    EXPECT_EQ(counters[0], 0);
    EXPECT_TRUE(undo_redo(stroke.h));
    EXPECT_EQ(counters[0], 5);
    undo_close(stroke.h);
}

}  // namespace
