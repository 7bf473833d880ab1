// Real icon files read, written in their own format and read again: what
// the format can keep comes back bit for bit, and writing again gives the
// same file.

#include "tests/support/writer_fixtures.h"

namespace {

// The icon fields every format keeps; the store sets ib_xicon, ib_yicon and ib_ytext itself.
void expect_same_icon(int16_t a, int16_t b, int i, const std::string& what) {
    const ICONBLK &x = doc_win[a].icons[i], &y = doc_win[b].icons[i];
    EXPECT_EQ(y.ib_wicon, x.ib_wicon) << what << " icon " << i;
    EXPECT_EQ(y.ib_hicon, x.ib_hicon) << what << " icon " << i;
    EXPECT_EQ(mask_of(b, i), mask_of(a, i)) << what << " icon " << i;
    EXPECT_EQ(data_of(b, i), data_of(a, i)) << what << " icon " << i;
}

void expect_same_layout(int16_t a, int16_t b, int i, const std::string& what) {
    const ICONBLK &x = doc_win[a].icons[i], &y = doc_win[b].icons[i];
    EXPECT_EQ(y.ib_xchar, x.ib_xchar) << what << " icon " << i;
    EXPECT_EQ(y.ib_ychar, x.ib_ychar) << what << " icon " << i;
    EXPECT_EQ(y.ib_xtext, x.ib_xtext) << what << " icon " << i;
    EXPECT_EQ(y.ib_wtext, x.ib_wtext) << what << " icon " << i;
    EXPECT_EQ(y.ib_htext, x.ib_htext) << what << " icon " << i;
}

// Reads the file, writes it, reads that back and writes it once more.
struct Trip {
    int16_t first = -1, second = -1;
    Written once, twice;
};
Trip round_trip(const std::string& path, Reader read, Writer write) {
    Trip t;
    free_all_docs();
    t.first = read_with(read, read_bytes(path));
    if (t.first < 0) return t;
    t.once = write_with(write, t.first);
    if (t.once.result != 0) return t;
    t.second = read_with(read, t.once.bytes);
    if (t.second >= 0) t.twice = write_with(write, t.second);
    return t;
}

}  // namespace

TEST_F(WriterTest, DesktopSamplesComeBackWhole) {
    REQUIRE_SAMPLES();
    int tripped = 0;
    for (const std::string& path : sample_files("desktop")) {
        const Trip t = round_trip(path, read_desktop_icons, write_desktop_icons);
        ASSERT_GE(t.first, 0) << path;
        ASSERT_EQ(t.once.result, 0) << path;
        ASSERT_GE(t.second, 0) << path;
        for (int i = 0; i < 72; ++i) {
            expect_same_icon(t.first, t.second, i, path);
            expect_same_layout(t.first, t.second, i, path);
            const int16_t colours = int16_t(doc_win[t.first].icons[i].ib_char & 0xFF00);
            // Drive letters are the reader's own; other characters are not kept.
            EXPECT_EQ(doc_win[t.second].icons[i].ib_char, int16_t(colours | (i < 8 ? 'A' + i : 0))) << path << " " << i;
            EXPECT_STREQ(doc_win[t.second].icons[i].ib_ptext, doc_win[t.first].icons[i].ib_ptext) << path << " " << i;
        }
        EXPECT_EQ(t.twice.bytes, t.once.bytes) << path;
        ++tripped;
    }
    EXPECT_GT(tripped, 0);
}

// The sample sources hold the data array alone; written again from the
// words they hold, their arrays come out line for line. The lines come
// out as the samples have them, except that the last value of an array is
// followed by a comma and a blank as well.
TEST_F(WriterTest, RcsSampleArraysAreWrittenAsTheSamplesHoldThem) {
    REQUIRE_SAMPLES();
    int compared = 0;
    for (const std::string& path : sample_files("rcs")) {
        const std::string text = text_of(read_bytes(path));
        const size_t marker = text.find("/* GEM Icon Definition: */\r\n");
        if (marker == std::string::npos) continue;  // not written with CR LF line ends
        std::vector<std::string> lines = crlf_lines(text.substr(marker));
        if (lines.size() < 7) continue;
        unsigned w = 0, h = 0, n = 0;
        if (std::sscanf(lines[1].c_str(), "#define ICON_W 0x%x", &w) != 1 ||
            std::sscanf(lines[2].c_str(), "#define ICON_H 0x%x", &h) != 1 ||
            std::sscanf(lines[3].c_str(), "#define DATASIZE 0x%x", &n) != 1)
            continue;
        const size_t value_lines = (n + 3) / 4;
        if (lines.size() < 6 + value_lines) continue;
        SourceIcon s = icon_of(int16_t(w), int16_t(h), 1);
        ASSERT_EQ(s.plane(), 2 * size_t(n)) << path;
        for (size_t k = 0; k < value_lines; ++k) {
            unsigned v[4] = {};
            const int got = std::sscanf(lines[5 + k].c_str() + 2, "0x%x, 0x%x, 0x%x, 0x%x", &v[0], &v[1], &v[2], &v[3]);
            for (int j = 0; j < got && 4 * k + size_t(j) < n; ++j) {
                s.data[2 * (4 * k + size_t(j))] = uint8_t(v[j]);
                s.data[2 * (4 * k + size_t(j)) + 1] = uint8_t(v[j] >> 8);
            }
        }
        const std::string declared = lines[4].substr(6, lines[4].find('[') - 6);
        s.caption = declared;
        free_all_docs();
        const int16_t doc = new_doc();
        ASSERT_EQ(add_icon(doc, s), 0) << path;
        const Written out = write_with(write_rcs_icons, doc);
        ASSERT_EQ(out.result, 0) << path;
        const std::vector<std::string> ours = crlf_lines(text_of(out.bytes));
        ASSERT_GE(ours.size(), 6 + value_lines) << path;
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ours[i], lines[i]) << path << " line " << i + 1;
        // Names that are no identifier of letters and digits are made into one.
        if (std::string(rcs_identifier(declared.c_str())) == declared) {
            EXPECT_EQ(ours[4], lines[4]) << path;
        }
        lines[4 + value_lines].insert(lines[4 + value_lines].size() - 2, ", ");
        for (size_t i = 5; i < 6 + value_lines; ++i) EXPECT_EQ(ours[i], lines[i]) << path << " line " << i + 1;
        ++compared;
    }
    EXPECT_GT(compared, 10);
}

// Real pictures through the RCS format: every icon of a desktop sample,
// written alone, reads back with its planes.
TEST_F(WriterTest, RcsKeepsThePlanesOfRealIcons) {
    REQUIRE_SAMPLES();
    const std::vector<std::string> files = sample_files("desktop");
    ASSERT_FALSE(files.empty());
    const int16_t source = read_with(read_desktop_icons, read_bytes(files.front()));
    ASSERT_GE(source, 0);
    for (int i = 0; i < 72; ++i) {
        const int16_t one = new_doc();
        SourceIcon s;
        s.w = doc_win[source].icons[i].ib_wicon;
        s.h = doc_win[source].icons[i].ib_hicon;
        s.mask = mask_of(source, i);
        s.data = data_of(source, i);
        ASSERT_EQ(add_icon(one, s), 0);
        const Written out = write_with(write_rcs_icons, one);
        ASSERT_EQ(out.result, 0);
        const int16_t back = read_with(read_rcs_icon, out.bytes);
        ASSERT_GE(back, 0);
        expect_same_icon(one, back, 0, files.front());
        doc_free(back);
        doc_free(one);
    }
}

TEST_F(WriterTest, IcoSamplesComeBackWhole) {
    REQUIRE_SAMPLES();
    int tripped = 0;
    for (const std::string& path : sample_files("ico")) {
        const Trip t = round_trip(path, read_ico_file, write_ico_file);
        if (t.first < 0) continue;  // no image this program reads
        ASSERT_EQ(t.once.result, 0) << path;
        ASSERT_GE(t.second, 0) << path;
        ASSERT_EQ(doc_win[t.second].icon_count, doc_win[t.first].icon_count) << path;
        for (int i = 0; i < doc_win[t.first].icon_count; ++i) {
            expect_same_icon(t.first, t.second, i, path);
            expect_same_layout(t.first, t.second, i, path);
            EXPECT_EQ(doc_win[t.second].icons[i].ib_char, doc_win[t.first].icons[i].ib_char);
            EXPECT_STREQ(doc_win[t.second].icons[i].ib_ptext, doc_win[t.first].icons[i].ib_ptext);
        }
        EXPECT_EQ(t.twice.bytes, t.once.bytes) << path;
        ++tripped;
    }
    EXPECT_GT(tripped, 5);
}
