// The clipboard through the Edit menu items: one clipboard for all editors,
// pasting only between icons of one width.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/clipboard.h"
#include "editor/edit_transforms.h"
#include "base/memory.h"
#include "tambex_rsc.h"
#include "tests/editor/editor_fixtures.h"

namespace {

class Clipboard : public testing::Test {
protected:
    void SetUp() override { clip_clear(); }
    void TearDown() override {
        mem_fail_after(0);
        clip_clear();
    }
};

Picture rows_of(const Picture& p, size_t from, size_t count) {
    return Picture(p.begin() + static_cast<std::ptrdiff_t>(from),
                   p.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// The target is filled from the top with as many rows as both have; a
// taller target keeps its lower rows, a lower one drops the clipboard's extra rows.
TEST_F(Clipboard, PasteFillsEqualWidthsFromTheTop) {
    const struct {
        int16_t w, source_h, target_h;
    } cases[] = {{32, 32, 16}, {32, 16, 32}, {48, 24, 24}, {16, 1, 5}, {16, 5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.source_h << " into " << c.w << "x" << c.target_h);
        const Picture source = TestEditor::random_picture(c.w, c.source_h, 21);
        const Picture target = TestEditor::random_picture(c.w, c.target_h, 22);
        {
            TestEditor from(source);
            EXPECT_FALSE(edit_apply_command(from.get(), COPY));  // nothing on screen changes
            EXPECT_EQ(from.picture(), source);
        }  // the clipboard outlives the editor it came from
        TestEditor to(target);
        EXPECT_TRUE(edit_apply_command(to.get(), PASTE));
        const size_t common = std::min(source.size(), target.size());
        Picture expected = rows_of(source, 0, common);
        const Picture kept = rows_of(target, common, target.size() - common);
        expected.insert(expected.end(), kept.begin(), kept.end());
        EXPECT_EQ(to.picture(), expected);
    }
}

TEST_F(Clipboard, PasteChangesNothingWithoutAClipOfTheSameWidth) {
    const Picture target = TestEditor::random_picture(32, 32, 31);
    TestEditor to(target);
    EXPECT_TRUE(edit_apply_command(to.get(), PASTE));  // empty clipboard
    EXPECT_EQ(to.picture(), target);

    for (int16_t w : {16, 48}) {
        TestEditor other(TestEditor::random_picture(w, 32, 32));
        edit_apply_command(other.get(), COPY);
        edit_apply_command(to.get(), PASTE);
        EXPECT_EQ(to.picture(), target) << "from width " << w;
    }
}

TEST_F(Clipboard, CutCopiesThenClearsAndPasteBringsItBack) {
    const Picture before = TestEditor::random_picture(32, 24, 41);
    TestEditor ed(before);
    EXPECT_TRUE(edit_apply_command(ed.get(), CUT));
    EXPECT_EQ(ed.picture(), Picture(24, std::string(32, '.')));
    edit_apply_command(ed.get(), PASTE);
    EXPECT_EQ(ed.picture(), before);
}

TEST_F(Clipboard, EachCopyReplacesTheLastOne) {
    const Picture first = TestEditor::random_picture(16, 16, 51);
    const Picture second = TestEditor::random_picture(16, 16, 52);
    TestEditor a(first), b(second), target(16, 16);
    edit_apply_command(a.get(), COPY);
    edit_apply_command(b.get(), COPY);
    edit_apply_command(target.get(), PASTE);
    EXPECT_EQ(target.picture(), second);
}

// Without memory for the clipboard the old clip is gone all the same, so a
// later Paste changes nothing; Cut still clears the icon.
TEST_F(Clipboard, ACopyThatFindsNoMemoryLeavesTheClipboardEmpty) {
    for (int16_t item : {COPY, CUT}) {
        SCOPED_TRACE(testing::Message() << "item " << item);
        TestEditor old_clip(TestEditor::random_picture(16, 8, 61));
        edit_apply_command(old_clip.get(), COPY);

        const Picture before = TestEditor::random_picture(16, 8, 62);
        TestEditor ed(before);
        mem_fail_after(1);
        edit_apply_command(ed.get(), item);
        mem_fail_after(0);
        EXPECT_EQ(ed.picture(), item == CUT ? Picture(8, std::string(16, '.')) : before);

        TestEditor target(before);
        edit_apply_command(target.get(), PASTE);
        EXPECT_EQ(target.picture(), before);
    }
}

}  // namespace
