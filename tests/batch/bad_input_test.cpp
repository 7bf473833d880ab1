// Bad input and bad usage: a clear message naming the file, the right exit
// status, the other files still done, and nothing half-written.
#include <sys/stat.h>

#include <fstream>

#include "tests/support/batch_fixture.h"

namespace {

// The stream is a temporary, so the file is flushed and closed when the statement ends, before any
// program run can read it.
void write_text(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The program left no temporary file in the folder.
void expect_no_leftovers(const std::vector<std::string>& names) {
    for (const std::string& n : names) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
}

}  // namespace

// Names are given relative to the test's folder and must come back in the message just as they
// were typed, followed by the reason.
TEST_F(BatchTest, BadInputsAreNamedAndTheRestIsStillDone) {
    REQUIRE_SAMPLES();
    const std::string good = loadable_samples("ico").at(0);
    std::filesystem::create_directory(path("folder"));
    write_text(path("text.ico"), "just some text, no icons at all\n");
    struct Case {
        const char* what;
        std::string input;
        const char* message;
    };
    const Case cases[] = {
        {"a missing file", "missing.ico", "No such file or directory"},
        {"a directory", "folder", "is a directory"},
        // Opens, but every read fails: a file that cannot be read even by root.
        {"an unreadable file", "/proc/self/mem", "could not be read"},
        {"a file that holds no icons", "text.ico", "not an icon file TAMBEX can read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bad input comes first, so a listing of the good one shows that the failure did not
        // end the run; the status still tells of it.
        const ProcessResult r = tambex({"--list", c.input, good});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("tambex: " + c.input + ": " + c.message), std::string::npos) << r.err;
        // The good file is still listed.
        EXPECT_NE(r.out.find(good + ": ico, "), std::string::npos) << r.out;
    }
    // Root may read a file whatever its mode bits say, so the refusal can only be provoked as
    // another user.
    if (::geteuid() != 0) {
        write_text(path("locked.ico"), "x");
        ::chmod(path("locked.ico").c_str(), 0);
        const ProcessResult r = tambex({"--list", "locked.ico"});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("tambex: locked.ico: Permission denied"), std::string::npos) << r.err;
    }
}

// A collection short of an input is not what was asked for: nothing is
// written, and a file already there stays as it was.
TEST_F(BatchTest, ACollectionWithAFailedInputIsNotWritten) {
    // The good input stands before the missing one: even with icons already read, the later
    // failure must keep the output from being replaced. Both the input at fault and the output
    // given up are named.
    REQUIRE_SAMPLES();
    const std::string good = loadable_samples("ico").at(0);
    write_text(path("old.ico"), "the old contents");
    const ProcessResult r = tambex({"--convert", "--output", "old.ico", good, "missing.ico"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("tambex: missing.ico: No such file or directory"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("tambex: old.ico: not written"), std::string::npos) << r.err;
    std::ifstream in(path("old.ico"));
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "the old contents");

    // A collection the format cannot hold: the writer's refusal, nothing written.
    const ProcessResult refused = tambex({"--convert", "--output", "new.icn", good});
    // No --format is given, so the name's ending chooses the desktop format. That format takes
    // exactly 72 icons, and the refusal comes from the count rather than from a failed read.
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("new.icn: writing the desktop format"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("new.icn: not written: the desktop format needs exactly 72 icons"), std::string::npos)
        << refused.err;
    EXPECT_FALSE(exists("new.icn"));
    // The target's absence alone would not show a temporary file left beside it, so the whole
    // folder is searched.
    expect_no_leftovers(all_names_in(dir));
}

TEST_F(BatchTest, PicturesThatAreNoIconsAreRefused) {
    REQUIRE_SAMPLES();
    std::filesystem::create_directory(path("png"));
    // The export supplies a picture known to be readable, which later serves both as the good
    // input and as the material for the damaged one.
    ASSERT_EQ(tambex({"--export-png", "--output", "png", loadable_samples("ico").at(0)}).status, 0);
    const std::string real = files_in(path("png")).at(0);
    Bytes png = read_bytes(real);
    // A damaged picture: its pixel data cut off half way.
    png.resize(png.size() / 2);
    FILE* f = std::fopen(path("cut.png").c_str(), "wb");
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
    write_text(path("text.png"), "not a picture\n");
    // A 65 x 10 picture is too wide for an icon.
    const ProcessResult wide = run_process({"/bin/sh", "-c",
                                            "for p in python3 /usr/bin/python3; do $p -c \"from PIL import Image; "
                                            "Image.new('RGBA', (65, 10)).save('wide.png')\" "
                                            "2>/dev/null && exit 0; done; exit 1"},
                                           dir);

    struct Case {
        std::string input;
        const char* message;
    };
    // A vector, because the last case depends on the machine: making the wide picture needs Python
    // with its PIL module. Where neither interpreter can do it the shell ends with 1 and that case
    // is left out instead of failing the test.
    std::vector<Case> cases = {
        {"text.png", "not a PNG file"}, {"cut.png", "damaged PNG"}, {"missing.png", "No such file"}};
    if (wide.status == 0) cases.push_back({"wide.png", "is 65 x 10 pixels; an icon is at most 64 x 48"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // The readable picture goes first, so each refusal happens with one icon already accepted,
        // and still no output may appear.
        const ProcessResult r = tambex({"--import-png", "--output", "out.ico", real, c.input});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("tambex: " + c.input + ": " + c.message), std::string::npos) << r.err;
        EXPECT_FALSE(exists("out.ico"));
    }
    expect_no_leftovers(all_names_in(dir));
}

// The export is given a folder and the conversion a file inside one, so the two messages differ:
// one names the folder itself, the other the file whose folder is absent.
TEST_F(BatchTest, AMissingOutputFolderIsSaidAndNothingIsWritten) {
    REQUIRE_SAMPLES();
    const std::string good = loadable_samples("ico").at(0);
    const ProcessResult exported = tambex({"--export-png", "--output", "nowhere", good});
    EXPECT_EQ(exported.status, 1);
    EXPECT_NE(exported.err.find("tambex: nowhere: is not an existing folder"), std::string::npos) << exported.err;
    const ProcessResult converted = tambex({"--convert", "--output", "nowhere/x.ico", good});
    EXPECT_EQ(converted.status, 1);
    EXPECT_NE(converted.err.find("tambex: nowhere/x.ico: not written: its folder does not exist"), std::string::npos)
        << converted.err;
    // The input lies outside the test's folder, so an empty listing also shows that the program
    // did not create the missing folder itself.
    EXPECT_EQ(all_names_in(dir), std::vector<std::string>{});
}

// None of the named inputs exists here, yet the status is 2 and not the 1 of a failed file: the
// arguments are judged before an input is opened.
TEST_F(BatchTest, BadUsageEndsWithStatusTwoBeforeAnyWork) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The scale is tried just outside both ends of its range, 0 and 33 for 1 to 32. Options that
    // are valid by themselves are also refused beside a command that has no use for them, and the
    // last case ends where a value should follow.
    const Case cases[] = {
        {{"--frobnicate", "a.ico"}, "unknown option --frobnicate"},
        {{"--output", "x.ico", "a.ico"}, "no command given"},
        {{"--list", "--convert", "a.ico"}, "one command at a time"},
        {{"--convert", "a.ico"}, "--convert needs --output FILE"},
        {{"--import-png", "a.png"}, "--import-png needs --output FILE"},
        {{"--export-png", "a.ico"}, "--export-png needs --output DIR"},
        {{"--list"}, "no input files"},
        {{"--list", "--output", "x", "a.ico"}, "--list takes no --output"},
        {{"--convert", "--output", "x.ico", "--format", "gif", "a.ico"}, "unknown format 'gif'"},
        {{"--convert", "--output", "x.png", "a.ico"}, "x.png: no format for this name"},
        {{"--export-png", "--output", ".", "--scale", "0", "a.ico"}, "--scale needs a whole number from 1 to 32"},
        {{"--export-png", "--output", ".", "--scale", "33", "a.ico"}, "--scale needs a whole number"},
        {{"--list", "--scale", "2", "a.ico"}, "--scale goes with --export-png and --import-png only"},
        {{"--convert", "--output", "x.ico", "--scale", "2", "a.ico"},
         "--scale goes with --export-png and --import-png only"},
        {{"--list", "--format", "ico", "a.ico"}, "--format goes with --convert and --import-png only"},
        {{"--convert", "a.ico", "--output"}, "--output needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.message);
        const ProcessResult r = tambex(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(std::string("tambex: ") + c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Try 'tambex --help'"), std::string::npos) << r.err;
        // Complaints belong on standard error alone, so that a script reading the output never
        // takes one for a listing.
        EXPECT_EQ(r.out, "");
    }
    // Checked once after all the cases, since they share the folder; some of them name it as their
    // output with a dot.
    EXPECT_EQ(all_names_in(dir), std::vector<std::string>{});
}

// An ICO directory gives each side in one byte: an icon wider than 256
// pixels is refused for ICO, said, and nothing is written; one of 256 goes in.
TEST_F(BatchTest, IconsLargerThanIcoHoldsAreRefusedForIco) {
    // 272 is 17 x 16, the first multiple of 16 above 256, so the icon is one the program can hold
    // and only the ICO format refuses it.
    const int16_t doc = new_doc();
    ASSERT_GE(doc, 0);
    ASSERT_EQ(add_icon(doc, icon_of(272, 16, 5, "Wide")), 0);
    write_file(write_rcs_icons, doc, "wide.icn");
    const ProcessResult r = tambex({"--convert", "--output", "wide.ico", "wide.icn"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("tambex: wide.ico: not written: an ICO file holds icons of at most 256 x 256 pixels"),
              std::string::npos)
        << r.err;
    // Only the input remains: neither the refused file nor a temporary one.
    EXPECT_EQ(all_names_in(dir), std::vector<std::string>{"wide.icn"});

    // The first document is released before the next is built, so the second file holds just the
    // icon that fits.
    free_all_docs();
    const int16_t fits = new_doc();
    ASSERT_EQ(add_icon(fits, icon_of(256, 16, 5, "Wide")), 0);
    write_file(write_rcs_icons, fits, "fits.icn");
    const ProcessResult ok = tambex({"--convert", "--output", "fits.ico", "fits.icn"});
    EXPECT_EQ(ok.status, 0) << ok.err;
    // Listing the result reads the size back from the file. ICO stores a side of 256 as 0 in its
    // one byte, so a reader taking that byte literally would not report 256 x 16.
    const ProcessResult list = tambex({"--list", "fits.ico"});
    EXPECT_NE(list.out.find("256 x 16"), std::string::npos) << list.out;
}
