// GEM resource files: the real samples with what an independent reading
// finds in them, a round trip of their planes through the ICO writer, and
// damaged files refused whole.

#include <algorithm>
#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "formats/icon_readers.h"
#include "formats/icon_writers.h"
#include "shell/load_icon_file.h"
#include "formats/rsc_reader.h"
#include "gem/aes/wm_core.h"
#include "tests/support/format_fixtures.h"
#include "tests/support/gem_session.h"
#include "tests/support/rsc_builder.h"

using namespace rsctest;

namespace {

// ---- What a resource file holds, read here independently of the reader: the
// object array is scanned from first to last record, not walked as trees.

struct Held {
    // True for a picture found as an image record, false for an icon. An image gives one plane and
    // no caption, so its mask and data are equal and its caption is left empty.
    bool image;
    int w, h, colours;  // colours: ib_char of an icon, bi_color of an image
    std::string caption;
    Bytes mask, data;
};

// The byte order in which the header's size and object array fit the file.
bool big_endian_file(const Bytes& b) {
    // Little-endian is tried first, so a file that fitted both orders would count as
    // little-endian.
    for (bool big : {false, true}) {
        const uint32_t size = word_at(b, 34, big);
        // 36 is the length of the header and 24 that of one object record. A size of 1024 stored
        // as 04 00 reads as 4 in the wrong order, which is below 36, so that order drops out. The
        // unsigned 24 keeps the sum in 32 bits, where two 16-bit words cannot overflow it.
        if (size >= 36 && size <= b.size() && word_at(b, 2, big) + 24u * word_at(b, 20, big) <= size) return big;
    }
    // This marks the test as failed but does not stop it, so the caller still gets an order to go
    // on with.
    ADD_FAILURE() << "no byte order fits";
    return false;
}

// Lists the icons and images in the order of the object array, then the free images. The tests
// compare this list with the loaded document index by index, so the order matters as much as the
// content.
std::vector<Held> held_in(const Bytes& b) {
    const bool big = big_endian_file(b);
    std::vector<Held> out;
    std::vector<uint32_t> seen;
    // True the first time an offset is asked for. Icons and images share the one list, so a record
    // that several objects or the free-image table point to is listed once, at its first place.
    auto once = [&](uint32_t at) {
        if (std::find(seen.begin(), seen.end(), at) != seen.end()) return false;
        seen.push_back(at);
        return true;
    };
    auto image = [&](uint32_t at) {
        // The width is stored in bytes and the height in lines. A width of 3 bytes would be 24
        // pixels, one and a half words, and is passed over before its offset is recorded.
        const int wb = word_at(b, at + 4, big), hl = word_at(b, at + 6, big);
        if (wb % 2 != 0 || !once(at)) return;  // whole 16-pixel words only
        // An image has a single plane, which stands for both the mask and the data.
        const Bytes plane = plane_at(b, long_at(b, at, big), size_t(wb * hl), big);
        out.push_back({true, wb * 8, hl, word_at(b, at + 12, big), "", plane, plane});
    };
    const uint32_t objects = word_at(b, 2, big);
    for (uint32_t i = 0; i < word_at(b, 20, big); ++i) {
        const uint32_t o = objects + 24 * i;
        // The type is in the low byte alone; the high byte is free for the application's use and
        // must not spoil the comparison.
        const int type = word_at(b, o + 6, big) & 0xFF;
        const uint32_t ob_spec = long_at(b, o + 12, big);
        if (type == G_IMAGE) image(ob_spec);
        // The type is tested first, so the offset of some other object's data is never recorded as
        // seen.
        if (type != G_ICON || !once(ob_spec)) continue;
        Held icon{false,
                  int16_t(word_at(b, ob_spec + 22, big)),
                  int16_t(word_at(b, ob_spec + 24, big)),
                  word_at(b, ob_spec + 12, big),
                  "",
                  {},
                  {}};
        // Bytes in one plane: a 32 x 32 icon has 4 bytes a row, so 128.
        const size_t plane = size_t(icon.w / 8 * icon.h);
        icon.mask = plane_at(b, long_at(b, ob_spec, big), plane, big);
        icon.data = plane_at(b, long_at(b, ob_spec + 4, big), plane, big);
        // The end of the file also ends the caption, so a missing zero byte cannot run the scan
        // past the buffer.
        for (uint32_t t = long_at(b, ob_spec + 8, big); t < b.size() && b[t] != 0; ++t) icon.caption += char(b[t]);
        out.push_back(icon);
    }
    // The free images are reached through a table of 4-byte offsets. An image already met in the
    // object array is skipped here.
    for (uint32_t i = 0; i < word_at(b, 32, big); ++i) image(long_at(b, word_at(b, 16, big) + 4 * i, big));
    return out;
}

// Returns a copy of the plane in the form plane_at gives for the file, so the two can be compared
// directly. The copy outlives the document.
Bytes mask_of(int16_t doc, int k) {
    const ICONBLK& ib = doc_win[doc].icons[k];
    return standard_plane(ib.ib_pmask, size_t(ib.ib_wicon / 8 * ib.ib_hicon));
}
Bytes data_of(int16_t doc, int k) {
    const ICONBLK& ib = doc_win[doc].icons[k];
    return standard_plane(ib.ib_pdata, size_t(ib.ib_wicon / 8 * ib.ib_hicon));
}

// Runs the planning step alone on a buffer that is the whole file. It gives the exact fault, where
// the full load only answers -1.
RscFault fault_of(const Bytes& b, const char** what = nullptr) {
    RscPlan plan;
    const RscFault f = rsc_plan(b.data(), b.size(), int64_t(b.size()), &plan);
    if (what) *what = plan.what;
    return f;
}

int documents() {
    int n = 0;
    for (const DOCWIN& d : doc_win) n += d.in_use ? 1 : 0;
    return n;
}

class RscReader : public testing::Test {
protected:
    // The framework makes a new fixture for each test, so no test inherits another's session.
    GemSession gem;
    // The file through the whole load; the document, or -1.
    int16_t load(const Bytes& b) {
        // Emptying the slots first puts the new document in slot 0, where the tests look for it.
        // Whatever an earlier load left is gone after this, including references into its icons.
        for (int16_t i = 0; i < MAX_DOCS; ++i) doc_free(i);
        return load_icon_file("TEST.RSC", file_of(b)) == 0 ? 0 : -1;
    }
};

}  // namespace

TEST_F(RscReader, EverySampleOpensWithTheIconsItHolds) {
    REQUIRE_SAMPLES();
    const std::vector<std::string> files = sample_files("rsc");
    // Without this an empty sample folder would pass, as the loop below would check nothing.
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        const Bytes b = read_bytes(path);
        const std::vector<Held> held = held_in(b);
        ASSERT_FALSE(held.empty());
        ASSERT_EQ(load(b), 0);
        const DOCWIN& d = doc_win[0];
        EXPECT_EQ(std::string(d.title), " Untitled ") << "no file of its own to save to";
        EXPECT_EQ(d.format, FMT_NONE);
        // This must stop the test on a mismatch, because the loop indexes the document's icons by
        // the other list's length.
        ASSERT_EQ(d.icon_count, held.size());
        // Counts images alone: an icon, an image, an icon and an image are captioned with "Image
        // 1" and "Image 2" in the second and fourth places.
        int images = 0;
        for (size_t k = 0; k < held.size(); ++k) {
            SCOPED_TRACE("icon " + std::to_string(k));
            const ICONBLK& ib = d.icons[k];
            const Held& h = held[k];
            EXPECT_EQ(ib.ib_wicon, h.w);
            EXPECT_EQ(ib.ib_hicon, h.h);
            EXPECT_EQ(mask_of(0, int(k)), h.mask);
            EXPECT_EQ(data_of(0, int(k)), h.data);
            if (h.image) {
                // The colour goes in the top four bits, so colour 4 gives 0x4000. From colour 8 up
                // the value is negative as a 16-bit number, hence the cast.
                EXPECT_EQ(ib.ib_char, int16_t((h.colours & 15) << 12)) << "set pixels in the image's colour";
                EXPECT_EQ(std::string(ib.ib_ptext), "Image " + std::to_string(++images));
            } else {
                EXPECT_EQ(ib.ib_char, int16_t(h.colours)) << "colours and letter as the file has them";
                EXPECT_EQ(std::string(ib.ib_ptext), h.caption);
            }
        }
        doc_free(0);
    }
}

TEST_F(RscReader, BothByteOrdersGiveTheSameIcons) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        const Built r = build_rsc(big);
        ASSERT_EQ(load(r.b), 0);
        const DOCWIN& d = doc_win[0];
        // One icon and one image from the tree, then one free image.
        ASSERT_EQ(d.icon_count, 3);
        const ICONBLK& icon = d.icons[0];
        EXPECT_STREQ(icon.ib_ptext, "Disk");
        // Foreground colour 2, background colour 1 and the letter 0x43, a "C". Bytes swapped by
        // mistake would give 0x4321.
        EXPECT_EQ(icon.ib_char, 0x2143);
        EXPECT_EQ(icon.ib_xchar, 5);
        EXPECT_EQ(icon.ib_ychar, 7);
        EXPECT_EQ(icon.ib_xtext, 3) << "the caption box stays where it was under the picture";
        EXPECT_EQ(icon.ib_wtext, 72);
        EXPECT_EQ(icon.ib_htext, 8);
        EXPECT_EQ(mask_of(0, 0), plane_at(r.b, r.mask, 128, big));
        EXPECT_EQ(data_of(0, 0), plane_at(r.b, r.data, 128, big));
        // The image of the tree, then the free image, each its one plane twice.
        EXPECT_EQ(d.icons[1].ib_wicon, 32);
        EXPECT_EQ(d.icons[1].ib_hicon, 16);
        EXPECT_EQ(d.icons[1].ib_char, 0x4000);
        EXPECT_EQ(data_of(0, 1), plane_at(r.b, r.bitmap, 64, big));
        EXPECT_EQ(mask_of(0, 1), data_of(0, 1));
        // Numbering runs on from the tree's image to the free one.
        EXPECT_STREQ(d.icons[2].ib_ptext, "Image 2");
        EXPECT_EQ(d.icons[2].ib_wicon, 16);
    }
    // The words of a big-endian file are turned round: the same words in
    // either order give the same planes.
    ASSERT_EQ(load(build_rsc(false).b), 0);
    // Kept as a copy, since the next load frees the document it came from.
    const Bytes little = data_of(0, 0);
    ASSERT_EQ(load(build_rsc(true).b), 0);
    EXPECT_EQ(data_of(0, 0), little);
}

// Images whose width is not whole 16-pixel words, or too large for the store,
// are left out; a record named twice is one icon.
TEST_F(RscReader, WhatTheStoreCannotShowIsLeftOut) {
    // The built file holds three icons, so each change below should cost exactly one and leave
    // two.
    for (bool big : {false, true}) {
        Built odd = build_rsc(big), tall = build_rsc(big), twice = build_rsc(big);
        set_word(odd.b, odd.image + 4, 3, big);        // 24 pixels wide
        // The file is not made longer, so this plane would also run past its end. For the image to
        // be left out and not the file refused, its size has to be judged before its place in the
        // file.
        set_word(tall.b, tall.image + 6, 30000, big);  // a plane of 120000 bytes
        // The free-image table now names the record that the tree's image object already uses.
        set_long(twice.b, twice.frimg, uint32_t(twice.image), big);
        const std::pair<const char*, const Built*> cases[] = {
            {"image 24 pixels wide", &odd}, {"image too tall", &tall}, {"free image of the tree", &twice}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.first) + (big ? ", big-endian" : ""));
            ASSERT_EQ(load(c.second->b), 0);
            EXPECT_EQ(doc_win[0].icon_count, 2);
        }
    }
    // 70 icons, the image and the free image fill a collection exactly.
    ASSERT_EQ(load(build_rsc(false, 70).b), 0);
    EXPECT_EQ(doc_win[0].icon_count, MAX_DOC_ICONS);
}

// The line between leaving out and refusing: an image of odd width or too great a height is
// skipped, but an icon 24 wide or too large, or an image of height 0, refuses the file.
TEST_F(RscReader, DamagedFilesAreRefusedWhole) {
    for (bool big : {false, true}) {
        // Each case starts from a newly built file, so a change never carries over into the next
        // case.
        auto with = [big](auto change) {
            Built r = build_rsc(big);
            change(r);
            return r.b;
        };
        struct Case {
            const char* what;
            Bytes bytes;
            RscFault fault;
        };
        const Case cases[] = {
            {"cut short", with([](Built& r) { r.b.resize(r.b.size() - 10); }), RSC_OUTSIDE},
            {"object count too big", with([](Built& r) { r.header(W_NOBS, 5000); }), RSC_OUTSIDE},
            {"ICONBLK count too big", with([](Built& r) { r.header(W_NIB, 0x7FFF); }), RSC_OUTSIDE},
            {"tree index past the end", with([](Built& r) { r.header(W_TRINDEX, uint16_t(r.b.size() - 2)); }),
             RSC_OUTSIDE},
            {"table over the header", with([](Built& r) { r.header(W_BITBLK, 20); }), RSC_OUTSIDE},
            {"ICONBLK past the end",
             with([](Built& r) { set_long(r.b, r.object(1) + 12, uint32_t(r.b.size() + 100), r.big); }), RSC_OUTSIDE},
            {"mask past the end", with([](Built& r) { set_long(r.b, r.iconblk, uint32_t(r.b.size() - 10), r.big); }),
             RSC_OUTSIDE},
            {"no data", with([](Built& r) { set_long(r.b, r.iconblk + 4, 0xFFFFFFFF, r.big); }), RSC_OUTSIDE},
            {"caption past the end", with([](Built& r) { set_long(r.b, r.iconblk + 8, uint32_t(r.b.size()), r.big); }),
             RSC_OUTSIDE},
            {"bitmap past the end", with([](Built& r) { set_long(r.b, r.image, 0x00010000, r.big); }), RSC_OUTSIDE},
            {"free image past the end", with([](Built& r) { set_long(r.b, r.frimg, uint32_t(r.b.size() - 4), r.big); }),
             RSC_OUTSIDE},
            {"tree root between objects",
             with([](Built& r) { set_long(r.b, r.trindex, uint32_t(r.objects + 5), r.big); }), RSC_NOT_A_TREE},
            {"tree root past the objects",
             with([](Built& r) { set_long(r.b, r.trindex, uint32_t(r.object(3)), r.big); }), RSC_NOT_A_TREE},
            {"siblings in a ring", with([](Built& r) { set_word(r.b, r.object(2), 1, r.big); }), RSC_NOT_A_TREE},
            {"an object its own child", with([](Built& r) { set_word(r.b, r.object(1) + 2, 1, r.big); }),
             RSC_NOT_A_TREE},
            {"a sibling list cut off", with([](Built& r) { set_word(r.b, r.object(1), 0xFFFF, r.big); }),
             RSC_NOT_A_TREE},
            {"a link out of the tree", with([](Built& r) { set_word(r.b, r.object(1), 40, r.big); }), RSC_NOT_A_TREE},
            {"two trees of one root", with([](Built& r) {
                 r.header(W_NTREE, 2);  // the second entry is the free-image table's
                 // The overwritten entry must not be read as a free image too, or the file would
                 // have a second fault.
                 r.header(W_NIMAGES, 0);
                 // The second tree now starts at the first object, which is already the root of
                 // the first.
                 set_long(r.b, r.frimg, uint32_t(r.objects), r.big);
             }),
             RSC_NOT_A_TREE},
            {"the last child not the tail", with([](Built& r) { set_word(r.b, r.object(0) + 4, 1, r.big); }),
             RSC_NOT_A_TREE},
            {"icon of width 0", with([](Built& r) { set_word(r.b, r.iconblk + 22, 0, r.big); }), RSC_BAD_SIZE},
            {"icon of negative height", with([](Built& r) { set_word(r.b, r.iconblk + 24, 0xFFE0, r.big); }),
             RSC_BAD_SIZE},
            {"icon 24 wide", with([](Built& r) { set_word(r.b, r.iconblk + 22, 24, r.big); }), RSC_BAD_SIZE},
            {"icon larger than the store", with([](Built& r) { set_word(r.b, r.iconblk + 24, 0x7FFF, r.big); }),
             RSC_BAD_SIZE},
            {"image of height 0", with([](Built& r) { set_word(r.b, r.free_image + 6, 0, r.big); }), RSC_BAD_SIZE},
            {"nothing to show", with([](Built& r) {
                 // Both picture objects become other types and the free image is no longer
                 // counted. The structure stays sound, so the one thing left to complain of is
                 // that there are no icons.
                 set_word(r.b, r.object(1) + 6, G_BOX, r.big);
                 set_word(r.b, r.object(2) + 6, G_STRING, r.big);
                 r.header(W_NIMAGES, 0);
             }),
             RSC_NO_ICONS},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (big ? ", big-endian" : ", little-endian"));
            const char* what = "";
            EXPECT_EQ(fault_of(c.bytes, &what), c.fault) << what;
            // Recognising a resource file and checking it are separate steps: damage must be
            // reported as a fault and not hide what the file is.
            EXPECT_NE(rsc_sniff(c.bytes.data(), c.bytes.size(), int64_t(c.bytes.size())), RSC_NOT_RESOURCE)
                << "still told for a resource file";
            EXPECT_EQ(load(c.bytes), -1);
            EXPECT_EQ(documents(), 0) << "nothing half-loaded";
            EXPECT_EQ(aes::top_window(), 0) << "the window is closed again";
        }
    }
    // 71 icons and the two images make 73, one more than a collection holds. The file is refused
    // and not cut to the first 72.
    const Bytes many = build_rsc(false, 71).b;
    EXPECT_EQ(fault_of(many), RSC_TOO_MANY);
    EXPECT_EQ(load(many), -1);
    EXPECT_EQ(documents(), 0);
}

// Loading by content: the other formats' samples are not taken for
// resource files, and the resource samples are taken in their own order.
TEST_F(RscReader, TheSniffTellsResourceFilesApart) {
    REQUIRE_SAMPLES();
    // Guards against a loose test of the header claiming files that belong to the other readers.
    for (const char* sub : {"desktop", "ico", "rcs"})
        for (const std::string& path : sample_files(sub)) {
            const Bytes b = read_bytes(path);
            EXPECT_EQ(rsc_sniff(b.data(), b.size(), int64_t(b.size())), RSC_NOT_RESOURCE) << path;
        }
    for (const std::string& path : sample_files("rsc")) {
        const Bytes b = read_bytes(path);
        // The expected order comes from this test's own reading of the header, not from the reader
        // under test.
        EXPECT_EQ(rsc_sniff(b.data(), b.size(), int64_t(b.size())),
                  big_endian_file(b) ? RSC_BIG_ENDIAN : RSC_LITTLE_ENDIAN)
            << path;
    }
    // A null buffer of length 0 must be answered without being read.
    EXPECT_EQ(rsc_sniff(nullptr, 0, 0), RSC_NOT_RESOURCE);
    const Bytes header_only(36, 0);
    // The two lengths are separate: here 35 bytes are at hand from a file said to be 36 long.
    EXPECT_EQ(rsc_sniff(header_only.data(), 35, 36), RSC_NOT_RESOURCE) << "a header needs all 36 bytes";
}

// What a collection from a resource file is saved as keeps its pictures:
// ICO keeps every icon whatever its size.
TEST_F(RscReader, SamplePlanesComeBackThroughTheIcoWriter) {
    REQUIRE_SAMPLES();
    for (const std::string& path : sample_files("rsc")) {
        SCOPED_TRACE(path);
        ASSERT_EQ(load(read_bytes(path)), 0);
        FILE* f = std::tmpfile();
        ASSERT_EQ(write_ico_file(0, f), 0);
        // The same stream is written and then read, and C requires a repositioning between the
        // two.
        std::rewind(f);
        // Slot 0 still holds the original, so the copy needs a slot of its own for the comparison.
        // The next sample's load frees both.
        const int16_t back = doc_alloc();
        ASSERT_EQ(read_ico_file(back, f), 0);
        std::fclose(f);
        ASSERT_EQ(doc_win[back].icon_count, doc_win[0].icon_count);
        // Only the planes are compared, as an ICO file has no place for the captions or the icon's
        // letter.
        for (int k = 0; k < doc_win[0].icon_count; ++k) {
            EXPECT_EQ(mask_of(back, k), mask_of(0, k)) << "icon " << k;
            EXPECT_EQ(data_of(back, k), data_of(0, k)) << "icon " << k;
        }
    }
}
