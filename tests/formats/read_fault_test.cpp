// Reading a file into a document of its own: the result names what is wrong,
// and a file that fails leaves no document behind.
#include "formats/desktop_layout.h"
#include "formats/read_icon_file.h"
#include "tests/support/writer_fixtures.h"

namespace {

int docs_in_use() {
    int n = 0;
    for (const DOCWIN& d : doc_win) n += d.in_use ? 1 : 0;
    return n;
}

// A whole desktop file of 72 icons of 32 x 32 pixels, as the writer makes it.
Bytes desktop_file() {
    const int16_t doc = doc_alloc();
    for (int i = 0; i < DESK_ICON_COUNT; ++i) add_icon(doc, icon_of(32, 32, uint32_t(i)));
    const Written w = write_with(write_desktop_icons, doc);
    doc_free(doc);
    return w.bytes;
}

// An ICO directory of one entry of 256 colours, which no icon can be read from.
Bytes ico_without_mono_image() {
    Bytes b(6 + 16, 0);
    put16(b, 2, 1);
    put16(b, 4, 1);
    b[6] = 32, b[7] = 32, b[8] = 0;
    return b;
}

}  // namespace

TEST_F(WriterTest, AFailedReadNamesItsFaultAndLeavesNoDocument) {
    Bytes bad_size = desktop_file();
    ASSERT_FALSE(bad_size.empty());
    put16(bad_size, size_t(DESK_RECORDS + 10 * DESK_RECORD_BYTES + 22), 24);  // icon 10 is 24 pixels wide
    const struct {
        const char* what;
        Bytes bytes;
        FileFault fault;
    } cases[] = {
        {"three bytes", Bytes{1, 2, 3}, FILE_FAILED},
        {"a desktop record of a width no icon has", bad_size, FILE_DESKTOP_72},
        {"an ICO file of no 2- or 16-colour image", ico_without_mono_image(), FILE_NO_ICO_IMAGE},
    };
    for (const auto& c : cases) {
        int16_t doc = 5;
        FILE* f = file_of(c.bytes);
        EXPECT_EQ(read_new_doc(f, &doc, nullptr), c.fault) << c.what;
        std::fclose(f);
        EXPECT_EQ(doc, -1) << c.what;
        EXPECT_EQ(docs_in_use(), 0) << c.what;
    }
    // The same file whole reads.
    int16_t doc = -1;
    IconFileKind kind = IconFileKind::RCS;
    FILE* f = file_of(desktop_file());
    ASSERT_EQ(read_new_doc(f, &doc, &kind), FILE_OK);
    std::fclose(f);
    EXPECT_EQ(kind, IconFileKind::DESKTOP);
    EXPECT_EQ(doc_win[doc].icon_count, DESK_ICON_COUNT);
}

TEST_F(WriterTest, TheStoresFaultsAreTheFilesFaults) {
    // A full collection: the store's DOC_FULL comes back as FILE_FULL.
    const int16_t one = doc_alloc();
    ASSERT_EQ(add_icon(one, icon_of(32, 32, 1, "One")), 0);
    const Written source = write_with(write_rcs_icons, one);
    ASSERT_EQ(source.result, FILE_OK);
    const int16_t full = doc_alloc();
    for (int i = 0; i < MAX_DOC_ICONS; ++i) ASSERT_EQ(add_icon(full, icon_of(32, 32, uint32_t(i))), 0);
    FILE* f = file_of(source.bytes);
    EXPECT_EQ(read_icon_file(full, f), FILE_FULL);
    std::fclose(f);
    EXPECT_EQ(doc_win[full].icon_count, MAX_DOC_ICONS);

    // No free slot: nothing is read, and no document is claimed.
    while (doc_alloc() >= 0) {}
    int16_t doc = 5;
    f = file_of(source.bytes);
    EXPECT_EQ(read_new_doc(f, &doc, nullptr), FILE_NO_SLOT);
    std::fclose(f);
    EXPECT_EQ(doc, -1);
    EXPECT_EQ(docs_in_use(), MAX_DOCS);
}
