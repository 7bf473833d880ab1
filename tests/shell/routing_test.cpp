// Window messages reach the handler of the slot that owns the window, by handle alone.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "documents/doc_store.h"
#include "editor/edit_window.h"
#include "shell/routing.h"

namespace {

struct Call {
    char kind;
    int16_t slot;
    const void* param;
};
std::vector<Call> calls;
void on_doc(int16_t slot, const void* param) { calls.push_back({'d', slot, param}); }
void on_edit(int16_t slot, const void* param) { calls.push_back({'e', slot, param}); }

class Routing : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(static_cast<void*>(doc_win), 0, sizeof doc_win);
        std::memset(static_cast<void*>(edit_win), 0, sizeof edit_win);
        // Zeroing leaves every handle at 0, itself a valid handle, that of the desktop; -1 matches
        // no window.
        for (DOCWIN& d : doc_win) d.handle = -1;
        for (EDITWIN& e : edit_win) e.handle = -1;
        doc_win[2].handle = 5;
        edit_win[3].handle = 7;
        calls.clear();
    }
    void TearDown() override {
        std::memset(static_cast<void*>(doc_win), 0, sizeof doc_win);
        std::memset(static_cast<void*>(edit_win), 0, sizeof edit_win);
    }
};

TEST_F(Routing, ByHandleToTheOwningSlot) {
    int16_t words[4] = {1, 2, 3, 4};
    route_window(5, words, on_doc, on_edit);
    route_window(7, nullptr, on_doc, on_edit);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, 'd');
    EXPECT_EQ(calls[0].slot, 2);
    EXPECT_EQ(calls[0].param, words);
    EXPECT_EQ(calls[1].kind, 'e');
    EXPECT_EQ(calls[1].slot, 3);
    EXPECT_EQ(calls[1].param, nullptr);
}

TEST_F(Routing, EditorsWithoutAHandlerAndUnknownHandlesAreIgnored) {
    route_window(7, nullptr, on_doc, nullptr);  // WM_ARROWED for an editor
    route_window(9, nullptr, on_doc, on_edit);
    // Handle 7 belongs to an editor and must not fall through to on_doc; no slot has 9.
    EXPECT_TRUE(calls.empty());
}

}  // namespace
