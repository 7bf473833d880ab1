// fontc: compiles a bitmap font's text source (gem/vdi/fonts/*.font) into the
// C++ table the VDI draws from.
//   fontc --name kSmallFont source.font output.cpp
// The source gives the cell (width, height, ascent), then for each character
// a line "char XX name" followed by one line of '#' and '.' for each row.
// Errors are printed as file:line: message; the exit status is then 1 and no
// output file is left behind.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A glyph row is one uint16_t, so a wider cell would shift pixels out of the word. The same bound
// sizes the array of rows, and read_setting holds all three settings to it.
constexpr int MAX_CELL = 16;  // what the VDI's glyph rows hold

// The given flag tells a character the source defined from one it left out. It makes read_char
// refuse a second definition and write_table leave the entry empty.
struct Glyph {
    bool given = false;
    std::string name;
    std::array<uint16_t, MAX_CELL> rows{};
};

// Width and height of 0 and an ascent of -1 mean "not set yet", which read_char tests before it
// takes a character. The ascent needs -1 because 0 is a legal value for it.
struct FontSource {
    int width = 0, height = 0, ascent = -1;
    std::array<Glyph, 256> glyphs;
};

// Works in two modes, held in read's variable code: at -1 a line is a setting, a comment or a
// "char" line, otherwise it is a row of that character. Reading stops at the first error.
class Reader {
public:
    Reader(const std::string& file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

    bool read(std::istream& in, FontSource& f) {
        std::string line;
        int code = -1, row = 0;
        while (std::getline(in, line)) {
            ++line_no_;
            // The file is opened in binary mode, so a CRLF line still has its '\r' here, and a row
            // would count as one character too wide.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // This must come before the comment test below: a row may begin with '#', which starts
            // a comment everywhere else.
            if (code >= 0) {
                if (!read_row(line, f, f.glyphs[size_t(code)], row)) return false;
                // With a height of 8, the eighth row brings row to 8 and ends the character.
                if (++row == f.height) code = -1;
                continue;
            }
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string key;
            words >> key;
            if (key == "width" || key == "height" || key == "ascent") {
                if (!read_setting(words, key, f)) return false;
            } else if (key == "char") {
                code = read_char(words, f);
                if (code < 0) return false;
                row = 0;
            } else {
                return fail("\"" + key + "\" is neither a setting nor a character");
            }
        }
        if (code >= 0) return fail("the file ends inside character " + hex(code));
        if (glyphs_ == 0) return fail("no character was given");
        return true;
    }

private:
    bool fail(const std::string& what) {
        errors_.push_back(file_ + ":" + std::to_string(line_no_) + ": " + what);
        return false;
    }

    static std::string hex(int code) {
        char buf[12];  // room for any int in hex: a Release build checks it
        std::snprintf(buf, sizeof buf, "%02X", code);
        return buf;
    }

    bool read_setting(std::istringstream& words, const std::string& key, FontSource& f) {
        // Earlier rows were counted and measured against the old settings, so a later change would
        // leave them out of step with the cell.
        if (glyphs_ > 0) return fail("the settings come before the first character");
        int v = -1;
        std::string rest;
        if (!(words >> v) || (words >> rest)) return fail(key + " takes one number");
        if (key == "ascent" ? v < 0 || v > MAX_CELL : v < 1 || v > MAX_CELL) {
            return fail(key + " must be " + (key == "ascent" ? "0" : "1") + " to " + std::to_string(MAX_CELL));
        }
        (key == "width" ? f.width : key == "height" ? f.height : f.ascent) = v;
        return true;
    }

    int read_char(std::istringstream& words, FontSource& f) {
        if (f.width == 0 || f.height == 0 || f.ascent < 0) {
            fail("width, height and ascent come before the first character");
            return -1;
        }
        // The settings may come in any order, so the two can be compared only once all are known.
        if (f.ascent > f.height) {
            fail("the ascent is larger than the height");
            return -1;
        }
        std::string code_text;
        words >> code_text;
        size_t used = 0;
        int code = -1;
        // stoi throws when there are no digits or the number is too large; code then stays -1 and
        // the test below reports it.
        try {
            code = std::stoi(code_text, &used, 16);
        } catch (const std::exception&) {}
        // Comparing used catches half-read text: "4G" parses as 4 with used at 1.
        if (code_text.size() != 2 || used != 2 || code < 0 || code > 255) {
            fail("a character's code is two hex digits");
            return -1;
        }
        Glyph& g = f.glyphs[size_t(code)];
        if (g.given) {
            fail("character " + hex(code) + " is given twice");
            return -1;
        }
        g.given = true;
        ++glyphs_;
        // The name is the rest of the line, inner spaces included, and may be empty. It goes only
        // into the comment behind the table entry.
        std::getline(words >> std::ws, g.name);
        return code;
    }

    bool read_row(const std::string& line, const FontSource& f, Glyph& g, int row) {
        if (int(line.size()) != f.width)
            return fail("a row is " + std::to_string(f.width) + " characters of '#' and '.'");
        uint16_t bits = 0;
        for (int x = 0; x < f.width; ++x) {
            // The leftmost pixel is bit 15 whatever the width: "#......#" in a cell 8 wide gives
            // 0x8000 | 0x0100 = 0x8100.
            if (line[size_t(x)] == '#') bits = uint16_t(bits | (0x8000u >> x));
            else if (line[size_t(x)] != '.') return fail("a row holds only '#' and '.'");
        }
        g.rows[size_t(row)] = bits;
        return true;
    }

    std::string file_;
    std::vector<std::string>& errors_;
    int line_no_ = 0;
    int glyphs_ = 0;
};

std::string source_label(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The table as a definition of vdi::Font, one line for each code.
std::string write_table(const FontSource& f, const std::string& name, const std::string& label) {
    std::ostringstream out;
    out << "// Made by fontc from " << label << " at build time: change that file, not this one.\n"
        << "#include \"gem/vdi/fonts.h\"\n\nnamespace vdi {\n\n"
        << "const Font " << name << " = {" << f.width << ", " << f.height << ", " << f.ascent << ", {\n";
    // A character without a glyph still gets its pair of braces, so that each entry's position in
    // the table stays equal to its code.
    for (int c = 0; c < 256; ++c) {
        const Glyph& g = f.glyphs[size_t(c)];
        out << "    {";
        if (g.given) {
            for (int r = 0; r < f.height; ++r) {
                char buf[16];
                std::snprintf(buf, sizeof buf, "%s0x%04X", r ? ", " : "", unsigned(g.rows[size_t(r)]));
                out << buf;
            }
        }
        char code[8];
        std::snprintf(code, sizeof code, "%02X", c);
        out << "},  // " << code << (g.given ? " " + g.name : "") << "\n";
    }
    out << "}};\n\n}  // namespace vdi\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string name;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--name" && i + 1 < argc) name = argv[++i];
        else files.push_back(a);
    }
    if (files.size() != 2 || name.empty()) {
        std::cerr << "usage: fontc --name identifier source.font output.cpp\n";
        return 2;
    }
    std::ifstream in(files[0], std::ios::binary);
    if (!in) {
        std::cerr << files[0] << ": cannot be read\n";
        return 1;
    }
    FontSource font;
    std::vector<std::string> errors;
    if (!Reader(files[0], errors).read(in, font)) {
        for (const std::string& e : errors) std::cerr << e << "\n";
        // An output from an earlier run may still be there, and a build could go on with that old
        // table.
        std::remove(files[1].c_str());
        return 1;
    }
    std::ofstream out(files[1], std::ios::binary | std::ios::trunc);
    out << write_table(font, name, source_label(files[0]));
    // Closing flushes the buffer, so the test below also sees a write that fails only at this
    // point, besides a file that could not be opened.
    out.close();
    if (!out) {
        std::cerr << files[1] << ": cannot be written\n";
        std::remove(files[1].c_str());
        return 1;
    }
    return 0;
}
