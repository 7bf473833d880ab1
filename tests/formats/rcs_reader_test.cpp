// The RCS icon source reader: its column rules, its word counts and the samples.
#include <dirent.h>

#include <algorithm>

#include "tests/support/format_fixtures.h"
#include "formats/icon_readers.h"
#include "formats/read_icon_file.h"
#include "documents/doc_store.h"
#include "tests/support/gem_session.h"

// Builds icon source text in memory, hands it to the RCS readers as an open file and compares what
// lands in doc_win with the words the text was made from. rcs_text and one_array make the text,
// words supplies predictable values and plane_bytes puts them in the byte order standard_plane
// gives back. load goes to read_rcs_icon, which wants a data array and a mask array; load_source
// goes to read_rcs_source, which also takes a single array and uses it for both planes. The
// refusal tests damage or cut a good text and expect a nonzero result. The sample test goes
// through read_new_doc and gets its expected values from a small parser of its own.
class RcsReader : public testing::Test {
protected:
    // googletest makes a new fixture object for each test, so the session starts before the test
    // body and ends after it.
    GemSession gem;
};

namespace {

// The mask keeps the text to four digits: "0x", the digits and the NUL take 7 of the 8 bytes. 24
// gives "0x0018".
std::string hex4(unsigned v) {
    char b[8];
    std::snprintf(b, sizeof b, "0x%04X", v & 0xFFFF);
    return b;
}

// Icon source as the writer puts it: macros, the data array, the mask array.
std::string rcs_text(int w, int h, int n, const std::string& name, const std::vector<uint16_t>& data,
                     const std::vector<uint16_t>& mask, const std::string& eol = "\r\n") {
    std::string t = "/* GEM Icon Definition: */" + eol;
    // Each array gets its own set of macro lines, so a two-array text holds ICON_W, ICON_H and
    // DATASIZE twice. A test that replaces the first match changes the data array's set and leaves
    // the mask's alone.
    auto arrays = [&](const std::vector<uint16_t>& words, const std::string& array) {
        t += "#define ICON_W " + hex4(unsigned(w)) + eol + "#define ICON_H " + hex4(unsigned(h)) + eol;
        // n is written as given, not taken from words.size(), so that a test can declare a count
        // that disagrees with the words present.
        t += "#define DATASIZE " + hex4(unsigned(n)) + eol;
        t += "UWORD " + array + "[DATASIZE] =" + eol;
        // Four words go on a line, and every word but the last of the array is followed by a comma
        // and a blank, also at a line's end. Six words make one line of four and one of two.
        for (size_t i = 0; i < words.size(); i += 4) {
            t += i == 0 ? "{ " : "  ";
            for (size_t j = i; j < i + 4 && j < words.size(); ++j)
                t += hex4(words[j]) + (j + 1 < words.size() ? ", " : "");
            t += eol;
        }
        t += "};" + eol;
    };
    arrays(data, name);
    t += "/* GEM Icon Definition: */" + eol;
    arrays(mask, name + "_mask");
    return t;
}

// The values wrap at 16 bits and depend only on seed and index: words(4, 1) is 0x0001, 0x1358,
// 0x26AF, 0x3A06. A shorter run with the same seed is therefore the start of a longer one, which
// the tests use when they resize what they expect.
std::vector<uint16_t> words(size_t n, uint16_t seed) {
    std::vector<uint16_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = uint16_t(seed + i * 0x1357);
    return v;
}

// Words in standard form: low byte first.
Bytes plane_bytes(const std::vector<uint16_t>& w) {
    Bytes b;
    for (uint16_t v : w) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    }
    return b;
}

// Gives back the reader's result, 0 for success. doc_out is set even when the text is refused, so
// the caller can still free the document.
int16_t load(const std::string& text, int16_t* doc_out = nullptr) {
    const int16_t doc = fresh_doc();
    FILE* f = file_of(text);
    const int16_t r = read_rcs_icon(doc, f);
    std::fclose(f);
    if (doc_out) *doc_out = doc;
    return r;
}

}  // namespace

TEST_F(RcsReader, ReadsTheIconAsWritten) {
    // 32 pixels are two words, times 32 rows is 64 words or 128 bytes a plane. The seeds differ so
    // that exchanged planes would show.
    const auto data = words(64, 0x0101), mask = words(64, 0xF00F);
    int16_t doc;
    ASSERT_EQ(load(rcs_text(32, 32, 64, "caption3", data, mask), &doc), 0);
    const DOCWIN& d = doc_win[doc];
    ASSERT_EQ(d.icon_count, 1);
    EXPECT_EQ(d.format, FMT_RCS);
    const ICONBLK& ib = d.icons[0];
    EXPECT_STREQ(ib.ib_ptext, "caption3");
    EXPECT_EQ(ib.ib_wicon, 32);
    EXPECT_EQ(ib.ib_hicon, 32);
    // In an ICONBLK the top four bits are the foreground colour, the next four the background and
    // the low byte the character: here colour 1 on 0 with no character.
    EXPECT_EQ(ib.ib_char, 0x1000);
    EXPECT_EQ(ib.ib_xtext, 0);
    EXPECT_EQ(ib.ib_wtext, 72);
    EXPECT_EQ(ib.ib_htext, 10);
    EXPECT_EQ(standard_plane(ib.ib_pdata, 128), plane_bytes(data));
    EXPECT_EQ(standard_plane(ib.ib_pmask, 128), plane_bytes(mask));
}

TEST_F(RcsReader, LineEndsMayBeLfAlone) {
    int16_t doc;
    ASSERT_EQ(load(rcs_text(16, 16, 16, "a", words(16, 1), words(16, 2), "\n"), &doc), 0);
    EXPECT_EQ(standard_plane(doc_win[doc].icons[0].ib_pdata, 32), plane_bytes(words(16, 1)));
}

TEST_F(RcsReader, OnlyTheFirstIconOfSeveralIsRead) {
    const std::string first = rcs_text(16, 16, 16, "one", words(16, 1), words(16, 2));
    int16_t doc;
    ASSERT_EQ(load(first + rcs_text(16, 16, 16, "two", words(16, 3), words(16, 4)), &doc), 0);
    EXPECT_EQ(doc_win[doc].icon_count, 1);
    EXPECT_STREQ(doc_win[doc].icons[0].ib_ptext, "one");
}

TEST_F(RcsReader, SixWordsTakeTwoLinesAndDropTheSurplus) {
    // 16 x 6 has six words a plane; the last line carries two values too many.
    std::string t = rcs_text(16, 6, 6, "six", words(8, 5), words(8, 9));
    int16_t doc;
    ASSERT_EQ(load(t, &doc), 0);
    // DATASIZE says 6 but eight words are written, four on each line. The words with index 6 and 7
    // must not reach the plane.
    auto want = words(8, 5);
    want.resize(6);
    EXPECT_EQ(standard_plane(doc_win[doc].icons[0].ib_pdata, 12), plane_bytes(want));
}

TEST_F(RcsReader, DeclarationWithoutBracketKeepsTheRestOfTheLine) {
    std::string t = rcs_text(16, 16, 16, "x", words(16, 1), words(16, 2));
    // The 19 characters replaced are the whole declaration of the data array. The mask's, with
    // x_mask, does not match and keeps its bracket.
    const size_t at = t.find("UWORD x[DATASIZE] =");
    t.replace(at, 19, "UWORD plain name");
    int16_t doc;
    ASSERT_EQ(load(t, &doc), 0);
    // With no bracket to end the name, the caption runs on through the line end.
    EXPECT_STREQ(doc_win[doc].icons[0].ib_ptext, "plain name\r\n");
}

TEST_F(RcsReader, ShortDataLinesGiveClearWords) {
    std::string t = rcs_text(16, 8, 8, "s", words(8, 1), words(8, 2));
    const size_t line = t.find("{ ");
    // Finds the second comma of the first data line; cutting from there to the line end leaves "{
    // 0x0001, 0x1358".
    const size_t second = t.find(", ", t.find(", ", line) + 1);
    t.erase(second, t.find("\r\n", line) - second);  // first line keeps two values
    int16_t doc;
    ASSERT_EQ(load(t, &doc), 0);
    auto want = words(8, 1);
    // A line fills its own four places: the two missing values become 0 and are not made up from
    // the next line, whose words stay at index 4 to 7.
    want[2] = want[3] = 0;
    EXPECT_EQ(standard_plane(doc_win[doc].icons[0].ib_pdata, 16), plane_bytes(want));
}

TEST_F(RcsReader, ValuesScanAsTheirPatternDoes) {
    // 16 x 4: one line per plane. A sign must stand right before the digits;
    // where a value does not fit, the rest of the line counts as 0.
    struct Case {
        const char* line;
        uint16_t want[4];
    };
    // The prefix and the number scan separately: in "0x-5" the sign belongs to the number, giving
    // -5 or 0xFFFB, and in "0x0x5" the number may bring a prefix of its own. In the last case the
    // blank before the comma breaks the pattern after 0x0001 has been stored, so only the three
    // values behind it are 0.
    const Case cases[] = {
        {"{ 0x0001, 0x-5, 0x0003, 0x0004", {0x0001, 0xFFFB, 0x0003, 0x0004}},
        {"{ 0x0001, 0x0x5,0x 6, 0x0004", {0x0001, 0x0005, 0x0006, 0x0004}},
        {"{ 0x0001, 0x- 5, 0x0003, 0x0004", {0x0001, 0, 0, 0}},
        {"{ 0x0001, 0x--5, 0x0003, 0x0004", {0x0001, 0, 0, 0}},
        {"{ 0x0001 , 0x0002, 0x0003, 0x0004", {0x0001, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string t = rcs_text(16, 4, 4, "v", words(4, 1), words(4, 2));
        const size_t at = t.find("{ ");
        // Only the data array's single line is exchanged, up to but not including its line end;
        // the mask stays well formed.
        t.replace(at, t.find("\r\n", at) - at, c.line);
        int16_t doc;
        ASSERT_EQ(load(t, &doc), 0);
        EXPECT_EQ(standard_plane(doc_win[doc].icons[0].ib_pdata, 8),
                  plane_bytes(std::vector<uint16_t>(c.want, c.want + 4)));
    }
}

TEST_F(RcsReader, WordCountThatDisagreesWithTheSizeIsMadeUpFor) {
    int16_t doc;
    // DATASIZE 8 for a 16 x 16 icon: the other eight words are clear.
    ASSERT_EQ(load(rcs_text(16, 16, 8, "few", words(8, 1), words(8, 2)), &doc), 0);
    auto want = words(8, 1);
    want.resize(16, 0);
    EXPECT_EQ(standard_plane(doc_win[doc].icons[0].ib_pdata, 32), plane_bytes(want));
    // DATASIZE 20 for 16 x 16: the four extra words are read and dropped.
    ASSERT_EQ(load(rcs_text(16, 16, 20, "many", words(20, 3), words(20, 4)), &doc), 0);
    // The mask is the plane checked here because it stands behind the data array's surplus: it
    // comes out right only if the reader has got past those four words.
    auto want2 = words(20, 4);
    want2.resize(16);
    EXPECT_EQ(standard_plane(doc_win[doc].icons[0].ib_pmask, 32), plane_bytes(want2));
}

// The numbers of the macro lines are read where they stand, all their digits.
TEST_F(RcsReader, SizesAreReadWhereTheyStandWithAllTheirDigits) {
    const std::string small = rcs_text(32, 32, 64, "g", words(64, 1), words(64, 2));
    // t is a copy, so each case starts from the unchanged text. The text replaced must be present:
    // replace throws std::out_of_range when find gives npos.
    auto with = [&](std::string t, const std::string& from, const std::string& to) {
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // The word counts fit the sizes: 0x1000 pixels are 256 words a row, times 2 rows is 0x200; one
    // word a row times 0x1000 rows is 0x1000. Reading only three digits of 0x1000 would give
    // 0x100.
    const struct {
        const char* what;
        std::string text;
        int w, h;
    } cases[] = {
        {"width 0x1000", rcs_text(0x1000, 2, 0x200, "w", words(0x200, 1), words(0x200, 2)), 0x1000, 2},
        {"height and word count 0x1000", rcs_text(16, 0x1000, 0x1000, "h", words(0x1000, 3), words(0x1000, 4)), 16,
         0x1000},
        {"two digits", with(small, "ICON_W 0x0020", "ICON_W 0x20"), 32, 32},
        {"more blanks", with(small, "ICON_H 0x0020", "ICON_H   0X0020"), 32, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int16_t doc;
        ASSERT_EQ(load(c.text, &doc), 0);
        ASSERT_EQ(doc_win[doc].icon_count, 1);
        EXPECT_EQ(doc_win[doc].icons[0].ib_wicon, c.w);
        EXPECT_EQ(doc_win[doc].icons[0].ib_hicon, c.h);
        // Given back in each pass, so that the cases do not pile up documents in doc_win.
        doc_free(doc);
    }
    // The data of the wide icon are all there: the last word too.
    int16_t doc;
    // 0x200 words are 0x400 bytes. Comparing the whole plane also catches a size that is right
    // with data that stop early.
    ASSERT_EQ(load(cases[0].text, &doc), 0);
    const Bytes data = standard_plane(doc_win[doc].icons[0].ib_pdata, 0x400);
    EXPECT_EQ(data, plane_bytes(words(0x200, 1)));
    doc_free(doc);
}

TEST_F(RcsReader, RefusedSources) {
    const std::string good = rcs_text(32, 32, 64, "g", words(64, 1), words(64, 2));
    auto with = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    struct Case {
        const char* what;
        std::string text;
    };
    // The search from position 10 skips the marker at the start and finds the one before the mask,
    // so that text holds a complete data array and nothing more. read_rcs_icon refuses it, while
    // read_rcs_source accepts such a file.
    const Case cases[] = {
        {"width line cut short", with("#define ICON_W 0x0020", "#define ICON_W ")},
        {"zero height", with("ICON_H 0x0020", "ICON_H 0x0000")},
        {"negative height", with("ICON_H 0x0020", "ICON_H 0x0-20")},
        {"width not a multiple of 16", with("ICON_W 0x0020", "ICON_W 0x0018")},
        {"zero words", with("DATASIZE 0x0040", "DATASIZE 0x0000")},
        {"wrong macro", with("#define ICON_H", "#define ICON_X")},
        {"ends after the data array", good.substr(0, good.find("/* GEM", 10))},
        {"ends inside the data array", good.substr(0, good.find("};"))},
        {"only the first line", "/* GEM Icon Definition: */\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int16_t doc;
        // Any nonzero result counts as a refusal; which one is not checked.
        EXPECT_NE(load(c.text, &doc), 0);
        doc_free(doc);
    }
}

// ---- Files holding one array: it is the data plane and the mask alike.

namespace {

// One array as icon sources kept beside programs hold it.
std::string one_array(int w, int h, int n, const std::string& name, const std::vector<uint16_t>& data,
                      const std::string& eol = "\r\n") {
    // The text is cut at the second marker, so the mask passed here never shows.
    std::string t = rcs_text(w, h, n, name, data, data, eol);
    return t.substr(0, t.find("/* GEM", 10));
}

// Like load, but through the reader that also takes one array. doc_out must not be null.
int16_t load_source(const std::string& text, int16_t* doc_out) {
    *doc_out = fresh_doc();
    FILE* f = file_of(text);
    const int16_t r = read_rcs_source(*doc_out, f);
    std::fclose(f);
    return r;
}

// The first `n` words of the text behind the first "{", read here on their own.
std::vector<uint16_t> words_after_brace(const std::string& text, size_t n) {
    // The brace must open a line. Each "0x" found gives the four digits behind it, and stepping
    // one character on keeps the search from finding the same one again. The result is shorter
    // than n if the text runs out, and empty without such a brace.
    std::vector<uint16_t> out;
    for (size_t at = text.find("\n{"); at != std::string::npos && out.size() < n; ++at) {
        at = text.find("0x", at);
        if (at == std::string::npos) break;
        out.push_back(uint16_t(std::stoul(text.substr(at + 2, 4), nullptr, 16)));
    }
    return out;
}

// Takes the first place where the name is followed by " 0x", so the DATASIZE in the array's
// brackets does not match. "ICON_W 0x0020" gives 32; a macro that is not there gives 0.
unsigned macro(const std::string& text, const std::string& name) {
    const size_t at = text.find(name + " 0x");
    return at == std::string::npos ? 0 : unsigned(std::stoul(text.substr(at + name.size() + 3, 4), nullptr, 16));
}

}  // namespace

TEST_F(RcsReader, EverySampleOpensAsOneIconWhoseMaskIsItsArray) {
    REQUIRE_SAMPLES();
    std::vector<std::string> files;
    if (DIR* dir = opendir((samples_dir() + "/rcs").c_str())) {
        // The folder is listed at run time, so a sample added to it is tested without a change
        // here. Skipping names with a leading dot also drops "." and "..".
        while (dirent* e = readdir(dir))
            if (e->d_name[0] != '.') files.push_back(samples_dir() + "/rcs/" + e->d_name);
        closedir(dir);
    }
    // Without this the test would pass with nothing checked if the folder were absent or empty.
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        const Bytes b = read_bytes(path);
        const std::string text(b.begin(), b.end());
        const unsigned w = macro(text, "ICON_W"), h = macro(text, "ICON_H"), n = macro(text, "DATASIZE");
        // The width is rounded up to whole words: 32 x 32 gives 47 / 16 = 2 words a row, 64 in
        // all.
        ASSERT_EQ(n, (w + 15) / 16 * h) << "the samples' word counts fit their sizes";
        const size_t declared = text.find("UWORD ") + 6;
        // The name ends at a bracket or a NUL. The set is built with its length of 2, since as a
        // plain C string it would stop before the NUL and hold the bracket alone.
        const std::string name = text.substr(declared, text.find_first_of(std::string("[\0", 2), declared) - declared);

        // With every document freed, the next one takes place 0, which the checks below rely on.
        for (int16_t i = 0; i < MAX_DOCS; ++i) doc_free(i);
        FILE* f = file_of(b);
        // Starts at -1, so a success that never set the document fails the check for 0.
        int16_t doc = -1;
        IconFileKind kind = IconFileKind::DESKTOP;
        ASSERT_EQ(read_new_doc(f, &doc, &kind), FILE_OK);
        std::fclose(f);
        ASSERT_EQ(doc, 0);
        const DOCWIN& d = doc_win[0];
        ASSERT_EQ(d.icon_count, 1);
        EXPECT_EQ(d.format, FMT_RCS);
        const ICONBLK& ib = d.icons[0];
        EXPECT_EQ(ib.ib_wicon, int(w));
        EXPECT_EQ(ib.ib_hicon, int(h));
        EXPECT_EQ(std::string(ib.ib_ptext), name);
        const Bytes plane = plane_bytes(words_after_brace(text, n));
        EXPECT_EQ(standard_plane(ib.ib_pdata, 2 * n), plane);
        EXPECT_EQ(standard_plane(ib.ib_pmask, 2 * n), plane) << "the mask is the array too";
        doc_free(0);
    }
}

TEST_F(RcsReader, OneArrayFilesAsPeopleKeepThem) {
    const auto data = words(64, 0x0F0F);
    const std::string plain = one_array(32, 32, 64, "disk", data);
    auto with = [&](const std::string& from, const std::string& to) {
        std::string t = plain;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // The lengths are given because the first part begins with a NUL and would otherwise be empty.
    // Together they put 154 bytes between the name and its bracket.
    const std::string garbage = std::string("\0\x07\x0a\xf6", 4) + std::string(150, '\x55');
    struct Case {
        const char* what;
        std::string text;
        const char* caption;
    };
    // Whatever is added around the array, the caption and both planes must come out the same. The
    // text with the NUL in a short line has its length of 19 spelled out, or it would end at the
    // NUL and lose the line end behind it.
    const Case cases[] = {
        {"as written", plain, "disk"},
        {"LF line ends", one_array(32, 32, 64, "disk", data, "\n"), "disk"},
        {"empty lines before the marker", "\r\n\r\n" + plain, "disk"},
        {"conditionals around the macros and the array",
         with("#define ICON_W", "#ifndef ONLY_DATA\n\n#define ICON_W") + "#endif\n", "disk"},
        {"a conditional between declaration and array", with("=\r\n{", "=\r\n#endif\r\n{"), "disk"},
        {"a declaration longer than a line read, with a NUL", with("disk[DATASIZE]", "disk" + garbage + "[DATASIZE]"),
         "disk"},
        {"a NUL inside a short line, the line after it kept",
         with("disk[DATASIZE] =\r\n", std::string("disk[DATASIZE] =\0\r\n", 19)), "disk"},
        {"a Ctrl-Z after the array", plain + "\x1a", "disk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int16_t doc;
        ASSERT_EQ(load_source(c.text, &doc), 0);
        const DOCWIN& d = doc_win[doc];
        ASSERT_EQ(d.icon_count, 1);
        EXPECT_EQ(d.format, FMT_RCS);
        EXPECT_STREQ(d.icons[0].ib_ptext, c.caption);
        EXPECT_EQ(d.icons[0].ib_char, 0x1000);
        EXPECT_EQ(standard_plane(d.icons[0].ib_pdata, 128), plane_bytes(data));
        EXPECT_EQ(standard_plane(d.icons[0].ib_pmask, 128), plane_bytes(data));
    }
}

TEST_F(RcsReader, OneArrayFilesThatAreRefused) {
    const std::string plain = one_array(32, 32, 64, "g", words(64, 1));
    auto with = [&](const std::string& from, const std::string& to) {
        std::string t = plain;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    struct Case {
        const char* what;
        std::string text;
    };
    // Empty lines before the marker are accepted, other text is not. The text that ends early
    // keeps 15 of its 16 data lines, so 60 of 64 words: a line that is missing altogether is
    // refused.
    const Case cases[] = {
        {"no word count", with("#define DATASIZE 0x0040\r\n", "")},
        {"macros out of order",
         with("#define ICON_W 0x0020\r\n#define ICON_H 0x0020", "#define ICON_H 0x0020\r\n#define ICON_W 0x0020")},
        {"a line between the macros", with("#define ICON_H", "int x;\r\n#define ICON_H")},
        {"text before the marker", "/* icon */\r\n" + plain},
        {"no declaration", with("UWORD g[DATASIZE] =", "short g[DATASIZE] =")},
        {"no array opened", with("{ ", "  ")},
        {"ends before the array's last line", plain.substr(0, plain.rfind("\r\n  ", plain.find("};")) + 2)},
        {"zero width", with("ICON_W 0x0020", "ICON_W 0x0000")},
        {"width not a multiple of 16", with("ICON_W 0x0020", "ICON_W 0x0018")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int16_t doc;
        EXPECT_NE(load_source(c.text, &doc), 0);
        // A refusal must leave the document as empty as it was, not with a half-read icon.
        EXPECT_EQ(doc_win[doc].icon_count, 0) << "no icon added";
        doc_free(doc);
    }
}

// Files holding both arrays are read by the reader they always had: the
// mask is the second array, and a form it refuses stays refused.
TEST_F(RcsReader, BothArraysReadAsBefore) {
    // Different seeds show that the second array is used: a mask copied from the data would not
    // match.
    const auto data = words(16, 1), mask = words(16, 2);
    const std::string both = rcs_text(16, 16, 16, "two", data, mask);
    int16_t doc;
    ASSERT_EQ(load_source(both, &doc), 0);
    EXPECT_EQ(standard_plane(doc_win[doc].icons[0].ib_pdata, 32), plane_bytes(data));
    EXPECT_EQ(standard_plane(doc_win[doc].icons[0].ib_pmask, 32), plane_bytes(mask));
    // The same empty line is accepted before a file of one array, so the two forms differ here.
    EXPECT_NE(load_source("\r\n" + both, &doc), 0) << "the marker must be the first line";
    doc_free(doc);
}
