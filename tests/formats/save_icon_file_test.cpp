// save_icon_file: the writer of the format chosen, and the document renamed
// only after a file was wholly written.
#include "formats/save_icon_file.h"
#include "tests/support/writer_fixtures.h"

namespace {

// The document is named by its path alone; its window makes the title from it.
std::string path_of(int16_t doc) { return doc_win[doc].path; }

// Sets the fields directly, without a save, so that a path found later can only have come from
// save_icon_file.
void make_untitled(int16_t doc, int16_t format) {
    doc_win[doc].path[0] = '\0';
    doc_win[doc].format = format;
}

struct Saved {
    int16_t result;
    Bytes bytes;
};
// The bytes are fetched before the close, since a tmpfile is deleted when it is closed. A format
// of -1 stands for the document's own.
Saved save(int16_t doc, int16_t format, const char* name) {
    FILE* f = std::tmpfile();
    const int16_t r = save_icon_file(doc, f, format, name);
    Saved s{r, contents(f)};
    std::fclose(f);
    return s;
}

}  // namespace

TEST_F(WriterTest, ASaveRenamesTheDocumentAfterTheFile) {
    const int16_t doc = new_doc();
    ASSERT_EQ(add_icon(doc, icon_of(32, 32, 1)), 0);
    make_untitled(doc, FMT_ICO);
    const Saved s = save(doc, -1, "A:\\ICONS\\NEW.ICO");
    ASSERT_EQ(s.result, 0);
    // One 32 x 32 icon in two colours: 6 bytes of directory header, 16 of entry, 40 of bitmap
    // header, 8 of palette and two planes of 128 give 326.
    EXPECT_EQ(s.bytes.size(), 326u) << "its own format";
    EXPECT_EQ(path_of(doc), "A:\\ICONS\\NEW.ICO");
    EXPECT_EQ(doc_win[doc].format, FMT_ICO);
}

TEST_F(WriterTest, SaveAsChangesTheFormatThatSaveThenUses) {
    const int16_t doc = new_doc();
    ASSERT_EQ(add_icon(doc, icon_of(32, 32, 1, "Only")), 0);
    make_untitled(doc, FMT_ICO);
    ASSERT_EQ(save(doc, FMT_RCS, "ONLY.ICN").result, 0);
    EXPECT_EQ(doc_win[doc].format, FMT_RCS);
    EXPECT_EQ(path_of(doc), "ONLY.ICN");
    // With -1 the choice falls on the format the save above stored. rfind from position 0 can
    // match at the start alone, so the bytes must begin as an RCS source.
    const Saved again = save(doc, -1, "ONLY.ICN");
    ASSERT_EQ(again.result, 0);
    EXPECT_EQ(text_of(again.bytes).rfind("/* GEM Icon Definition: */\r\n", 0), 0u);
}

TEST_F(WriterTest, AFailedSaveChangesNothing) {
    const int16_t doc = new_doc();
    // One short of the 72 icons a desktop file holds.
    for (int i = 0; i < 71; ++i) ASSERT_EQ(add_icon(doc, icon_of(32, 32, uint32_t(i))), 0);
    make_untitled(doc, FMT_ICO);
    // As many characters as the path array has bytes, which leaves no room for the closing NUL:
    // the shortest name that does not fit.
    const std::string long_name(sizeof doc_win[doc].path, 'x');
    const struct {
        const char* what;
        int16_t own, format;
        const char* name;
    } cases[] = {
        {"71 icons as a desktop file", FMT_ICO, FMT_DESKTOP, "DESK.ICN"},
        {"no format of its own", FMT_NONE, -1, "X.ICN"},
        {"an unknown format", FMT_ICO, 7, "X.ICN"},
        {"a name the path cannot hold", FMT_ICO, FMT_ICO, long_name.c_str()},
    };
    for (const auto& c : cases) {
        doc_win[doc].format = c.own;
        const Saved s = save(doc, c.format, c.name);
        EXPECT_LT(s.result, 0) << c.what;
        EXPECT_TRUE(s.bytes.empty()) << c.what;
        EXPECT_EQ(path_of(doc), "") << c.what;
        EXPECT_EQ(doc_win[doc].format, c.own) << c.what;
    }
}

TEST_F(WriterTest, AFileTheSystemDidNotTakeIsAFailedSave) {
    const int16_t doc = new_doc();
    ASSERT_EQ(add_icon(doc, icon_of(32, 32, 1)), 0);
    make_untitled(doc, FMT_ICO);
    // Buffered as a file is: the writer's bytes sit in the stream until the end.
    FILE* full = std::fopen("/dev/full", "wb");
    if (full == nullptr) GTEST_SKIP() << "/dev/full is not there";
    // Writes to /dev/full fail for want of space, but only once the buffer is flushed, so
    // save_icon_file has to flush before it decides on its result and the rename.
    EXPECT_LT(save_icon_file(doc, full, FMT_ICO, "NEW.ICO"), 0);
    EXPECT_TRUE(std::ferror(full)) << "the caller can tell a write error from a refusal";
    std::fclose(full);
    EXPECT_EQ(path_of(doc), "");
    EXPECT_EQ(doc_win[doc].format, FMT_ICO);
}
