// What --list prints, help and version, and names that look like options.
#include <fstream>
#include <sstream>

#include "formats/png_file.h"
#include "tests/support/batch_fixture.h"
#include "tests/support/ico_files.h"

TEST_F(BatchTest, ListGivesALinePerFileAndPerIcon) {
    REQUIRE_SAMPLES();
    const std::string desk = samples_dir() + "/desktop/gemxm_DESKHI.ICN";
    const std::string ico = samples_dir() + "/ico/putty_putty.ico";
    const ProcessResult r = tambex({"--list", desk, ico});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u + 72u + 1u + 6u);
    EXPECT_EQ(lines[0], desk + ": desktop, 72 icons");
    EXPECT_EQ(lines[1], "   0  32 x 32  colours  1 on 0   letter A     \"Drive 1\"");
    EXPECT_EQ(lines[73], ico + ": ico, 6 icons");
    EXPECT_EQ(lines[74], "   0  16 x 16  colours  1 on 0   letter -     \"Icon 1\"");
    EXPECT_EQ(r.err, "");
}

TEST_F(BatchTest, HelpAndVersionNeedNoFiles) {
    const ProcessResult help = tambex({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option :
         {"--list", "--convert", "--export-png", "--import-png", "--output", "--format", "--scale"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const ProcessResult version = tambex({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("tambex ", 0), 0u) << version.out;
}

// "--" ends the options: a file whose name begins with '-' can still be named.
TEST_F(BatchTest, NamesAfterADoubleDashAreFiles) {
    REQUIRE_SAMPLES();
    std::filesystem::copy_file(samples_dir() + "/ico/putty_putty.ico", path("-odd.ico"));
    const ProcessResult r = tambex({"--list", "--", "-odd.ico"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("-odd.ico: ico, 6 icons\n", 0), 0u) << r.out;
}

// Pictures named as the export names them give their captions back.
TEST_F(BatchTest, ImportTakesCaptionsFromTheFileNames) {
    REQUIRE_SAMPLES();
    std::filesystem::create_directory(path("png"));
    ASSERT_EQ(tambex({"--export-png", "--output", "png", samples_dir() + "/ico/putty_putty.ico"}).status, 0);
    std::filesystem::rename(path("png/putty_putty-00-Icon 1.png"), path("png/a-very-long-picture-name.png"));
    std::filesystem::rename(path("png/putty_putty-01-Icon 2.png"), path("png/Trash.png"));
    const ProcessResult r =
        tambex({"--import-png", "--output", "back.icn", "--format", "rcs", "png/putty_putty-02-Icon 3.png",
                "png/Trash.png", "png/a-very-long-picture-name.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("only the first is read back"), std::string::npos) << r.err;
    std::ifstream in(path("back.icn"));
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The RCS writer names each array after its icon's caption.
    EXPECT_NE(text.find("UWORD icon3[DATASIZE]"), std::string::npos);
    EXPECT_NE(text.find("UWORD trash[DATASIZE]"), std::string::npos);
    EXPECT_NE(text.find("UWORD averylong[DATASIZE]"), std::string::npos) << "cut to 12 characters: a-very-long-";
}

// A caption is whatever bytes the file holds: control codes in it must not
// reach the terminal as they stand, where they would act instead of show.
TEST_F(BatchTest, ListShowsControlCodesInCaptionsAsCodes) {
    const int16_t doc = new_doc();
    ASSERT_GE(doc, 0);
    for (int k = 0; k < 72; ++k)
        ASSERT_EQ(add_icon(doc, icon_of(32, 32, uint32_t(k), k == 8 ? "\x1b]0;x\x07\"\\\xe9" : "Icon")), 0);
    FILE* f = std::fopen(path("esc.icn").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(write_desktop_icons(doc, f), 0);
    std::fclose(f);

    const ProcessResult r = tambex({"--list", "esc.icn"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(r.out.find('\x07'), std::string::npos);
    EXPECT_NE(r.out.find("\"\\x1B]0;x\\x07\\x22\\x5C\\xE9\"\n"), std::string::npos) << r.out;
}

// The batch commands read ICO files of any depth and PNG files through the
// same readers as the editor; images left out are a note on stderr, and a
// file whose every image is left out fails saying why.
TEST_F(BatchTest, ImagesLeftOutAreANoteAndAFileOfNoneFailsSayingWhy) {
    const IcoFile partly({32, 24});
    ProcessResult r = tambex({"--list", partly.path()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), partly.path() + ": ico, 1 icon");
    EXPECT_EQ(r.err, "tambex: " + partly.path() +
                         ": note: 1 image left out: 1 of a size TAMBEX cannot hold (too large, or not a multiple of 16 "
                         "pixels wide)\n");

    const IcoFile none({24}, "none");
    r = tambex({"--convert", "--output", "out.ico", none.path()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(
        r.err.find(none.path() + ": this ICO file holds no image that TAMBEX can read: its images are 1 of a size"),
        std::string::npos)
        << r.err;
    EXPECT_FALSE(exists("out.ico"));

    RgbaImage pic;
    pic.width = 16, pic.height = 16;
    pic.pixels.assign(16 * 16 * 4, 0);
    for (size_t i = 0; i < pic.pixels.size(); i += 4) pic.pixels[i + 3] = 255;  // opaque black
    FILE* f = std::fopen(path("pic.png").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::string error;
    ASSERT_TRUE(png_write_rgba(f, pic, error)) << error;
    std::fclose(f);
    r = tambex({"--list", path("pic.png")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, path("pic.png") + ": png, 1 icon\n   0  16 x 16  colours  1 on 0   letter -     \"Icon 1\"\n");
}

// What OUT's format cannot keep is a warning on standard error (exit 0, the
// file written); with --strict an error (exit 1, nothing written). An ICO
// file converted to ICO loses nothing and says nothing.
TEST_F(BatchTest, ConvertWarnsOfWhatTheFormatDropsAndStrictRefusesIt) {
    REQUIRE_SAMPLES();
    const std::string desk = samples_dir() + "/desktop/gemxm_DESKHI.ICN";
    const std::string ico = samples_dir() + "/ico/putty_putty.ico";
    const ProcessResult warned = tambex({"--convert", "--output", "OUT.ICO", desk});
    EXPECT_EQ(warned.status, 0) << warned.err;
    EXPECT_NE(warned.err.find("warning: its format cannot keep the captions"), std::string::npos) << warned.err;
    EXPECT_NE(warned.err.find("drive letters"), std::string::npos) << warned.err;
    EXPECT_TRUE(exists("OUT.ICO"));

    const ProcessResult strict = tambex({"--convert", "--strict", "--output", "STRICT.ICO", desk});
    EXPECT_EQ(strict.status, 1);
    EXPECT_NE(strict.err.find("not written (--strict): its format cannot keep the captions"), std::string::npos)
        << strict.err;
    EXPECT_FALSE(exists("STRICT.ICO"));

    // An RCS icon source keeps no drive letter either.
    const ProcessResult rcs = tambex({"--convert", "--format", "rcs", "--output", "OUT.ICN", desk});
    EXPECT_EQ(rcs.status, 0) << rcs.err;
    EXPECT_NE(rcs.err.find("warning: its format cannot keep the drive letters"), std::string::npos) << rcs.err;

    const ProcessResult same = tambex({"--convert", "--strict", "--output", "SAME.ICO", ico});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.err.find("cannot keep"), std::string::npos) << same.err;
    EXPECT_TRUE(exists("SAME.ICO"));
}

// Writing over an input ICO file whose images had more than two colours, or
// of which images were left out, destroys them: a warning (exit 0, written),
// or with --strict an error (exit 1, the file as it was). Another output
// leaves the input as it was and says nothing of it.
TEST_F(BatchTest, ConvertOverAnInputHoldingMoreWarnsAndStrictRefusesIt) {
    const struct {
        std::vector<int> sizes, bits;
        const char* lost;
    } cases[] = {
        {{32, 16}, {32, 1}, "from loses the colour of its images"},
        {{32, 24}, {1, 1}, "from loses 1 image TAMBEX could not read"},
        {{24, 24, 32}, {1, 1, 32}, "from loses the colour of its images and 2 images TAMBEX could not read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lost);
        const std::vector<uint8_t> ico = icofiles::ico_of(c.sizes, c.bits);
        std::ofstream(path("IN.ICO"), std::ios::binary)
            .write(reinterpret_cast<const char*>(ico.data()), std::streamsize(ico.size()));
        const Bytes before = read_bytes(path("IN.ICO"));
        const ProcessResult strict = tambex({"--convert", "--strict", "--output", "IN.ICO", "IN.ICO"});
        EXPECT_EQ(strict.status, 1);
        EXPECT_NE(strict.err.find(std::string("not written (--strict): replacing the input it was read ") + c.lost),
                  std::string::npos)
            << strict.err;
        EXPECT_EQ(read_bytes(path("IN.ICO")), before);

        const ProcessResult other = tambex({"--convert", "--strict", "--output", "OTHER.ICO", "IN.ICO"});
        EXPECT_EQ(other.status, 0) << other.err;
        EXPECT_EQ(other.err.find("replacing"), std::string::npos) << other.err;

        const ProcessResult warned = tambex({"--convert", "--output", "IN.ICO", "IN.ICO"});
        EXPECT_EQ(warned.status, 0) << warned.err;
        EXPECT_NE(warned.err.find(std::string("warning: replacing the input it was read ") + c.lost), std::string::npos)
            << warned.err;
        EXPECT_NE(read_bytes(path("IN.ICO")), before);
    }
}
