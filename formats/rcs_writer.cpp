// Icon source text in the Resource Construction Set's syntax: for every icon
// a definition of its data plane and then one of its mask plane. The data
// array is named after the icon's caption and the mask array after it with a
// suffix, so that a program can #include the file. An icon whose mask is its
// data is written as the one array GEM's own tools write for it. Lines end in
// CR LF whatever the host.
#include <cstring>
#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "formats/byte_sink.h"
#include "formats/icon_planes.h"
#include "formats/icon_writers.h"

namespace {

constexpr int IDENTIFIER_CHARS = 13;
constexpr int WORDS_PER_LINE = 4;

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

// Upper-case hexadecimal with at least four digits, as "%04X" prints it.
void put_hex(ByteSink& out, uint32_t v) {
    char text[8];
    int n = 0;
    do {
        text[n++] = HEX_DIGITS[v & 15];
        v >>= 4;
    } while (v != 0 || n < 4);
    while (n > 0) out.put(uint8_t(text[--n]));
}

void put_define(ByteSink& out, const char* name, uint32_t value) {
    out.put_text("#define ");
    out.put_text(name);
    out.put_text(" 0x");
    put_hex(out, value);
    out.put_text("\r\n");
}

// How the last word of an array ends: the data-and-mask form follows every
// word with a comma and a blank, the one-array form ends at the last word.
enum class LastWord { COMMA, BARE };

// One array: the three macro lines, the declaration and the plane's words
// four to a line, separated by a comma and a blank.
void put_definition(ByteSink& out, const ICONBLK& ib, const std::string& name, const uint8_t* plane, int32_t bytes,
                    LastWord last) {
    const int32_t words = (bytes + 1) / 2;
    out.put_text("/* GEM Icon Definition: */\r\n");
    // The sizes are printed as an int would be: a negative one in full.
    put_define(out, "ICON_W", uint32_t(int32_t(ib.ib_wicon)));
    put_define(out, "ICON_H", uint32_t(int32_t(ib.ib_hicon)));
    put_define(out, "DATASIZE", uint32_t(words));
    out.put_text("UWORD ");
    out.put_text(name.c_str());
    out.put_text("[DATASIZE] =\r\n");
    for (int32_t w = 0; w < words; w += WORDS_PER_LINE) {
        // One line is made whole and handed over at once: these lines are
        // nearly all of the text.
        char line[2 + WORDS_PER_LINE * 8 + 2];
        int n = 0;
        line[n++] = w == 0 ? '{' : ' ';
        line[n++] = ' ';
        for (int32_t i = w; i < w + WORDS_PER_LINE && i < words; ++i) {
            const unsigned v = unsigned(plane[2 * i] | (plane[2 * i + 1] << 8));
            line[n++] = '0';
            line[n++] = 'x';
            for (int shift = 12; shift >= 0; shift -= 4) line[n++] = HEX_DIGITS[(v >> shift) & 15];
            if (i + 1 < words || last == LastWord::COMMA) {
                line[n++] = ',';
                line[n++] = ' ';
            }
        }
        line[n++] = '\r';
        line[n++] = '\n';
        out.put_bytes(line, size_t(n));
    }
    out.put_text("};\r\n");
}

bool valid_doc(int16_t doc) { return doc >= 0 && doc < MAX_DOCS && doc_win[doc].in_use; }

// The reader takes the word count from its column on, which leaves three hex
// digits: a plane of more words (256 x 256 pixels has 4096) would be written
// and never read back.
constexpr int32_t RCS_MOST_WORDS = 0xFFF;

bool is_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// The words C keeps for itself, which no array may be called.
constexpr const char* C_KEYWORDS[] = {
    "asm",     "auto",     "bool",   "break",    "case",   "char",    "const",    "constexpr", "continue",
    "default", "do",       "double", "else",     "enum",   "extern",  "false",    "float",     "for",
    "goto",    "if",       "inline", "int",      "long",   "nullptr", "register", "restrict",  "return",
    "short",   "signed",   "sizeof", "static",   "struct", "switch",  "true",     "typedef",   "typeof",
    "union",   "unsigned", "void",   "volatile", "while",  "alignas", "alignof"};

bool taken(const std::vector<std::string>& used, const std::string& name) {
    for (const char* k : C_KEYWORDS)
        if (name == k) return true;
    for (const std::string& u : used)
        if (u == name) return true;
    return false;
}

// The data array's name: the caption's identifier, with a number behind it
// when an earlier icon of the file already has that name or it is a word of
// C, so that every array of the file is declared once.
std::string array_name(const char* caption, std::vector<std::string>& used) {
    const std::string base = rcs_identifier(caption);
    std::string name = base;
    for (int k = 2; taken(used, name); ++k) name = base + std::to_string(k);
    used.push_back(name);
    return name;
}

// What the mask array's name adds to the data array's. An identifier has no
// underscore, so no data array can be called so.
constexpr char MASK_SUFFIX[] = "_mask";

}  // namespace

FileFault rcs_refusal(int16_t doc) {
    if (!valid_doc(doc)) return FILE_FAILED;
    const DOCWIN& d = doc_win[doc];
    for (int i = 0; i < d.icon_count; ++i)
        if (doc_plane_bytes(d.icons[i].ib_wicon, d.icons[i].ib_hicon) / 2 > RCS_MOST_WORDS) return FILE_RCS_LARGE;
    return FILE_OK;
}

const char* rcs_identifier(const char* caption) {
    static char name[IDENTIFIER_CHARS + 1];
    int kept = 0;
    for (const char* p = caption; p != nullptr && *p != '\0' && kept < IDENTIFIER_CHARS; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (is_letter(c)) name[kept++] = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        else if (is_digit(c) && kept > 0) name[kept++] = char(c);
    }
    if (kept == 0) {
        std::memcpy(name, "icon", 5);
        return name;
    }
    name[kept] = '\0';
    return name;
}

FileFault write_rcs_definitions(int16_t doc, FILE* f) {
    if (!valid_doc(doc)) return FILE_FAILED;
    DOCWIN& d = doc_win[doc];
    // Planes and captions must be the store's own, whole, before anything is written.
    for (int i = 0; i < d.icon_count; ++i)
        if (stored_plane_bytes(d, i) < 0 || stored_caption_length(d, i) < 0) return FILE_FAILED;
    if (const FileFault large = rcs_refusal(doc); large != FILE_OK) return large;

    ByteSink out(f);
    std::vector<std::string> used;
    for (int i = 0; i < d.icon_count; ++i) {
        const int32_t bytes = stored_plane_bytes(d, i);
        const ICONBLK& ib = d.icons[i];
        const std::string name = array_name(ib.ib_ptext, used);
        const StandardFormIcon icon(d, i);
        // The reader takes the array after the first as its mask: the first
        // icon of several keeps both arrays, or it would take the next icon's.
        const bool one_array =
            std::memcmp(icon.data(), icon.mask(), size_t(bytes)) == 0 && (i > 0 || d.icon_count == 1);
        if (one_array) {
            put_definition(out, ib, name, icon.data(), bytes, LastWord::BARE);
            continue;
        }
        put_definition(out, ib, name, icon.data(), bytes, LastWord::COMMA);
        put_definition(out, ib, name + MASK_SUFFIX, icon.mask(), bytes, LastWord::COMMA);
    }
    return out.finish() ? FILE_OK : FILE_FAILED;
}

FileFault write_rcs_icons(int16_t doc, FILE* f) {
    if (!valid_doc(doc)) return FILE_FAILED;
    // Refused before the question of several icons, whose answer would not help.
    if (const FileFault large = rcs_refusal(doc); large != FILE_OK) return large;
    // The reader takes only the first icon back: whoever saves decides
    // whether to go on, before anything is written.
    if (doc_win[doc].icon_count > 1) return FILE_RCS_SEVERAL;
    return write_rcs_definitions(doc, f);
}
