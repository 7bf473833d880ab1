// The desktop icon file reader against built files and the real samples.

#include <algorithm>

#include "tests/support/format_fixtures.h"
#include "formats/icon_readers.h"
#include "documents/doc_store.h"
#include "tests/support/gem_session.h"

// Builds desktop icon files in memory, loads them through read_desktop_icons and compares the
// stored icons with the bytes that went in. DeskFile lays out a valid file and six_bitmap_file
// fills one with known planes and captions. The tests change its fields before bytes() or patch
// the finished bytes afterwards, where offsets matter. load() runs the reader on a new document
// and hands back both result and document. The last test takes its expectations from the sample
// files themselves.
class DesktopReader : public testing::Test {
protected:
    GemSession gem;
};

namespace {

// Addresses in the file are file offsets plus this base, so the header's second word has to be
// subtracted to find the table or a caption.
constexpr uint16_t BASE = 2312;

// A desktop file laid out as the writer lays it out: records, bitmaps,
// captions, then the caption table.
struct DeskFile {
    int16_t w = 32, h = 32;
    std::vector<Bytes> bitmaps;
    int32_t mask_no[72] = {}, data_no[72] = {};
    uint16_t ib_char[72] = {};
    // Entry k serves icons 8 + k and 40 + k; icons 0 to 7 have no entry.
    std::vector<std::string> captions = std::vector<std::string>(32);

    size_t plane() const { return size_t((w + 15) / 16) * 2 * size_t(h); }
    Bytes bytes() const {
        // 4 header bytes and 72 records of 34 make 2452, where bitmap 0 starts; bitmap n lies n *
        // plane() further on.
        Bytes b(2452, 0);
        for (int i = 0; i < 72; ++i) {
            const size_t r = 4 + 34 * size_t(i);
            put32(b, r, uint32_t(mask_no[i]));
            put32(b, r + 4, uint32_t(data_no[i]));
            put32(b, r + 8, 0xFFFFFFFFu);
            put16(b, r + 12, ib_char[i]);
            put16(b, r + 18, 23);
            put16(b, r + 22, uint16_t(w));
            put16(b, r + 24, uint16_t(h));
            put16(b, r + 26, 0);
            put16(b, r + 28, uint16_t(h));
            put16(b, r + 30, 72);
            put16(b, r + 32, 10);
        }
        for (const Bytes& bm : bitmaps) b.insert(b.end(), bm.begin(), bm.end());
        std::vector<uint16_t> table;
        for (const std::string& c : captions) {
            // The address is taken before the caption is appended, so it names the caption's first
            // byte; the table waits until all captions are placed.
            table.push_back(uint16_t(b.size() + BASE));
            b.insert(b.end(), c.begin(), c.end());
            b.push_back(0);
        }
        // At this point b ends where the table will start, so this word must be set before the
        // entries are appended.
        put16(b, 0, uint16_t(b.size() + BASE));
        put16(b, 2, BASE);
        for (uint16_t t : table) put16(b, b.size(), t);
        return b;
    }
};

// The seeds used here give different first bytes, so a plane read from the wrong place shows:
// seeds 0 to 5 start with 0, 31, 62, 93, 124 and 155, seeds 50 to 53 with 14, 45, 76 and 107.
Bytes pattern_plane(size_t n, uint8_t seed) {
    Bytes p(n);
    for (size_t i = 0; i < n; ++i) p[i] = uint8_t(seed * 31 + i * 7);
    return p;
}

// Icon i takes mask 2 * (i % 3) and the data plane after it: icon 5 has mask 4 and data 5. The low
// byte of ib_char is 0, so a drive letter found after loading came from the reader.
DeskFile six_bitmap_file() {
    DeskFile d;
    for (uint8_t k = 0; k < 6; ++k) d.bitmaps.push_back(pattern_plane(d.plane(), k));
    for (int i = 0; i < 72; ++i) {
        d.mask_no[i] = 2 * (i % 3);
        d.data_no[i] = 2 * (i % 3) + 1;
        d.ib_char[i] = 0x1000;
    }
    for (int k = 0; k < 32; ++k) d.captions[size_t(k)] = "App " + std::to_string(k);
    return d;
}

// The document is handed back on failure too, so that a test can free what a failed read left.
int16_t load(const Bytes& bytes, int16_t* doc_out = nullptr) {
    const int16_t doc = fresh_doc();
    FILE* f = file_of(bytes);
    const int16_t r = read_desktop_icons(doc, f);
    std::fclose(f);
    if (doc_out) *doc_out = doc;
    return r;
}

Bytes data_of(const DOCWIN& d, int k, size_t n) { return standard_plane(d.icons[k].ib_pdata, n); }
Bytes mask_of(const DOCWIN& d, int k, size_t n) { return standard_plane(d.icons[k].ib_pmask, n); }

}  // namespace

TEST_F(DesktopReader, ReadsRecordsBitmapsAndCaptionRules) {
    const DeskFile file = six_bitmap_file();
    int16_t doc;
    ASSERT_EQ(load(file.bytes(), &doc), 0);
    const DOCWIN& d = doc_win[doc];
    ASSERT_EQ(d.icon_count, 72);
    EXPECT_EQ(d.format, FMT_DESKTOP);
    for (int i = 0; i < 72; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mask_of(d, i, file.plane()), file.bitmaps[size_t(file.mask_no[i])]);
        EXPECT_EQ(data_of(d, i, file.plane()), file.bitmaps[size_t(file.data_no[i])]);
        EXPECT_EQ(d.icons[i].ib_wicon, 32);
        EXPECT_EQ(d.icons[i].ib_wtext, 72);
        // Drives get caption and letter from their position, not from the file: icon 3 becomes
        // "Drive 4" with 0x1044.
        if (i < 8) {
            EXPECT_STREQ(d.icons[i].ib_ptext, ("Drive " + std::to_string(i + 1)).c_str());
            EXPECT_EQ(d.icons[i].ib_char, 0x1000 | ('A' + i));
        } else {
            EXPECT_STREQ(d.icons[i].ib_ptext, ("App " + std::to_string((i - 8) % 32)).c_str());
            EXPECT_EQ(d.icons[i].ib_char, 0x1000);
        }
    }
}

TEST_F(DesktopReader, SharedBitmapNumbersGiveEqualPlanes) {
    DeskFile file = six_bitmap_file();
    file.mask_no[9] = file.data_no[9] = 4;
    file.ib_char[20] = 0x2041;  // passed through for icons past the drives
    int16_t doc;
    ASSERT_EQ(load(file.bytes(), &doc), 0);
    const DOCWIN& d = doc_win[doc];
    EXPECT_EQ(mask_of(d, 9, file.plane()), data_of(d, 9, file.plane()));
    // 11 and 14 both leave 2 when divided by 3, so both name data bitmap 5.
    EXPECT_EQ(data_of(d, 11, file.plane()), data_of(d, 14, file.plane()));
    EXPECT_EQ(d.icons[20].ib_char, 0x2041);
}

TEST_F(DesktopReader, BitmapsTheFileDoesNotHoldAreClear) {
    DeskFile file = six_bitmap_file();
    // 2452 + 1000 * 128 is offset 130452 in a file of 3498 bytes, and -100 gives -10348. Neither
    // may fail the load.
    file.data_no[10] = 1000;  // far past the end of the file
    file.mask_no[10] = -100;  // before the start of the file
    int16_t doc;
    ASSERT_EQ(load(file.bytes(), &doc), 0);
    const Bytes clear(file.plane(), 0);
    EXPECT_EQ(data_of(doc_win[doc], 10, file.plane()), clear);
    EXPECT_EQ(mask_of(doc_win[doc], 10, file.plane()), clear);
}

TEST_F(DesktopReader, BitmapsFarIntoAFileLargerThanTheReadWindowAreRead) {
    // Bitmaps past 32 KB, behind the caption table, used by icons between
    // ones whose bitmaps and captions lie at the start.
    const DeskFile file = six_bitmap_file();
    Bytes b = file.bytes();
    // Rounds the bytes behind the records up to whole 128-byte bitmaps, 1046 to 1152, then adds
    // 300 bitmaps more, so that the planes appended next start on a bitmap number: far_no is 309.
    b.resize(2452 + ((b.size() - 2452 + 127) / 128) * 128 + 300 * 128, 0);
    const int32_t far_no = int32_t((b.size() - 2452) / 128);
    for (uint8_t k = 0; k < 4; ++k) {
        const Bytes bm = pattern_plane(128, uint8_t(50 + k));
        b.insert(b.end(), bm.begin(), bm.end());
    }
    // Icons 20, 27 and so on up to 69 point far away while their neighbours stay near the start,
    // so one load has to go forward and back.
    for (int i = 20; i < 72; i += 7) {
        put32(b, 4 + 34 * size_t(i), uint32_t(far_no + i % 4));
        put32(b, 4 + 34 * size_t(i) + 4, uint32_t(far_no + (i + 1) % 4));
    }
    ASSERT_GT(b.size(), 40000u);
    int16_t doc;
    ASSERT_EQ(load(b, &doc), 0);
    const DOCWIN& d = doc_win[doc];
    for (int i = 0; i < 72; ++i) {
        SCOPED_TRACE(i);
        const bool far = i >= 20 && (i - 20) % 7 == 0;
        EXPECT_EQ(mask_of(d, i, 128),
                  far ? pattern_plane(128, uint8_t(50 + i % 4)) : file.bitmaps[size_t(file.mask_no[i])]);
        EXPECT_EQ(data_of(d, i, 128),
                  far ? pattern_plane(128, uint8_t(50 + (i + 1) % 4)) : file.bitmaps[size_t(file.data_no[i])]);
        if (i >= 8) {
            EXPECT_STREQ(d.icons[i].ib_ptext, ("App " + std::to_string((i - 8) % 32)).c_str());
        }
    }
}

TEST_F(DesktopReader, BitmapCutByTheEndOfTheFileEndsInClearBytes) {
    DeskFile file = six_bitmap_file();
    file.captions.assign(32, "");
    Bytes b = file.bytes();
    // Move the caption table in front of the bitmaps and cut the file in bitmap 5.
    const size_t table_at = b.size() - 64;
    Bytes table(b.begin() + long(table_at), b.end());
    std::copy(table.begin(), table.end(), b.begin() + 2452 + 128);  // over bitmap 1
    // Left at the end, the table would go with the cut, and the load would fail instead of
    // clearing bytes.
    put16(b, 0, uint16_t(2452 + 128 + BASE));
    // The entries point at the first byte of bitmap 0, which pattern_plane makes 0 for seed 0, so
    // the captions are empty.
    for (int k = 0; k < 32; ++k) put16(b, 2452 + 128 + 2 * size_t(k), uint16_t(2452 + BASE));
    // 3142 bytes remain: the places of bitmaps 0 to 4 and the first 50 bytes of bitmap 5.
    b.resize(2452 + 5 * 128 + 50);
    int16_t doc;
    ASSERT_EQ(load(b, &doc), 0);
    // Icon 2 takes its data from bitmap 5: 50 bytes from the file, the rest clear.
    Bytes want = file.bitmaps[5];
    std::fill(want.begin() + 50, want.end(), 0);
    EXPECT_EQ(data_of(doc_win[doc], 2, 128), want);
}

TEST_F(DesktopReader, CaptionRules) {
    DeskFile file = six_bitmap_file();
    file.captions[0] = std::string(100, 'x');  // longer than caption_buf
    file.captions[1] = "";
    Bytes b = file.bytes();
    // Entry 2 points at the last byte of the file, which is not a NUL.
    put16(b, get16(b, 0) - BASE + 4, uint16_t(b.size() - 1 + BASE));
    // Entry 3 points before the start of the file.
    put16(b, get16(b, 0) - BASE + 6, uint16_t(BASE - 10));
    int16_t doc;
    ASSERT_EQ(load(b, &doc), 0);
    const DOCWIN& d = doc_win[doc];
    // Of 100 characters 77 are kept, and icon 40 below gets the same cut text through the shared
    // entry.
    EXPECT_EQ(std::string(d.icons[8].ib_ptext), std::string(77, 'x'));
    EXPECT_STREQ(d.icons[9].ib_ptext, "");
    // With no NUL before the end of the file, the caption stops there after its one byte.
    EXPECT_EQ(std::strlen(d.icons[10].ib_ptext), 1u);
    // BASE - 10 gives offset -10, which reads as an empty caption and not as an error.
    EXPECT_STREQ(d.icons[11].ib_ptext, "");
    EXPECT_EQ(std::string(d.icons[40].ib_ptext), std::string(77, 'x'));
}

TEST_F(DesktopReader, FilesTooShortFail) {
    const Bytes whole = six_bitmap_file().bytes();
    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes no_table = whole;
    // Only 10 of the table's 64 bytes would lie in the file.
    put16(no_table, 0, uint16_t(whole.size() - 10 + BASE));  // table runs past the end
    Bytes negative = whole;
    // 0x9000 - 0x0100 is 0x8F00, which is -28928 as a signed word.
    put16(negative, 0, 0x9000);
    put16(negative, 2, 0x0100);  // A - B is negative as a signed word
    // One byte short of the 2452 that header and records need; the table is moved inside them so
    // that its place is not the reason for failing.
    Bytes short_records(whole.begin(), whole.begin() + 2451);
    put16(short_records, 0, uint16_t(100 + BASE));  // a table inside the records
    for (const Case& c :
         {Case{"empty", {}}, Case{"header only", Bytes(whole.begin(), whole.begin() + 3)},
          Case{"table past end", no_table}, Case{"table before start", negative}, Case{"2451 bytes", short_records}}) {
        SCOPED_TRACE(c.what);
        int16_t doc;
        EXPECT_NE(load(c.bytes, &doc), 0);
        // A failed read leaves the document to its caller, and freeing it must work however far
        // the load came.
        doc_free(doc);
        EXPECT_EQ(doc_win[doc].in_use, 0);
    }
}

TEST_F(DesktopReader, EverySampleLoadsAsTheFileHoldsIt) {
    REQUIRE_SAMPLES();
    const auto files = sample_files("desktop");
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        const Bytes b = read_bytes(path);
        int16_t doc;
        ASSERT_EQ(load(b, &doc), 0);
        const DOCWIN& d = doc_win[doc];
        ASSERT_EQ(d.icon_count, 72);
        // Each sample is read with the base in its own header instead of BASE.
        const uint16_t base = get16(b, 2), table = uint16_t(get16(b, 0) - base);
        for (int i = 0; i < 72; ++i) {
            const size_t r = 4 + 34 * size_t(i);
            const int16_t w = int16_t(get16(b, r + 22)), h = int16_t(get16(b, r + 24));
            ASSERT_EQ(d.icons[i].ib_wicon, w);
            ASSERT_EQ(d.icons[i].ib_hicon, h);
            const size_t s = size_t((w + 15) / 16) * 2 * size_t(h);
            // get16 takes the low word of the data number, which comes first in the file; that is
            // enough for numbers below 65536.
            const size_t data_at = 2452 + get16(b, r + 4) * s;
            EXPECT_EQ(data_of(d, i, s), Bytes(b.begin() + long(data_at), b.begin() + long(data_at + s)));
            if (i >= 8) {
                const size_t at = uint16_t(get16(b, table + 2 * size_t((i - 8) % 32)) - base);
                EXPECT_STREQ(d.icons[i].ib_ptext, reinterpret_cast<const char*>(&b[at]));
            }
        }
    }
}
