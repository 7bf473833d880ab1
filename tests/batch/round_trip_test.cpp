// The batch commands on the real sample files: converting to each format and
// reading back, exporting pictures and importing them again, and the ICO
// files written as another program reads them.
#include <set>

#include "tests/support/batch_fixture.h"

namespace {

struct Target {
    const char* format;
    const char* name;
};
constexpr Target TARGETS[] = {{"desktop", "out.icn"}, {"ico", "out.ico"}, {"rcs", "out.rcs"}};

// The desktop format holds exactly 72 icons of one size and nothing else.
bool desktop_holds(int16_t doc) {
    const DOCWIN& d = doc_win[doc];
    if (d.icon_count != 72) return false;
    for (int i = 0; i < 72; ++i)
        if (d.icons[i].ib_wicon != d.icons[0].ib_wicon || d.icons[i].ib_hicon != d.icons[0].ib_hicon) return false;
    return true;
}

// An RCS icon source gives back at most 4095 words a plane: 256 x 256 pixels have 4096.
bool rcs_holds(int16_t doc) {
    const DOCWIN& d = doc_win[doc];
    for (int i = 0; i < d.icon_count; ++i)
        if (doc_plane_bytes(d.icons[i].ib_wicon, d.icons[i].ib_hicon) / 2 > 0xFFF) return false;
    return true;
}

// What --import-png takes: pictures of at most 64 x 48.
bool importable(int16_t doc) {
    const DOCWIN& d = doc_win[doc];
    for (int i = 0; i < d.icon_count; ++i)
        if (d.icons[i].ib_wicon > 64 || d.icons[i].ib_hicon > 48) return false;
    return true;
}

void expect_same_planes(int16_t a, int ia, int16_t b, int ib, const std::string& what) {
    EXPECT_EQ(doc_win[b].icons[ib].ib_wicon, doc_win[a].icons[ia].ib_wicon) << what;
    EXPECT_EQ(doc_win[b].icons[ib].ib_hicon, doc_win[a].icons[ia].ib_hicon) << what;
    EXPECT_EQ(mask_of(b, ib), mask_of(a, ia)) << what;
    EXPECT_EQ(data_of(b, ib), data_of(a, ia)) << what;
}

// The icon's letter, in the small font as GEM draws it, set in a standard-form plane.
void add_letter(const ICONBLK& ib, Bytes& plane) {
    uint16_t rows[16];
    int16_t gw = 0, gh = 0;
    if ((ib.ib_char & 0xFF) == 0 || !vdi_small_glyph(uint8_t(ib.ib_char & 0xFF), rows, &gw, &gh)) return;
    const int rb = (ib.ib_wicon + 15) / 16 * 2;
    for (int r = 0; r < gh; ++r)
        for (int c = 0; c < gw; ++c) {
            const int x = ib.ib_xchar + c, y = ib.ib_ychar + r;
            if (x < 0 || y < 0 || x >= ib.ib_wicon || y >= ib.ib_hicon || !(rows[r] & (0x8000 >> c))) continue;
            plane[size_t(y * rb + ((x / 8) ^ 1))] |= uint8_t(0x80 >> (x % 8));
        }
}

}  // namespace

TEST_F(BatchTest, EverySampleConvertsToEachFormatAndBackWithTheSamePlanes) {
    REQUIRE_SAMPLES();
    int converted = 0;
    for (const char* sub : {"desktop", "ico", "rcs", "rsc"}) {
        for (const std::string& sample : loadable_samples(sub)) {
            const int16_t original = load(sample);
            ASSERT_GE(original, 0) << sample;
            for (const Target& t : TARGETS) {
                const std::string what = sample + " as " + t.format;
                std::remove(path(t.name).c_str());
                const ProcessResult r = tambex({"--convert", "--output", t.name, "--format", t.format, sample});
                if (std::string(t.format) == "desktop" && !desktop_holds(original)) {
                    // Refused, said so, and nothing written.
                    EXPECT_EQ(r.status, 1) << what;
                    EXPECT_NE(r.err.find("desktop format needs exactly 72 icons"), std::string::npos) << r.err;
                    EXPECT_FALSE(exists(t.name)) << what;
                    continue;
                }
                if (std::string(t.format) == "rcs" && !rcs_holds(original)) {
                    EXPECT_EQ(r.status, 1) << what;
                    EXPECT_NE(r.err.find("RCS icon source holds at most 4095 words"), std::string::npos) << r.err;
                    EXPECT_FALSE(exists(t.name)) << what;
                    continue;
                }
                ASSERT_EQ(r.status, 0) << what << ": " << r.err;
                const int16_t back = load(path(t.name));
                ASSERT_GE(back, 0) << what;
                // An RCS source is read back as its first icon.
                const int count = std::string(t.format) == "rcs" ? 1 : doc_win[original].icon_count;
                ASSERT_EQ(doc_win[back].icon_count, count) << what;
                for (int i = 0; i < count; ++i) expect_same_planes(original, i, back, i, what);
                doc_free(back);
                ++converted;
            }
            doc_free(original);
        }
    }
    EXPECT_GT(converted, 0);
}

TEST_F(BatchTest, AllInputsGoIntoOneCollectionInOrder) {
    REQUIRE_SAMPLES();
    const std::vector<std::string> samples = loadable_samples("ico");
    ASSERT_GE(samples.size(), 3u);
    const std::vector<std::string> inputs(samples.begin(), samples.begin() + 3);
    const ProcessResult r = tambex({"--convert", "--output", "all.ico", inputs[0], inputs[1], inputs[2]});
    ASSERT_EQ(r.status, 0) << r.err;
    const int16_t all = load(path("all.ico"));
    ASSERT_GE(all, 0);
    int at = 0;
    for (const std::string& input : inputs) {
        const int16_t one = load(input);
        ASSERT_GE(one, 0);
        for (int i = 0; i < doc_win[one].icon_count; ++i) expect_same_planes(one, i, all, at++, input);
        doc_free(one);
    }
    EXPECT_EQ(doc_win[all].icon_count, at);
}

// Dark or light as the import tells them apart, for the icon's two colours.
bool dark(int index) {
    static constexpr int LIGHTNESS[16] = {255, 0, 76, 149, 29, 178, 225, 105, 171, 83, 51, 99, 19, 119, 151, 71};
    return LIGHTNESS[index & 15] < 128;
}

// The pictures as GEM draws them come back as the same planes, except that a
// data pixel without mask (drawn in the foreground colour all the same) comes
// back with its mask: exactly the same for icons that have none. That holds
// for icons drawn dark on light, as nearly all are; the import cannot know
// that a light pixel was the foreground of an icon drawn light on dark.
TEST_F(BatchTest, ExportThenImportGivesBackThePlanes) {
    REQUIRE_SAMPLES();
    int exact = 0, compared = 0;
    // A picture of the import is at most 64 x 48: files of larger icons cannot come back.
    auto has_icon_larger_than_import_takes = [&](const std::string& file) {
        const int16_t doc = load(file);
        const bool larger = doc >= 0 && !importable(doc);
        if (doc >= 0) doc_free(doc);
        return larger;
    };
    for (const char* sub : {"desktop", "ico", "rsc"}) {
        for (const std::string& sample : loadable_samples(sub)) {
            if (has_icon_larger_than_import_takes(sample)) continue;
            const std::string pictures = path("png");
            std::filesystem::remove_all(pictures);
            std::filesystem::create_directory(pictures);
            const ProcessResult out = tambex({"--export-png", "--output", "png", sample});
            ASSERT_EQ(out.status, 0) << sample << ": " << out.err;
            std::vector<std::string> args = {"--import-png", "--output", "back.ico"};
            const std::vector<std::string> pngs = files_in(pictures);
            args.insert(args.end(), pngs.begin(), pngs.end());
            const ProcessResult in = tambex(args);
            ASSERT_EQ(in.status, 0) << sample << ": " << in.err;

            const int16_t original = load(sample), back = load(path("back.ico"));
            ASSERT_GE(original, 0);
            ASSERT_GE(back, 0);
            ASSERT_EQ(doc_win[back].icon_count, doc_win[original].icon_count) << sample;
            for (int i = 0; i < doc_win[original].icon_count; ++i) {
                const int16_t colours = doc_win[original].icons[i].ib_char;
                if (!dark((colours >> 12) & 15) || dark((colours >> 8) & 15)) continue;
                ++compared;
                Bytes mask = mask_of(original, i), data = data_of(original, i);
                // A letter is drawn into the picture in the foreground colour,
                // and comes back as part of both planes.
                add_letter(doc_win[original].icons[i], mask);
                add_letter(doc_win[original].icons[i], data);
                Bytes covered = mask;
                for (size_t b = 0; b < mask.size(); ++b) covered[b] = uint8_t(mask[b] | data[b]);
                if (covered == mask) ++exact;
                const std::string what = sample + " icon " + std::to_string(i);
                EXPECT_EQ(doc_win[back].icons[i].ib_wicon, doc_win[original].icons[i].ib_wicon) << what;
                EXPECT_EQ(doc_win[back].icons[i].ib_hicon, doc_win[original].icons[i].ib_hicon) << what;
                EXPECT_EQ(mask_of(back, i), covered) << what;
                EXPECT_EQ(data_of(back, i), data) << what;
            }
            doc_free(original);
            doc_free(back);
        }
    }
    EXPECT_GT(exact, 0);
    EXPECT_GT(compared, 500);
}

// The ICO files the program writes open in icotool, with every icon at its size.
TEST_F(BatchTest, IcoFilesWrittenOpenInIcotool) {
    REQUIRE_SAMPLES();
    if (std::system("icotool --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "icotool (icoutils) not installed";
    int checked = 0;
    for (const char* sub : {"desktop", "ico", "rsc"}) {
        for (const std::string& sample : loadable_samples(sub)) {
            ASSERT_EQ(tambex({"--convert", "--output", "x.ico", sample}).status, 0) << sample;
            const ProcessResult list = run_process({"/bin/sh", "-c", "icotool -l x.ico"}, dir);
            ASSERT_EQ(list.status, 0) << sample << ": " << list.err;
            const int16_t doc = load(sample);
            std::string expected;
            for (int i = 0; i < doc_win[doc].icon_count; ++i) {
                const ICONBLK& ib = doc_win[doc].icons[i];
                expected += "--icon --index=" + std::to_string(i + 1) + " --width=" + std::to_string(ib.ib_wicon) +
                            " --height=" + std::to_string(ib.ib_hicon) + " --bit-depth=1 --palette-size=2\n";
            }
            EXPECT_EQ(list.out, expected) << sample;
            EXPECT_EQ(run_process({"/bin/sh", "-c", "mkdir -p x && icotool -x -o x x.ico"}, dir).status, 0) << sample;
            EXPECT_EQ(files_in(path("x")).size(), size_t(doc_win[doc].icon_count)) << sample;
            std::filesystem::remove_all(path("x"));
            doc_free(doc);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// What --export-png --scale N wrote, --import-png --scale N reads back: the
// planes (the mask covering the data, as for every import) and the captions,
// spaces and all. A picture that is not made of whole squares of the scale
// is refused.
TEST_F(BatchTest, ScaledPicturesAndCaptionsWithSpacesComeBack) {
    const int16_t doc = new_doc();
    const std::string captions[] = {" Trash ", "My  Disk", "  x"};
    for (int i = 0; i < 72; ++i) {
        const std::string caption = i >= 8 && i < 11 ? captions[i - 8] : "Icon " + std::to_string(i);
        ASSERT_EQ(add_icon(doc, icon_of(32, 32, uint32_t(i), caption)), 0);
    }
    write_file(write_desktop_icons, doc, "spaced.icn");
    std::filesystem::create_directory(path("png"));
    ASSERT_EQ(tambex({"--export-png", "--scale", "3", "--output", "png", "spaced.icn"}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(path("png/spaced-08- Trash .png")));
    std::vector<std::string> args = {"--import-png", "--scale", "3", "--output", "back.icn"};
    const std::vector<std::string> pngs = files_in(path("png"));
    ASSERT_EQ(pngs.size(), 72u);
    args.insert(args.end(), pngs.begin(), pngs.end());
    const ProcessResult r = tambex(args);
    ASSERT_EQ(r.status, 0) << r.err;

    const int16_t original = load(path("spaced.icn")), back = load(path("back.icn"));
    ASSERT_GE(original, 0);
    ASSERT_GE(back, 0);
    ASSERT_EQ(doc_win[back].icon_count, 72);
    for (int i = 8; i < 72; ++i) {
        const std::string what = "icon " + std::to_string(i);
        EXPECT_STREQ(doc_win[back].icons[i].ib_ptext, doc_win[original].icons[i].ib_ptext) << what;
        const Bytes mask = mask_of(original, i), data = data_of(original, i);
        Bytes covered = mask;
        for (size_t b = 0; b < mask.size(); ++b) covered[b] = uint8_t(mask[b] | data[b]);
        EXPECT_EQ(mask_of(back, i), covered) << what;
        EXPECT_EQ(data_of(back, i), data) << what;
    }
    EXPECT_STREQ(doc_win[back].icons[8].ib_ptext, " Trash ");

    const ProcessResult odd = tambex({"--import-png", "--scale", "5", "--output", "odd.ico", pngs[9]});
    EXPECT_EQ(odd.status, 1);
    EXPECT_NE(odd.err.find("is 96 x 96 pixels, not whole squares of --scale 5"), std::string::npos) << odd.err;
    EXPECT_FALSE(std::filesystem::exists(path("odd.ico")));
}
