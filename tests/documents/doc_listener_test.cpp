// The store driven alone, with no window and no editor: what it announces of
// a move between two collections, of its undo and redo, and of a collection
// freed is exactly what changed, in the order it changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/doc_drop.h"
#include "documents/doc_listener.h"
#include "documents/doc_store.h"
#include "documents/doc_undo.h"
#include "tests/support/gem_session.h"
#include "tests/support/store_fixtures.h"
#include "undo/undo_history.h"

namespace {

// Where the recorder's callbacks write. They capture nothing, so the test hands them its log
// through this pointer; while it is null, whatever is announced is dropped.
std::vector<std::string>* heard = nullptr;

void hear(const std::string& what) {
    if (heard != nullptr) heard->push_back(what);
}
// Puts a space before each number, so "moved" + args({0, 1, 1, 2}) reads "moved 0 1 1 2".
std::string args(std::initializer_list<int> n) {
    std::string s;
    for (int v : n) s += " " + std::to_string(v);
    return s;
}

// The entries match the listener's fields by position. Inserted, removed and replaced share a
// signature, as do changed and freed, so swapping two of them would still compile and log the
// wrong name.
const DOC_LISTENER recorder = {
    [](int16_t doc, int16_t k) {
        hear("inserted" + args({doc, k}));
    },
    [](int16_t doc, int16_t k) {
        hear("removed" + args({doc, k}));
    },
    [](int16_t doc, int16_t k, int16_t to, int16_t to_k) {
        hear("moved" + args({doc, k, to, to_k}));
    },
    [](int16_t doc, int16_t k) {
        hear("replaced" + args({doc, k}));
    },
    [](int16_t doc) { hear("changed" + args({doc})); },
    [](int16_t doc, int16_t from, int16_t to) {
        hear("stepped" + args({doc, from, to}));
    },
    [](int16_t doc) { hear("freed" + args({doc})); },
};

std::vector<std::string> captions(int16_t doc) {
    std::vector<std::string> out;
    for (uint16_t k = 0; k < doc_win[doc].icon_count; ++k) out.emplace_back(doc_win[doc].icons[k].ib_ptext);
    return out;
}

TEST(DocListener, AMoveItsUndoAndItsRedoAreAnnouncedAsTheyChangeBothCollections) {
    GemSession gem;
    const int16_t a = fresh_doc(), b = doc_alloc();
    // The expected log lines below spell out a as 0 and b as 1.
    ASSERT_EQ(a, 0);
    ASSERT_EQ(b, 1);
    std::vector<TestIcon> icons;
    for (const char* c : {"A0", "A1", "A2", "B0", "B1"}) icons.emplace_back(32, 32, uint8_t(icons.size()), c);
    for (size_t i = 0; i < icons.size(); ++i) ASSERT_EQ(doc_add_icon(i < 3 ? a : b, icons[i].blk()), 0);

    std::vector<std::string> log;
    heard = &log;
    doc_listen(&recorder);
    const std::vector<std::string> a_before = captions(a), b_before = captions(b);

    ASSERT_EQ(doc_append_icon(b, a, 1, true), 0);
    EXPECT_EQ(captions(a), (std::vector<std::string>{"A0", "A2"}));
    EXPECT_EQ(captions(b), (std::vector<std::string>{"B0", "B1", "A1"}));
    // The icon's arrival in b has no "inserted" line here: "moved" alone gives its new place, 2.
    EXPECT_EQ(log, (std::vector<std::string>{"moved 0 1 1 2", "removed 0 1", "changed 0", "changed 1"}));

    log.clear();
    // The move is undone through b's history and redone through a's, so a step taken from either
    // side must change both collections.
    ASSERT_TRUE(undo_undo(doc_history(b)));
    EXPECT_EQ(captions(a), a_before);
    EXPECT_EQ(captions(b), b_before);
    // The destination entry is announced before the source entry goes, so "moved" comes while both
    // indices still count.
    EXPECT_EQ(log, (std::vector<std::string>{"inserted 0 1", "moved 1 2 0 1", "removed 1 2", "stepped 0 1 3",
                                             "stepped 1 2 3"}));

    log.clear();
    ASSERT_TRUE(undo_redo(doc_history(a)));
    EXPECT_EQ(captions(b), (std::vector<std::string>{"B0", "B1", "A1"}));
    // Each collection's "stepped" numbers are the same as for the undo; only the order of the two
    // collections is reversed.
    EXPECT_EQ(log, (std::vector<std::string>{"inserted 1 2", "moved 0 1 1 2", "removed 0 1", "stepped 1 2 3",
                                             "stepped 0 1 3"}));

    log.clear();
    doc_free(b);
    doc_free(b);  // a free slot: nothing to tell
    EXPECT_EQ(log, (std::vector<std::string>{"freed 1"}));
    // The recorder stays registered, and gem, declared before log, is destroyed after it; anything
    // announced by then must not reach the dead vector.
    heard = nullptr;
}

}  // namespace
