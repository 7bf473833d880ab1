// The RCS icon source writer: the text line by line, the array names, the
// refusal of several icons that Save turns into its question, and reading
// the text back.
#include <filesystem>
#include <fstream>

#include "gem/gem.h"
#include "tests/support/process.h"
#include "tests/support/writer_fixtures.h"

namespace {

// Does not cut the value to 16 bits, so a wider one would show as more than four digits; the
// buffer has room for eight.
std::string hex4(unsigned v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%04X", v);
    return b;
}

// The definition of one plane as the format lays it out, made independently
// of the writer from the plane's standard-form bytes.
std::vector<std::string> definition(int w, int h, const std::string& name, const Bytes& plane) {
    // DATASIZE counts words, two bytes each: a 32 x 32 plane of 128 bytes gives 64, or 0x0040.
    const size_t words = plane.size() / 2;
    std::vector<std::string> lines = {"/* GEM Icon Definition: */\r\n", "#define ICON_W " + hex4(unsigned(w)) + "\r\n",
                                      "#define ICON_H " + hex4(unsigned(h)) + "\r\n",
                                      "#define DATASIZE " + hex4(unsigned(words)) + "\r\n",
                                      "UWORD " + name + "[DATASIZE] =\r\n"};
    // The result has five heading lines, then one line for each four words begun, then the closing
    // brace. For 64 words that is 5 + 16 + 1 = 22 lines, with the values at index 5 to 20.
    for (size_t k = 0; k < words; k += 4) {
        std::string line = k == 0 ? "{ " : "  ";
        // The low byte comes first in the plane, so 0x34, 0x12 is written as 0x1234. A comma and a
        // blank follow every value, the last one too.
        for (size_t i = k; i < k + 4 && i < words; ++i) line += hex4(plane[2 * i] | (plane[2 * i + 1] << 8)) + ", ";
        lines.push_back(line + "\r\n");
    }
    lines.push_back("};\r\n");
    return lines;
}

}  // namespace

TEST_F(WriterTest, A32By32IconLineByLine) {
    const int16_t doc = new_doc();
    ASSERT_EQ(add_icon(doc, icon_of(32, 32, 5, "Caption 3")), 0);
    const Bytes before = store_bits(doc);
    const Written w = write_with(write_rcs_icons, doc);
    ASSERT_EQ(w.result, 0);
    const std::vector<std::string> lines = crlf_lines(text_of(w.bytes));
    std::vector<std::string> want = definition(32, 32, "caption3", data_of(doc, 0));
    const std::vector<std::string> mask = definition(32, 32, "caption3_mask", mask_of(doc, 0));
    want.insert(want.end(), mask.begin(), mask.end());
    ASSERT_EQ(lines.size(), want.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], want[i]) << "line " << i + 1;

    EXPECT_EQ(lines[3], "#define DATASIZE 0x0040\r\n");
    EXPECT_EQ(lines[4], "UWORD caption3[DATASIZE] =\r\n");
    EXPECT_EQ(lines[5].substr(0, 4), "{ 0x");
    for (size_t i = 5; i < 21; ++i) EXPECT_EQ(lines[i].size(), 36u) << "value line " << i - 4;
    EXPECT_EQ(lines[21], "};\r\n");
    EXPECT_EQ(store_bits(doc), before) << "the store is as it was";
}

TEST_F(WriterTest, ValueLinesHoldFourWordsAndTheLastTheRest) {
    const struct {
        int16_t w, h;
        const char* datasize;
        size_t value_lines, last_values;
    } cases[] = {
        {48, 24, "0x0048", 18, 4},
        {16, 15, "0x000F", 4, 3},
        {16, 1, "0x0001", 1, 1},
    };
    for (const auto& c : cases) {
        free_all_docs();
        const int16_t doc = new_doc();
        ASSERT_EQ(add_icon(doc, icon_of(c.w, c.h, 3, "x")), 0);
        const Written w = write_with(write_rcs_icons, doc);
        ASSERT_EQ(w.result, 0);
        const std::vector<std::string> lines = crlf_lines(text_of(w.bytes));
        ASSERT_EQ(lines.size(), 2 * (6 + c.value_lines)) << c.w << " x " << c.h;
        EXPECT_EQ(lines[3], std::string("#define DATASIZE ") + c.datasize + "\r\n");
        const std::string& last = lines[4 + c.value_lines];
        EXPECT_EQ(last.size(), 2 + 8 * c.last_values + 2) << last;
        EXPECT_EQ(last.substr(last.size() - 4), ", \r\n") << "the last value has its comma too";
        EXPECT_EQ(lines[5 + c.value_lines], "};\r\n");
    }
}

TEST(RcsIdentifier, NamesFromCaptions) {
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {
        {"Drive 1", "drive1"},
        {"Caption 3", "caption3"},
        {"3D box", "dbox"},
        {"", "icon"},
        {"!?-- ..", "icon"},
        {"12 34", "icon"},
        {"ABCDEFGHIJKLMNOPQRST", "abcdefghijklm"},
        {"snake_case_name", "snakecasename"},
        {"key-a", "keya"},
        {"caf\xE9 au lait", "cafaulait"},
        {"a1b2c3d4e5f6g7h8", "a1b2c3d4e5f6g"},
    };
    for (const auto& c : cases) EXPECT_STREQ(rcs_identifier(c.caption), c.name) << c.caption;
}

TEST_F(WriterTest, RcsTextReadsBackToTheFirstIcon) {
    const int16_t doc = new_doc();
    const SourceIcon first = icon_of(48, 32, 11, "Camera 2");
    ASSERT_EQ(add_icon(doc, first), 0);
    const Written w = write_with(write_rcs_definitions, doc);
    ASSERT_EQ(w.result, 0);
    // The writer puts the data array first and the mask second, and the reader relies on that
    // order. The caption comes back only as the identifier made from it.
    const int16_t back = read_with(read_rcs_icon, w.bytes);
    ASSERT_GE(back, 0);
    const ICONBLK& ib = doc_win[back].icons[0];
    EXPECT_STREQ(ib.ib_ptext, "camera2");
    EXPECT_EQ(ib.ib_wicon, 48);
    EXPECT_EQ(ib.ib_hicon, 32);
    EXPECT_EQ(mask_of(back, 0), first.mask);
    EXPECT_EQ(data_of(back, 0), first.data);
}

// An RCS source holds one icon: the writer says so of several, with nothing
// written, and Save asks the user; once told to go on, every icon is written.
TEST_F(WriterTest, SeveralIconsAreReportedWithNothingWrittenAndWrittenWhenToldToGoOn) {
    const int16_t doc = new_doc();
    ASSERT_EQ(add_icon(doc, icon_of(32, 32, 1, "One")), 0);
    ASSERT_EQ(add_icon(doc, icon_of(32, 32, 2, "Two")), 0);
    const Written w = write_with(write_rcs_icons, doc);
    EXPECT_EQ(w.result, FILE_RCS_SEVERAL);
    EXPECT_TRUE(w.bytes.empty());

    const Written confirmed = write_with(write_rcs_definitions, doc);
    ASSERT_EQ(confirmed.result, 0);
    const std::string text = text_of(confirmed.bytes);
    size_t definitions = 0;
    for (size_t at = text.find("/* GEM Icon Definition: */"); at != std::string::npos;
         at = text.find("/* GEM Icon Definition: */", at + 1))
        ++definitions;
    EXPECT_EQ(definitions, 4u);
    EXPECT_NE(text.find("UWORD one[DATASIZE]"), std::string::npos);
    EXPECT_NE(text.find("UWORD two[DATASIZE]"), std::string::npos);
}

TEST_F(WriterTest, OneIconIsWrittenWithoutAsking) {
    const int16_t doc = new_doc();
    ASSERT_EQ(add_icon(doc, icon_of(32, 32, 1, "One")), 0);
    const Written w = write_with(write_rcs_icons, doc);
    EXPECT_EQ(w.result, 0);
    EXPECT_FALSE(w.bytes.empty());
}

// The reader takes three hex digits of the word count: the largest plane it
// gives back is 4095 words. An icon of more is refused with nothing written,
// before the question of several icons; one just within is read back whole.
TEST_F(WriterTest, PlanesOfMoreWordsThanTheReaderTakesAreRefused) {
    const int16_t doc = new_doc();
    ASSERT_EQ(add_icon(doc, icon_of(256, 256, 3, "Large")), 0);
    for (const auto writer : {write_rcs_icons, write_rcs_definitions}) {
        const Written w = write_with(writer, doc);
        EXPECT_EQ(w.result, FILE_RCS_LARGE);
        EXPECT_TRUE(w.bytes.empty());
    }
    ASSERT_EQ(add_icon(doc, icon_of(16, 16, 4, "Small")), 0);
    EXPECT_EQ(write_with(write_rcs_icons, doc).result, FILE_RCS_LARGE);

    const int16_t within = new_doc();
    const SourceIcon most = icon_of(240, 273, 5, "Most");  // 15 x 273 = 4095 words
    ASSERT_EQ(add_icon(within, most), 0);
    const Written w = write_with(write_rcs_icons, within);
    ASSERT_EQ(w.result, FILE_OK);
    const int16_t back = read_with(read_rcs_icon, w.bytes);
    ASSERT_GE(back, 0);
    EXPECT_EQ(data_of(back, 0), most.data);
    EXPECT_EQ(mask_of(back, 0), most.mask);
}

// A written source is C: a program #includes sources of several icons, one
// of them an icon whose mask is its data, and one of several icons sharing a
// caption, and finds every array the size its icon has.
TEST_F(WriterTest, WrittenSourcesCompileAsC) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tambex_rcs_c_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto write_to = [&](int16_t doc, const char* name, bool several) {
        const Written w = write_with(several ? write_rcs_definitions : write_rcs_icons, doc);
        ASSERT_EQ(w.result, FILE_OK) << name;
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(w.bytes.data()), std::streamsize(w.bytes.size()));
    };
    const int16_t two = new_doc();
    ASSERT_EQ(add_icon(two, icon_of(32, 32, 1, "Disk 1")), 0);
    write_to(two, "disk.icn", false);
    const int16_t one = new_doc();
    SourceIcon same = icon_of(48, 24, 2, "Printer");
    same.mask = same.data;
    ASSERT_EQ(add_icon(one, same), 0);
    write_to(one, "printer.icn", false);
    const int16_t several = new_doc();
    for (const char* caption : {"Trash", "Trash", "int"}) ASSERT_EQ(add_icon(several, icon_of(16, 16, 3, caption)), 0);
    write_to(several, "several.icn", true);

    std::ofstream(dir / "use.c")
        << "typedef unsigned short UWORD;\n"
           "#define CHECK(name, a, n) typedef char name[sizeof(a) == (n) * sizeof(UWORD) ? 1 : -1];\n"
           "#include \"disk.icn\"\n"
           "CHECK(disk_data, disk1, 64) CHECK(disk_mask, disk1_mask, 64)\n"
           "#undef ICON_W\n#undef ICON_H\n#undef DATASIZE\n"
           "#include \"printer.icn\"\n"
           "CHECK(printer_data, printer, 72)\n"
           "#undef ICON_W\n#undef ICON_H\n#undef DATASIZE\n"
           "#include \"several.icn\"\n"
           "CHECK(t1, trash, 16) CHECK(t1m, trash_mask, 16) CHECK(t2, trash2, 16)\n"
           "CHECK(t2m, trash2_mask, 16) CHECK(i, int2, 16) CHECK(im, int2_mask, 16)\n";
    const ProcessResult r = run_process(
        {TAMBEX_C_COMPILER, "-std=c99", "-pedantic", "-Wall", "-Werror", "-c", "use.c", "-o", "use.o"}, dir.string());
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    std::filesystem::remove_all(dir);
}

// An icon whose mask is its data is written as the one array GEM's tools
// write (its last word without a comma) and read back as the same icon.
TEST_F(WriterTest, MaskEqualToDataIsWrittenAsOneArray) {
    const int16_t doc = new_doc();
    SourceIcon s = icon_of(32, 32, 7, "Bullet");
    s.mask = s.data;
    ASSERT_EQ(add_icon(doc, s), 0);
    const Written w = write_with(write_rcs_icons, doc);
    ASSERT_EQ(w.result, FILE_OK);
    std::vector<std::string> want = definition(32, 32, "bullet", s.data);
    std::string& last = want[want.size() - 2];
    last.erase(last.size() - 4, 2);
    EXPECT_EQ(crlf_lines(text_of(w.bytes)), want);

    const int16_t back = read_with(read_rcs_source, w.bytes);
    ASSERT_GE(back, 0);
    ASSERT_EQ(doc_win[back].icon_count, 1);
    EXPECT_STREQ(doc_win[back].icons[0].ib_ptext, "bullet");
    EXPECT_EQ(data_of(back, 0), s.data);
    EXPECT_EQ(mask_of(back, 0), s.data);
}

// The one-array files of GEM's tools, read and written again, are the same
// bytes; and the first of several icons keeps both arrays, so that the file
// still reads back as that icon.
TEST_F(WriterTest, OneArraySamplesWriteBackAsTheyWere) {
    REQUIRE_SAMPLES();
    for (const char* name : {"opengem_hires_BULLET.ICN", "opengem_IMAGDRI.ICN", "emutos2002_iaacctdh.icn"}) {
        const Bytes original = read_bytes(samples_dir() + "/rcs/" + name);
        const int16_t doc = read_with(read_rcs_source, original);
        ASSERT_GE(doc, 0) << name;
        const Written w = write_with(write_rcs_icons, doc);
        ASSERT_EQ(w.result, FILE_OK) << name;
        EXPECT_EQ(text_of(w.bytes), text_of(original)) << name;
    }
    const int16_t doc = new_doc();
    SourceIcon first = icon_of(16, 16, 8, "First");
    first.mask = first.data;
    ASSERT_EQ(add_icon(doc, first), 0);
    ASSERT_EQ(add_icon(doc, icon_of(16, 16, 9, "Second")), 0);
    const int16_t back = read_with(read_rcs_source, write_with(write_rcs_definitions, doc).bytes);
    ASSERT_GE(back, 0);
    EXPECT_EQ(data_of(back, 0), first.data);
    EXPECT_EQ(mask_of(back, 0), first.data);
}
