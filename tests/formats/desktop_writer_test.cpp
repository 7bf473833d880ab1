// The desktop icon file writer: layout, bitmap sharing, captions, refusals.
#include <cstring>

#include "tests/support/writer_fixtures.h"

namespace {

// Fills the icon store, has write_desktop_icons turn it into a file and checks the bytes at
// computed offsets: header, 72 records, shared bitmaps, 32 captions and the caption table. Several
// tests pass the bytes on to read_desktop_icons and compare the new document with the first,
// allowing for what the format drops: character codes, drive captions and the captions of icons 40
// to 71. Others cover collections the format cannot hold, which must give FILE_DESKTOP_72 and no
// bytes, and a stream that fails. Where store_bits is taken before a write, it must be the same
// afterwards.
constexpr uint16_t BASE = 2312;
// 4 + 72 * 34: the bitmaps start right behind the header and the records.
constexpr size_t BITMAPS_AT = 2452;

// Longs are stored low word first, so the word at `at` gives the lower 16 bits.
uint32_t get32(const Bytes& b, size_t at) { return uint32_t(get16(b, at)) | (uint32_t(get16(b, at + 2)) << 16); }

// A new 32 x 32 desktop collection: 8 drives, 32 applications, 32 documents
// from three templates whose planes all differ.
struct NewCollection {
    SourceIcon drive = icon_of(32, 32, 1), app = icon_of(32, 32, 2), document = icon_of(32, 32, 3);
    NewCollection() {
        // 0x41 is the letter A. The writer drops this low byte and keeps the high one, so the
        // record must hold 0x1000.
        drive.ib_char = 0x1041;
        drive.xchar = 6;
        drive.ychar = 11;
    }
    void fill(int16_t doc) {
        for (int i = 0; i < 72; ++i) {
            SourceIcon s = i < 8 ? drive : i < 40 ? app : document;
            const int n = i < 8 ? i : i < 40 ? i - 8 : i - 40;
            // Numbers restart in each group, so icons 8 and 40 are "App 0" and "Doc 0"; only the
            // first may reach the file.
            s.caption = (i < 8 ? "Drive " : i < 40 ? "App " : "Doc ") + std::to_string(n);
            ASSERT_EQ(add_icon(doc, s), 0);
        }
        doc_win[doc].format = FMT_DESKTOP;
    }
};

// 72 icons of one size whose planes all differ, captioned by `caption`.
void fill_distinct(int16_t doc, int16_t w, int16_t h, std::string (*caption)(int) = nullptr) {
    // 144 different planes leave the writer nothing to share, which gives the most bitmap bytes
    // for a size.
    for (int i = 0; i < 72; ++i)
        ASSERT_EQ(add_icon(doc, icon_of(w, h, uint32_t(100 + i), caption ? caption(i) : "Icon " + std::to_string(i))),
                  0);
}

}  // namespace

TEST_F(WriterTest, NewCollectionGivesTheDocumentedFile) {
    const int16_t doc = new_doc();
    NewCollection c;
    c.fill(doc);
    const Bytes before = store_bits(doc);
    const Written w = write_with(write_desktop_icons, doc);
    ASSERT_EQ(w.result, 0);
    const Bytes& f = w.bytes;
    // 2452 + 6 * 128 of bitmaps + 214 of captions + 64 of table. The captions are 10 of 6 bytes
    // and 22 of 7, NULs included.
    ASSERT_EQ(f.size(), 3498u);
    // The table starts at 3498 - 64 = 3434, and 3434 + 2312 is 5746.
    EXPECT_EQ(get16(f, 0), 5746);
    EXPECT_EQ(get16(f, 2), BASE);

    // Bitmaps 0-1 the drive's mask and data, 2-3 the application's, 4-5 the document's.
    const struct {
        int icon;
        uint32_t mask, data;
    } numbers[] = {{0, 0, 1}, {7, 0, 1}, {8, 2, 3}, {39, 2, 3}, {40, 4, 5}, {71, 4, 5}};
    for (const auto& n : numbers) {
        const size_t r = 4 + 34 * size_t(n.icon);
        EXPECT_EQ(get32(f, r), n.mask) << "icon " << n.icon;
        EXPECT_EQ(get32(f, r + 4), n.data) << "icon " << n.icon;
        EXPECT_EQ(get32(f, r + 8), 0xFFFFFFFFu);
    }
    const SourceIcon* templates[3] = {&c.drive, &c.app, &c.document};
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(Bytes(f.begin() + long(BITMAPS_AT + 256 * t), f.begin() + long(BITMAPS_AT + 256 * t + 128)),
                  templates[t]->mask);
        EXPECT_EQ(Bytes(f.begin() + long(BITMAPS_AT + 256 * t + 128), f.begin() + long(BITMAPS_AT + 256 * t + 256)),
                  templates[t]->data);
    }

    // Icon 0's record: the character cleared, the colours and the store's placement kept.
    EXPECT_EQ(get16(f, 4 + 12), 0x1000);
    // The ten words behind the character, from record offset 14: xchar and ychar, then x, y, width
    // and height of the image, then the same four of the text.
    const uint16_t record0[] = {6, 11, 23, 0, 32, 32, 0, 32, 72, 10};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(get16(f, 4 + 14 + 2 * size_t(k)), record0[k]) << "field " << k;

    // Six bitmaps of 128 bytes end at 2452 + 768 = 3220, where the first caption starts.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[3220])), "App 0");
    for (int k = 0; k < 32; ++k) {
        const uint16_t entry = get16(f, 3434 + 2 * size_t(k));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[entry - BASE])), "App " + std::to_string(k));
    }
    EXPECT_EQ(get16(f, 3434), 3220 + BASE);
    EXPECT_EQ(store_bits(doc), before) << "the store is as it was";

    const int16_t back = read_with(read_desktop_icons, f);
    ASSERT_GE(back, 0);
    ASSERT_EQ(doc_win[back].icon_count, 72);
    for (int i = 0; i < 72; ++i) {
        // The reader numbers drives from 1 and the file has one caption per pair, so "Drive 0"
        // comes back as "Drive 1" and "Doc 0" as "App 0".
        const std::string want = i < 8 ? "Drive " + std::to_string(i + 1) : "App " + std::to_string((i - 8) % 32);
        EXPECT_STREQ(doc_win[back].icons[i].ib_ptext, want.c_str()) << "icon " << i;
        EXPECT_EQ(mask_of(back, i), mask_of(doc, i)) << "icon " << i;
        EXPECT_EQ(data_of(back, i), data_of(doc, i)) << "icon " << i;
    }
    // The store held the letter A for each drive; the reader gives icon 3 the letter of its place.
    EXPECT_EQ(doc_win[back].icons[3].ib_char, 0x1000 + 'D');
}

TEST_F(WriterTest, EveryFieldButTheCharacterReadsBack) {
    const int16_t doc = new_doc();
    for (int i = 0; i < 72; ++i) {
        // Five pictures repeat, so planes are shared while the captions and most record fields
        // differ from icon to icon.
        SourceIcon s = icon_of(48, 24, uint32_t(i % 5), "Cap" + std::to_string(i));
        s.ib_char = int16_t(0x2300 + i);
        s.xchar = int16_t(i);
        // Negative from icon 1 on, so the sign has to survive the 16-bit field.
        s.ychar = int16_t(-i);
        s.xtext = int16_t(i * 3);
        s.wtext = int16_t(60 + i);
        s.htext = 9;
        ASSERT_EQ(add_icon(doc, s), 0);
    }
    const Written w = write_with(write_desktop_icons, doc);
    ASSERT_EQ(w.result, 0);
    const int16_t back = read_with(read_desktop_icons, w.bytes);
    ASSERT_GE(back, 0);
    for (int i = 0; i < 72; ++i) {
        const ICONBLK &a = doc_win[doc].icons[i], &b = doc_win[back].icons[i];
        const int16_t letter = i < 8 ? int16_t('A' + i) : 0;
        // Only the high byte survives: icon 3 goes from 0x2303 to 0x2344, icon 20 from 0x2314 to
        // 0x2300.
        EXPECT_EQ(b.ib_char, int16_t((a.ib_char & 0xFF00) | letter)) << i;
        EXPECT_EQ(b.ib_xchar, a.ib_xchar);
        EXPECT_EQ(b.ib_ychar, a.ib_ychar);
        EXPECT_EQ(b.ib_xtext, a.ib_xtext);
        EXPECT_EQ(b.ib_wtext, a.ib_wtext);
        EXPECT_EQ(b.ib_htext, a.ib_htext);
        EXPECT_EQ(mask_of(back, i), mask_of(doc, i));
        EXPECT_EQ(data_of(back, i), data_of(doc, i));
        if (i >= 40) {
            // Icon 45 reads back as "Cap13", the caption of its partner.
            EXPECT_STREQ(b.ib_ptext, doc_win[doc].icons[i - 32].ib_ptext);
        }
    }
}

TEST_F(WriterTest, PlanesAreSharedOnlyWithPlanesOfTheirOwnKind) {
    const int16_t doc = new_doc();
    SourceIcon self = icon_of(32, 32, 7);
    self.mask = self.data;  // equal to its own data: still two bitmaps
    SourceIcon crossed = icon_of(32, 32, 8);
    crossed.data = self.data;  // shares icon 0's data plane
    SourceIcon masks_only = icon_of(32, 32, 9);
    masks_only.data = icon_of(32, 32, 10).data;
    masks_only.mask = self.mask;  // shares icon 0's mask
    ASSERT_EQ(add_icon(doc, self), 0);
    ASSERT_EQ(add_icon(doc, crossed), 0);
    ASSERT_EQ(add_icon(doc, masks_only), 0);
    // Fills up to the 72 icons the writer demands without adding a bitmap.
    for (int i = 3; i < 72; ++i) ASSERT_EQ(add_icon(doc, self), 0);
    const Written w = write_with(write_desktop_icons, doc);
    ASSERT_EQ(w.result, 0);
    const struct {
        int icon;
        uint32_t mask, data;
    } numbers[] = {
        {0, 0, 1},  // a new mask is numbered before a new data plane
        {1, 2, 1},  // its data equals icon 0's data
        {2, 0, 3},  // its mask equals icon 0's mask
        {3, 0, 1},
    };
    for (const auto& n : numbers) {
        EXPECT_EQ(get32(w.bytes, 4 + 34 * size_t(n.icon)), n.mask) << "icon " << n.icon;
        EXPECT_EQ(get32(w.bytes, 8 + 34 * size_t(n.icon)), n.data) << "icon " << n.icon;
    }
    // Four distinct bitmaps, then 32 captions "Icon" of 5 bytes each.
    EXPECT_EQ(w.bytes.size(), BITMAPS_AT + 4 * 128 + 32 * 5 + 64);
}

TEST_F(WriterTest, CaptionsTakeTheirLengthAndANul) {
    const int16_t doc = new_doc();
    fill_distinct(doc, 16, 16, [](int i) -> std::string {
        if (i == 8) return "Twelve chars";
        if (i == 9) return "";
        if (i == 0 || i == 40) return "never written";
        return "c";
    });
    const Written w = write_with(write_desktop_icons, doc);
    ASSERT_EQ(w.result, 0);
    // A 16 x 16 plane takes 2 * 16 = 32 bytes, so 144 of them end at 7060.
    const size_t captions_at = BITMAPS_AT + 144 * 32;
    EXPECT_EQ(get16(w.bytes, get16(w.bytes, 0) - BASE), captions_at + BASE);
    EXPECT_EQ(get16(w.bytes, get16(w.bytes, 0) - BASE + 2), captions_at + 13 + BASE) << "12 characters take 13 bytes";
    EXPECT_EQ(w.bytes[captions_at + 13], 0) << "an empty caption is one NUL";
    // The third caption follows 13 bytes of icon 8 and the single NUL of icon 9.
    EXPECT_EQ(get16(w.bytes, get16(w.bytes, 0) - BASE + 4), captions_at + 14 + BASE);
    // 13 + 1 + 30 x 2 bytes of captions, then the table.
    EXPECT_EQ(get16(w.bytes, 0), captions_at + 74 + BASE);
    EXPECT_EQ(w.bytes.size(), captions_at + 74 + 64);
    EXPECT_EQ(text_of(w.bytes).find("never written"), std::string::npos);
}

TEST_F(WriterTest, WhatTheFormatCannotHoldIsRefusedWithNothingWritten) {
    const struct {
        const char* what;
        int count;
        int16_t odd_w, odd_h;
    } cases[] = {
        {"71 icons", 71, 32, 32},
        {"one icon of another height", 72, 32, 16},
        {"one icon of another width", 72, 48, 32},
    };
    for (const auto& c : cases) {
        free_all_docs();
        const int16_t doc = new_doc();
        // Icon 50 lies in the last 32, so a size check that stopped at icon 39 would miss it. In
        // the case of 71 icons it is 32 x 32 like the rest, which leaves the count as the only
        // reason to refuse.
        for (int i = 0; i < c.count; ++i)
            ASSERT_EQ(add_icon(doc, i == 50 ? icon_of(c.odd_w, c.odd_h, 1) : icon_of(32, 32, uint32_t(i))), 0);
        const Bytes before = store_bits(doc);
        const Written w = write_with(write_desktop_icons, doc);
        EXPECT_EQ(w.result, FILE_DESKTOP_72) << c.what;
        // The refusal has to be decided before the first byte goes out, so sizes and addresses are
        // settled ahead of writing.
        EXPECT_TRUE(w.bytes.empty()) << c.what;
        EXPECT_EQ(store_bits(doc), before) << c.what;
    }
}

TEST_F(WriterTest, CaptionsBeyondTheReachOfTheirAddressesAreRefused) {
    // 144 distinct bitmaps of 48 x 48 pixels would put the captions past 32767.
    const int16_t doc = new_doc();
    // A plane takes 6 * 48 = 288 bytes, so 144 of them end at 2452 + 41472 = 43924.
    fill_distinct(doc, 48, 48);
    const Written w = write_with(write_desktop_icons, doc);
    EXPECT_EQ(w.result, FILE_DESKTOP_72);
    EXPECT_TRUE(w.bytes.empty());

    // The same size with shared planes fits.
    free_all_docs();
    const int16_t shared = new_doc();
    // 20 pictures give 20 masks and 20 data planes, and a file of 14196 bytes.
    for (int i = 0; i < 72; ++i) ASSERT_EQ(add_icon(shared, icon_of(48, 48, uint32_t(i % 20))), 0);
    const Written ok = write_with(write_desktop_icons, shared);
    ASSERT_EQ(ok.result, 0);
    EXPECT_EQ(ok.bytes.size(), BITMAPS_AT + 40 * 288 + 32 * 5 + 64);
    EXPECT_GE(read_with(read_desktop_icons, ok.bytes), 0);
}

TEST_F(WriterTest, ACollectionEndingAtTheLimitFitsAndOneByteMoreDoesNot) {
    // 104 bitmaps of 288 bytes and 300 bytes of captions end the table at 32768.
    for (const int extra : {0, 1}) {
        free_all_docs();
        const int16_t doc = new_doc();
        const SourceIcon first = icon_of(48, 48, 10);  // icon 0
        for (int i = 0; i < 72; ++i) {
            SourceIcon s = icon_of(48, 48, uint32_t(10 + i));
            // Icons 32 to 71 reuse the mask of icon 0, which leaves 32 masks and 72 data planes,
            // 104 bitmaps together.
            if (i >= 32) s.mask = first.mask;
            const int k = i - 8;
            // 4 captions of 12 bytes and 28 of 9, NULs included, make 300: 2452 + 29952 + 300 + 64
            // = 32768. With extra at 1 the first caption grows by a byte and the file would end at
            // 32769.
            if (k >= 0 && k < 32) s.caption = std::string(k < 4 ? 11 + (k == 0 ? extra : 0) : 8, 'a');
            ASSERT_EQ(add_icon(doc, s), 0);
        }
        const Written w = write_with(write_desktop_icons, doc);
        if (extra == 0) {
            ASSERT_EQ(w.result, 0);
            EXPECT_EQ(w.bytes.size(), 32768u);
            EXPECT_GE(read_with(read_desktop_icons, w.bytes), 0);
        } else {
            EXPECT_EQ(w.result, FILE_DESKTOP_72);
            EXPECT_TRUE(w.bytes.empty());
        }
    }
}

TEST_F(WriterTest, AFailingStreamFailsTheWriteAndKeepsTheStore) {
    const int16_t doc = new_doc();
    NewCollection c;
    c.fill(doc);
    const Bytes before = store_bits(doc);
    // On Linux this device opens like a file but fails writes for lack of space.
    FILE* full = std::fopen("/dev/full", "wb");
    if (full == nullptr) GTEST_SKIP() << "/dev/full is not there";
    // With a buffer the 3498 bytes could wait in memory and fail only in fclose, after the writer
    // had returned its result.
    std::setvbuf(full, nullptr, _IONBF, 0);  // every write reaches the device at once
    // A stream error gives -1, while the refusals above expect FILE_DESKTOP_72.
    EXPECT_EQ(write_desktop_icons(doc, full), -1);
    // The writer leaves the stream open, after a failure too; closing it is up to the caller.
    std::fclose(full);
    EXPECT_EQ(store_bits(doc), before);
}
