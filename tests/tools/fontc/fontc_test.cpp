// The font compiler refuses faulty font sources with the line of the fault
// and leaves no output file behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The status is the raw result of std::system, so the tests only ask whether it is zero.
struct Outcome {
    int status;
    std::string errors, output;
    bool wrote;
};

Outcome compile(const std::string& source) {
    const std::string dir = ::testing::TempDir();
    const std::string in = dir + "/bad.font", out = dir + "/bad_font.cpp", err = dir + "/bad_font.err";
    // An older output is planted on purpose: after a refused source, wrote is false only if the
    // compiler removed this file too.
    std::ofstream(out) << "left from before";
    std::ofstream(in) << source;
    const std::string cmd =
        std::string("\"") + TAMBEX_BIN_DIR + "/fontc\" --name kFont \"" + in + "\" \"" + out + "\" 2>\"" + err + "\"";
    // Braced initialisers run from left to right, so the compiler has finished before exists looks
    // for its output. With parentheses that order would not be certain.
    Outcome r{std::system(cmd.c_str()), "", "", std::filesystem::exists(out)};
    std::stringstream e, o;
    e << std::ifstream(err).rdbuf();
    r.errors = e.str();
    if (r.wrote) o << std::ifstream(out).rdbuf();
    r.output = o.str();
    return r;
}

const std::string kCell = "width 3\nheight 2\nascent 1\n";

TEST(Fontc, GoodSourceGivesEachRowAsBitsFromTheLeft) {
    const Outcome r = compile("# a comment\n" + kCell + "\nchar 41 capital a\n#.#\n.#.\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.output.find("const Font kFont = {3, 2, 1, {"), std::string::npos) << r.output;
    // The leftmost pixel is the top bit of a 16-bit word: #.# is 101 and gives 0xA000, .#. is 010
    // and gives 0x4000.
    EXPECT_NE(r.output.find("{0xA000, 0x4000},  // 41 capital a"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("{},  // 42"), std::string::npos) << "codes without a block are blank";
}

TEST(Fontc, FaultsAreReportedWithTheirLine) {
    const struct {
        std::string source;
        const char* where;  // "bad.font:N:"
        const char* says;
    } cases[] = {
        {"char 41 a\n", "bad.font:1:", "come before the first character"},
        {"width 17\n", "bad.font:1:", "1 to 16"},
        {"width 3 4\n", "bad.font:1:", "one number"},
        {"width 3\nheight 2\nascent 3\nchar 41 a\n", "bad.font:4:", "larger than the height"},
        {kCell + "char 4G a\n", "bad.font:4:", "two hex digits"},
        {kCell + "char 141 a\n", "bad.font:4:", "two hex digits"},
        {kCell + "char 41 a\n###\n###\nchar 41 a\n", "bad.font:7:", "given twice"},
        {kCell + "char 41 a\n####\n", "bad.font:5:", "3 characters"},
        {kCell + "char 41 a\n#x#\n", "bad.font:5:", "only '#' and '.'"},
        {kCell + "char 41 a\n###\n", "bad.font:5:", "ends inside character 41"},
        {kCell + "glyph 41\n", "bad.font:4:", "neither a setting nor a character"},
        {kCell + "char 41 a\n###\n###\nwidth 4\n", "bad.font:7:", "come before the first character"},
        {kCell, "bad.font:3:", "no character"},
    };
    for (const auto& c : cases) {
        const Outcome r = compile(c.source);
        EXPECT_NE(r.status, 0) << c.source;
        EXPECT_FALSE(r.wrote) << c.source;
        EXPECT_NE(r.errors.find(c.where), std::string::npos) << c.source << "\n" << r.errors;
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << c.source << "\n" << r.errors;
    }
}

}  // namespace
