// The resource compiler refuses faulty sources with the line of the fault and
// leaves no output file behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gem/gem.h"
#include "tests/support/rsc_files.h"

namespace {

struct Outcome {
    int status;
    std::string errors;
    bool wrote;
};

// Runs the real compiler on the source and gathers its exit status and error text. The names in
// the temporary folder are fixed, so each call overwrites the files of the one before, and a good
// result stays in bad.rsc for the caller to read.
Outcome compile(const std::string& source) {
    const std::string dir = ::testing::TempDir();
    const std::string in = dir + "/bad.rsd", out = dir + "/bad.rsc", err = dir + "/bad.err";
    // Without this, the output of an earlier good compile would count as written by this run.
    std::filesystem::remove(out);
    std::ofstream(in) << source;
    const std::string cmd =
        std::string("\"") + TAMBEX_BIN_DIR + "/rcomp\" \"" + in + "\" \"" + out + "\" 2>\"" + err + "\"";
    // The braces fix the order: the compiler runs first, then exists looks for the output.
    Outcome r{std::system(cmd.c_str()), "", std::filesystem::exists(out)};
    std::ifstream e(err);
    std::stringstream ss;
    ss << e.rdbuf();
    r.errors = ss.str();
    return r;
}

// Shared by the two tests of good input. The field's text is a lone @ against a template of four
// slots and is accepted, while the two letters "ab" in the fault cases are not.
const char* kGood =
    "tree 0 T\n"
    "  0 ROOT BOX 0 0 20 5 thick=2\n"
    "    1 FIELD FTEXT 1 1 18 1 flags=EDITABLE text=\"@\" tmpl=\"Name: ____\" valid=\"X\"\n"
    "    2 OK BUTTON 1 3 8 1 flags=SELECTABLE|EXIT text=\"OK\"\n"
    "end\n"
    "alert 0 A \"[1][Hello][ OK ]\"\n";

TEST(Rcomp, GoodSourceCompiles) {
    Outcome r = compile(kGood);
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(r.wrote);
}

// The header names each tree's number of objects beside its names.
TEST(Rcomp, TheHeaderGivesEachTreesObjectCount) {
    const std::string dir = ::testing::TempDir();
    std::ofstream(dir + "/count.rsd") << kGood;
    // Built by hand because compile() passes no --header; the header's path comes before the
    // source and the output.
    const std::string cmd = std::string("\"") + TAMBEX_BIN_DIR + "/rcomp\" --header \"" + dir + "/count.h\" \"" + dir +
                            "/count.rsd\" \"" + dir + "/count.rsc\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream h(dir + "/count.h");
    std::stringstream ss;
    ss << h.rdbuf();
    // The highest index is 2 and the root counts too, so T_COUNT is 3. Searching for both lines as
    // one string also checks that the count directly follows the last name.
    EXPECT_NE(ss.str().find("constexpr int16_t OK = 2;\nconstexpr int16_t T_COUNT = 3;\n"), std::string::npos)
        << ss.str();
}

TEST(Rcomp, FaultsAreReportedWithTheirLine) {
    const struct {
        std::string source;
        const char* where;  // "bad.rsd:N:"
        const char* says;
    } cases[] = {
        {"tree 1 T\n", "bad.rsd:1:", "out of order"},
        {"tree 0 T\n  0 R BOX 0 0 2 2\n    2 X BOX 0 0 1 1\nend\n", "bad.rsd:3:", "has no object 1"},
        {"tree 0 T\n  1 R BOX 0 0 2 2\nend\n", "bad.rsd:2:", "out of order"},
        {"tree 0 T\n  0 R BOX 0 0 2 2\n    1 X BOX 0 0 1 1\n    1 Y BOX 0 0 1 1\nend\n", "bad.rsd:4:", "given twice"},
        {"tree 0 T\n  0 R BOX 0 0 2 2\n  1 X WIDGET 0 0 1 1\nend\n", "bad.rsd:3:", "unknown object type"},
        {"tree 0 T\n  0 R BOX 0 0 2 2\n    1 X BOX 0 0 300 1\nend\n", "bad.rsd:3:", "0..255"},
        {"tree 0 T\n  0 R BOX 0 0 2 2\n    1 X BOX 0 0 1+200 1\nend\n", "bad.rsd:3:", "-128..127"},
        {"tree 0 T\n  0 R BOX 0 0 2 2\n  1 X BOX 0 0 1 1\nend\n", "bad.rsd:3:", "one root"},
        {"tree 0 T\n  0 R BOX 0 0 2 2 flags=BOUNCY\nend\n", "bad.rsd:2:", "unknown flag"},
        {"tree 0 T\n  0 R BOX 0 0 2 2\n    1 F FTEXT 0 0 1 1 flags=EDITABLE text=\"ab\" tmpl=\"____\"\nend\n",
         "bad.rsd:3:", "fills its 4 slots"},
        {"tree 0 T\n  0 R BOX 0 0 2 2\n    1 I ICON 0 0 1 1 icon=NOPE\nend\n", "bad.rsd:3:", "icon=NAME"},
        {"string 0 S \"unterminated\n", "bad.rsd:1:", "closing quote"},
        {"alert 0 A \"[1][a|b|c|d|e|f][ OK ]\"\n", "bad.rsd:1:", "1 to 5 lines"},
        {"alert 0 A \"[1][Fine][One|Two|Three|Four]\"\n", "bad.rsd:1:", "1 to 3 buttons"},
        {"image P 16 2\n  XXXX\nend\n", "bad.rsd:2:", "width is 16"},
        {"image P 16 2\n  XXXXXXXXXXXXXXXX\nend\n", "bad.rsd:3:", "height is 2"},
        {"tree 0 T\n  0 R BOX 0 0 2 2\n", "bad.rsd:2:", "without its 'end'"},
    };
    for (const auto& c : cases) {
        Outcome r = compile(c.source);
        EXPECT_NE(r.status, 0) << c.source;
        EXPECT_FALSE(r.wrote) << c.source;
        EXPECT_NE(r.errors.find(c.where), std::string::npos) << c.source << "\n" << r.errors;
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << c.source << "\n" << r.errors;
    }
}

// An object added to a box after the rest of the tree keeps its index, is a
// child of that box and stands among its siblings where the source lists it.
TEST(Rcomp, AnObjectListedAmongItsSiblingsKeepsALaterIndex) {
    // LATE has index 4 but is listed before ITEM, index 2, so the order of the links and the order
    // of the indexes differ inside BOXA.
    const std::string source =
        "tree 0 T\n"
        "  0 ROOT IBOX 0 0 20 5\n"
        "    1 BOXA BOX 0 0 10 5\n"
        "      4 LATE STRING 0 0 10 1 text=\"late\"\n"
        "      2 ITEM STRING 0 1 10 1 text=\"item\"\n"
        "    3 BOXB BOX 10 0 10 5\n"
        "end\n";
    Outcome r = compile(source);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<uint8_t> b = rsctest::file_bytes(::testing::TempDir() + "/bad.rsc");
    // The header is 36 bytes long and must be there before its words are read.
    ASSERT_GE(b.size(), 36u);
    ASSERT_EQ(rsctest::rd16(b, rsctest::H_NOBS), 5);
    const size_t objects = rsctest::rd16(b, rsctest::H_OBJECT);
    // Reads word w of an object's 24-byte record: the head of object 4 is at objects + 96 + 2. The
    // value is signed because a link can be -1 for none.
    auto word = [&](int obj, int w) { return int16_t(rsctest::rd16(b, objects + 24 * size_t(obj) + 2 * size_t(w))); };
    enum { NEXT, HEAD, TAIL, TYPE, FLAGS };
    EXPECT_EQ(word(0, HEAD), 1);
    EXPECT_EQ(word(0, TAIL), 3);
    EXPECT_EQ(word(1, HEAD), 4) << "listed first in its box";
    // The children of BOXA form the chain 4, 2 and back to 1, following the source and not the
    // indexes.
    EXPECT_EQ(word(4, NEXT), 2);
    EXPECT_EQ(word(2, NEXT), 1) << "the last child leads back to its parent";
    EXPECT_EQ(word(1, TAIL), 2);
    EXPECT_EQ(word(1, NEXT), 3);
    EXPECT_EQ(word(4, TYPE), G_STRING);
    // LASTOB goes with the last record of the table, although object 4 comes first in its box. The
    // mask leaves other flags out of the comparison.
    EXPECT_EQ(word(4, FLAGS) & LASTOB, LASTOB) << "the highest index ends the tree";
    EXPECT_EQ(word(3, FLAGS) & LASTOB, 0);
}

}  // namespace
