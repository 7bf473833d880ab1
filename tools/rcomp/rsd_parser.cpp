/*
 * Reads resource source text line by line into a Source. run splits each line into tokens and
 * passes them to the method for the current state: top_line takes one-line entries and opens
 * blocks, while tree_line and picture_line fill the open block until its "end". A bad line is
 * reported and reading goes on, so one run can show several errors. finish_tree puts a tree's
 * objects into index order, and check_all comes last because an object may name an icon or image
 * defined further down. The Source is fit for write_rsc only when parse_source returns true.
 */
#include "tools/rcomp/rsd_parser.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "tools/rcomp/rsd_tokens.h"

namespace rcomp {

// Null means the name is unknown. check_all reports that for ICON objects, which is what lets
// write_rsc use the result without a test. The pointer goes into src.icon_defs and holds until
// that vector changes.
const IconDef* find_icon(const Source& src, const std::string& name) {
    for (const IconDef& d : src.icon_defs)
        if (d.name == name) return &d;
    return nullptr;
}

// The same contract as find_icon: check_all covers IMAGE objects and free images before the writer
// looks them up.
const ImageDef* find_image(const Source& src, const std::string& name) {
    for (const ImageDef& d : src.image_defs)
        if (d.name == name) return &d;
    return nullptr;
}

namespace {

// GEM object types, flags, states and colours by their published names.
const std::map<std::string, uint16_t> kTypes = {
    {"BOX", 20},    {"TEXT", 21},    {"BOXTEXT", 22}, {"IMAGE", 23}, {"USERDEF", 24},  {"PROGDEF", 24}, {"IBOX", 25},
    {"BUTTON", 26}, {"BOXCHAR", 27}, {"STRING", 28},  {"FTEXT", 29}, {"FBOXTEXT", 30}, {"ICON", 31},    {"TITLE", 32}};
// LASTOB (0x20) has no name here, because write_rsc sets it on the last object of each tree and
// check_all refuses it when it is given as a number.
const std::map<std::string, uint16_t> kFlags = {{"NONE", 0},         {"SELECTABLE", 0x1}, {"DEFAULT", 0x2},
                                                {"EXIT", 0x4},       {"EDITABLE", 0x8},   {"RBUTTON", 0x10},
                                                {"TOUCHEXIT", 0x40}, {"HIDETREE", 0x80},  {"INDIRECT", 0x100}};
const std::map<std::string, uint16_t> kStates = {{"NORMAL", 0},     {"SELECTED", 0x1}, {"CROSSED", 0x2},
                                                 {"CHECKED", 0x4},  {"DISABLED", 0x8}, {"OUTLINED", 0x10},
                                                 {"SHADOWED", 0x20}};
// Names are stored in capitals because the lookups pass the source's text through upper; "red" and
// "RED" are the same. The values fit the four bits a colour has in the packed words.
const std::map<std::string, long> kColours = {{"WHITE", 0},  {"BLACK", 1},  {"RED", 2},      {"GREEN", 3},
                                              {"BLUE", 4},   {"CYAN", 5},   {"YELLOW", 6},   {"MAGENTA", 7},
                                              {"LWHITE", 8}, {"LBLACK", 9}, {"LRED", 10},    {"LGREEN", 11},
                                              {"LBLUE", 12}, {"LCYAN", 13}, {"LYELLOW", 14}, {"LMAGENTA", 15}};
const std::map<std::string, long> kFonts = {{"IBM", 3}, {"SMALL", 5}};
const std::map<std::string, long> kJust = {{"LEFT", 0}, {"RIGHT", 1}, {"CENTRE", 2}, {"CENTER", 2}};

// Object links are signed words; a tree far beyond any real one is refused.
constexpr int MAX_TREE_OBJECTS = 2048;

// Selects the fields of ObjectDef that reach the file: value for Box, str for String, ted for Ted,
// ref for Image and Icon. A User object's ob_spec is written as 0.
enum class Kind { Box, String, Ted, Image, Icon, User };

// Takes the low byte of the type only. With an extended type left in the high byte, no case would
// match and the object would pass for User.
Kind kind_of(uint16_t type) {
    switch (type) {
    case 20:
    case 25:
    case 27: return Kind::Box;
    case 26:
    case 28:
    case 32: return Kind::String;
    case 21:
    case 22:
    case 29:
    case 30: return Kind::Ted;
    case 23: return Kind::Image;
    case 31: return Kind::Icon;
    default: return Kind::User;
    }
}

// Names end up as C++ constants in the names header, so they keep to letters, digits and '_' with
// no digit in front. The casts are needed because isalpha and isalnum are undefined for negative
// char values.
bool is_name(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

std::string upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The block being filled is the last element of its vector, so trees.back() and icon_defs.back()
// are the current tree and icon.
class Parser {
public:
    Parser(const std::string& file, Source& out, std::vector<std::string>& errors)
        : file_(file), src_(out), errors_(errors) {}

    void run(const std::string& text);

private:
    // A block's opening line changes the state only when all its checks pass. After a refused one
    // the state stays Top, and the lines of that block are read as top-level lines.
    enum class State { Top, Tree, Icon, Image };

    void error(int line, const std::string& msg) { errors_.push_back(file_ + ":" + std::to_string(line) + ": " + msg); }
    void top_line(int line, const std::vector<Token>& toks);
    void tree_line(int line, int indent, const std::vector<Token>& toks);
    void picture_line(int line, const std::vector<Token>& toks);
    void finish_tree(int line);
    void finish_picture(int line);
    void check_rows(int line);
    void check_all();

    bool want_index(int line, const Token& t, size_t expected, const char* what, int& index);
    bool want_name(int line, const Token& t, std::set<std::string>& seen, const char* what);
    bool object_index(int line, const Token& t, int& index);
    bool number(int line, const Token& t, long lo, long hi, long& v, const char* what);
    bool named_number(int line, const Token& t, const std::map<std::string, long>& names, long lo, long hi, long& v,
                      const char* what);
    bool bit_set(int line, const Token& t, const std::map<std::string, uint16_t>& names, uint16_t& v, const char* what);
    bool coordinate(int line, const Token& t, uint16_t& v);
    bool picture_size(int line, const Token& w, const Token& h, Picture& p);
    bool object_attribute(int line, ObjectDef& obj, const Token& t, long cw[7]);
    bool icon_attribute(int line, IconDef& icon, const Token& t, long& fg, long& bg, long& letter);

    std::string file_;
    Source& src_;
    std::vector<std::string>& errors_;

    State state_ = State::Top;
    // Trees, strings, alerts, icons, images and free images all share this one set of names.
    std::set<std::string> top_names_;
    // Tree being read: the indentation of each open level and its object.
    std::vector<std::pair<int, int>> open_;
    // Cleared for each tree, so two trees may use the same object name here. The names header is
    // stricter, since there all names share one scope.
    std::set<std::string> object_names_;
    std::set<int> object_indices_;
    // Picture being read.
    Picture* pic_ = nullptr;
    int pic_line_ = 0;
    // Rows accepted so far for the picture pic_ points at.
    int rows_ = 0;
    int icon_part_ = 0;  // 0 before "mask", 1 mask, 2 data
};

// The number in the source is only a check, since entries are stored in the order they come. With
// two trees read, expected is 2 and no other number passes.
bool Parser::want_index(int line, const Token& t, size_t expected, const char* what, int& index) {
    auto v = parse_int(t.text);
    if (!v || t.quoted) {
        error(line, std::string(what) + " number expected, found '" + t.text + "'");
        return false;
    }
    if (*v != long(expected)) {
        error(line, std::string(what) + " " + t.text + " is out of order: the next one is " + std::to_string(expected));
        return false;
    }
    index = int(*v);
    return true;
}

// An object's index is its place in the tree. Objects are listed where they
// belong (indentation makes the parent), so one added to a menu box after the
// rest of the tree may stand among its siblings with the next free index.
bool Parser::object_index(int line, const Token& t, int& index) {
    auto v = parse_int(t.text);
    if (!v || t.quoted || !t.key.empty() || *v < 0 || *v > MAX_TREE_OBJECTS - 1) {
        error(line, "object number 0.." + std::to_string(MAX_TREE_OBJECTS - 1) + " expected, found '" + t.text + "'");
        return false;
    }
    // The root must come first because tree_line gives each later object a parent from those
    // already open.
    if (object_indices_.empty() && *v != 0) {
        error(line, "object " + t.text + " is out of order: a tree begins with its root, object 0");
        return false;
    }
    // The number counts as used from here on, even if the rest of the line is refused.
    if (!object_indices_.insert(int(*v)).second) {
        error(line, "object " + t.text + " is given twice");
        return false;
    }
    index = int(*v);
    return true;
}

bool Parser::want_name(int line, const Token& t, std::set<std::string>& seen, const char* what) {
    if (t.quoted || !t.key.empty() || !is_name(t.text)) {
        error(line, std::string(what) + " name expected, found '" + t.text + "'");
        return false;
    }
    // insert tests and records in one step, so the name stays taken even when a later check
    // refuses its line.
    if (!seen.insert(t.text).second) {
        error(line, "the name " + t.text + " is used twice");
        return false;
    }
    return true;
}

// Writes v only on success, so a caller's default survives a failure. Quotes are refused on a bare
// token but accepted after a key, as in key="5".
bool Parser::number(int line, const Token& t, long lo, long hi, long& v, const char* what) {
    auto n = parse_int(t.text);
    if (!n || (t.quoted && t.key.empty())) {
        error(line, std::string(what) + ": number expected, found '" + t.text + "'");
        return false;
    }
    if (*n < lo || *n > hi) {
        error(line, std::string(what) + " " + t.text + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
        return false;
    }
    v = *n;
    return true;
}

// Names are tried first, so fill=RED and fill=2 give the same result. The range is applied to
// plain numbers only; the values in the tables passed here already lie within it.
bool Parser::named_number(int line, const Token& t, const std::map<std::string, long>& names, long lo, long hi, long& v,
                          const char* what) {
    auto it = names.find(upper(t.text));
    if (it != names.end()) {
        v = it->second;
        return true;
    }
    return number(line, t, lo, hi, v, what);
}

// Parts are joined with OR: "SELECTABLE|EXIT" gives 0x1 | 0x4 = 0x5. A number may stand for a
// part, which also admits bits that have no name, and an empty text gives 0. After a failure v may
// hold some of the bits.
bool Parser::bit_set(int line, const Token& t, const std::map<std::string, uint16_t>& names, uint16_t& v,
                     const char* what) {
    v = 0;
    std::stringstream ss(t.text);
    std::string part;
    while (std::getline(ss, part, '|')) {
        auto it = names.find(upper(part));
        if (it != names.end()) {
            v |= it->second;
            continue;
        }
        auto n = parse_int(part);
        if (!n || *n < 0 || *n > 0xFFFF) {
            error(line, std::string("unknown ") + what + " '" + part + "'");
            return false;
        }
        v |= uint16_t(*n);
    }
    return true;
}

// "c", "c+p" or "c-p": c character cells (0..255) and p extra pixels (-128..127),
// stored as the low and high byte of the word.
bool Parser::coordinate(int line, const Token& t, uint16_t& v) {
    const std::string& s = t.text;
    // The search starts at the second character, so a sign in front stays with the cell count and
    // is not taken for the start of the pixel part.
    size_t sign = s.find_first_of("+-", 1);
    std::string cells = s.substr(0, sign);
    long pixels = 0;
    auto c = parse_int(cells);
    if (!c || t.quoted || !t.key.empty()) {
        error(line, "position or size expected (cells, cells+pixels or cells-pixels), found '" + s + "'");
        return false;
    }
    if (sign != std::string::npos) {
        auto p = parse_int(s.substr(sign + 1));
        if (!p) {
            error(line, "bad pixel extra in '" + s + "'");
            return false;
        }
        pixels = s[sign] == '-' ? -*p : *p;
    }
    if (*c < 0 || *c > 255) {
        error(line, "cell count " + cells + " is outside 0..255");
        return false;
    }
    if (pixels < -128 || pixels > 127) {
        error(line, "pixel extra in '" + s + "' is outside -128..127");
        return false;
    }
    // "10+4" becomes 0x040A and "2-3" becomes 0xFD02. The cast through uint8_t keeps a negative
    // extra from spreading ones beyond its byte.
    v = uint16_t((uint16_t(uint8_t(int8_t(pixels))) << 8) | uint16_t(*c));
    return true;
}

// Any width from 1 to 1024 passes here; that an icon's width must be a multiple of 16 is tested
// later, in write_rsc.
bool Parser::picture_size(int line, const Token& w, const Token& h, Picture& p) {
    long wv = 0, hv = 0;
    if (!number(line, w, 1, 1024, wv, "width") || !number(line, h, 1, 1024, hv, "height")) return false;
    p.width = int(wv);
    p.height = int(hv);
    p.words.clear();
    return true;
}

void Parser::run(const std::string& text) {
    std::stringstream ss(text);
    std::string raw;
    int line = 0;
    while (std::getline(ss, raw)) {
        ++line;
        int indent = 0;
        while (indent < int(raw.size()) && (raw[indent] == ' ' || raw[indent] == '\t')) {
            // The parent of an object follows from its column, and a tab has no fixed width. The
            // line is still parsed, with the spaces before the tab as its indent, so its other
            // errors show up too.
            if (raw[indent] == '\t') {
                error(line, "indent with spaces, not tabs");
                break;
            }
            ++indent;
        }
        std::vector<Token> toks;
        std::string lex_error;
        if (!tokenise(raw, toks, lex_error)) {
            error(line, lex_error);
            continue;
        }
        // The line methods read toks[0] without a test, so an empty list must not get past this
        // point.
        if (toks.empty()) continue;
        switch (state_) {
        case State::Top: top_line(line, toks); break;
        case State::Tree: tree_line(line, indent, toks); break;
        case State::Icon:
        case State::Image: picture_line(line, toks); break;
        }
    }
    if (state_ != State::Top) error(line, "the source ends inside a block without its 'end'");
    // Runs after errors as well, so that bad references are reported in the same run.
    check_all();
}

// Each branch stores its entry only after its own checks, so a refused line leaves the Source and
// the state unchanged, and the next entry is still expected to carry the same number.
void Parser::top_line(int line, const std::vector<Token>& toks) {
    const std::string& word = toks[0].text;
    if (word == "string" || word == "alert") {
        FreeString fs;
        fs.line = line;
        if (toks.size() != 4 || !toks[3].quoted) {
            error(line, word + " takes a number, a name and a quoted text");
            return;
        }
        if (!want_index(line, toks[1], src_.strings.size(), "free string", fs.index)) return;
        if (!want_name(line, toks[2], top_names_, "string")) return;
        fs.name = toks[2].text;
        fs.text = toks[3].text;
        if (word == "alert") {
            std::string why;
            // An alert is "[icon][line|line...][button|button...]" within form_alert's limits.
            size_t a = fs.text.find("]["), b = fs.text.rfind("][");
            // The size test comes first so that the fixed positions can be read. a == 2 puts the
            // first "][" right behind a one-digit icon, and b > a demands a second one, so all
            // three bracket pairs are there.
            bool ok = fs.text.size() > 6 && fs.text[0] == '[' && fs.text[2] == ']' && fs.text[1] >= '0' &&
                      fs.text[1] <= '3' && a == 2 && b > a && fs.text.back() == ']';
            if (ok) {
                // An empty text yields no parts at all, which is how an alert without lines or
                // without buttons is noticed below.
                auto parts = [](const std::string& s) {
                    std::vector<std::string> v;
                    std::stringstream p(s);
                    std::string one;
                    while (std::getline(p, one, '|')) v.push_back(one);
                    return v;
                };
                // In "[1][Hi][OK]" a is 2 and b is 6 with a size of 11: the lines are the 2
                // characters from 4 and the buttons the 2 characters from 8.
                auto lines = parts(fs.text.substr(a + 2, b - a - 2));
                auto buttons = parts(fs.text.substr(b + 2, fs.text.size() - b - 3));
                // A later failure overwrites why, so a bad alert gives a single message, that of
                // the last check it failed.
                if (lines.empty() || lines.size() > 5) why = "an alert has 1 to 5 lines";
                for (auto& l : lines)
                    if (l.size() > 40) why = "alert line longer than 40 characters: " + l;
                if (buttons.empty() || buttons.size() > 3) why = "an alert has 1 to 3 buttons";
                for (auto& bt : buttons)
                    if (bt.empty() || bt.size() > 20) why = "alert button empty or longer than 20 characters";
            } else {
                why = "an alert reads [icon 0-3][line|line...][button|button...]";
            }
            if (!why.empty()) {
                error(line, why);
                return;
            }
        }
        src_.strings.push_back(fs);
    } else if (word == "tree") {
        TreeDef t;
        t.line = line;
        if (toks.size() != 3) {
            error(line, "tree takes a number and a name");
            return;
        }
        if (!want_index(line, toks[1], src_.trees.size(), "tree", t.index)) return;
        if (!want_name(line, toks[2], top_names_, "tree")) return;
        t.name = toks[2].text;
        // The tree goes in before its objects, since tree_line and finish_tree work on
        // trees.back().
        src_.trees.push_back(t);
        open_.clear();
        object_names_.clear();
        object_indices_.clear();
        state_ = State::Tree;
    } else if (word == "icon") {
        IconDef d;
        d.line = line;
        if (toks.size() < 4) {
            error(line, "icon takes a name, a width and a height");
            return;
        }
        if (!want_name(line, toks[1], top_names_, "icon")) return;
        d.name = toks[1].text;
        if (!picture_size(line, toks[2], toks[3], d.mask)) return;
        // Mask and data have one size. No rows have been read yet, so only the dimensions are
        // copied.
        d.data = d.mask;
        long fg = 1, bg = 0, letter = 0;
        for (size_t i = 4; i < toks.size(); ++i)
            if (!icon_attribute(line, d, toks[i], fg, bg, letter)) return;
        // Foreground in bits 12 to 15, background in 8 to 11, letter in the low byte: 1, 0 and 65
        // give 0x1041. With no attributes the result is 0x1000, the default in IconDef.
        d.ib_char = uint16_t((fg << 12) | (bg << 8) | letter);
        src_.icon_defs.push_back(d);
        // Still null until the "mask" line, so that picture_line refuses rows before it instead of
        // adding them to an earlier picture.
        pic_ = nullptr;
        icon_part_ = 0;
        pic_line_ = line;
        state_ = State::Icon;
    } else if (word == "image") {
        ImageDef d;
        d.line = line;
        if (toks.size() < 4) {
            error(line, "image takes a name, a width and a height");
            return;
        }
        if (!want_name(line, toks[1], top_names_, "image")) return;
        d.name = toks[1].text;
        if (!picture_size(line, toks[2], toks[3], d.pic)) return;
        for (size_t i = 4; i < toks.size(); ++i) {
            long v = 0;
            if (toks[i].key != "colour" || !named_number(line, toks[i], kColours, 0, 15, v, "colour")) {
                error(line, "an image takes only colour=");
                return;
            }
            d.colour = int16_t(v);
        }
        src_.image_defs.push_back(d);
        // Taken after push_back, because the copy in the vector is the one to fill. The pointer
        // holds while the block is open, as image_defs grows only at the top level.
        pic_ = &src_.image_defs.back().pic;
        rows_ = 0;
        pic_line_ = line;
        state_ = State::Image;
    } else if (word == "freeimage") {
        FreeImage fi;
        fi.line = line;
        if (toks.size() != 4) {
            error(line, "freeimage takes a number, a name and an image name");
            return;
        }
        if (!want_index(line, toks[1], src_.images.size(), "free image", fi.index)) return;
        if (!want_name(line, toks[2], top_names_, "free image")) return;
        fi.name = toks[2].text;
        // The image may be defined further down, so the name is looked up only in check_all.
        fi.image = toks[3].text;
        src_.images.push_back(fi);
    } else {
        error(line, "expected string, alert, tree, icon, image or freeimage, found '" + word + "'");
    }
}

bool Parser::icon_attribute(int line, IconDef& d, const Token& t, long& fg, long& bg, long& letter) {
    long v = 0;
    const std::string& k = t.key;
    // Colours and letter go back to top_line, which packs them into ib_char once all attributes
    // are read.
    if (k == "fg") return named_number(line, t, kColours, 0, 15, fg, "fg");
    if (k == "bg") return named_number(line, t, kColours, 0, 15, bg, "bg");
    if (k == "letter") return number(line, t, 0, 255, letter, "letter");
    if (k == "text") {
        d.text = t.text;
        return true;
    }
    // The remaining keys are signed 16-bit fields with one range check in common, so the key only
    // chooses where the number goes.
    int16_t* field = k == "xchar"   ? &d.xchar
                     : k == "ychar" ? &d.ychar
                     : k == "xicon" ? &d.xicon
                     : k == "yicon" ? &d.yicon
                     : k == "xtext" ? &d.xtext
                     : k == "ytext" ? &d.ytext
                     : k == "wtext" ? &d.wtext
                     : k == "htext" ? &d.htext
                                    : nullptr;
    if (field == nullptr) {
        error(line, "unknown icon attribute '" + (k.empty() ? t.text : k) + "'");
        return false;
    }
    if (!number(line, t, -32768, 32767, v, k.c_str())) return false;
    *field = int16_t(v);
    return true;
}

// Serves icon and image blocks alike. An image has pic_ set from its opening line, so rows may
// follow at once; an icon first needs "mask" or "data".
void Parser::picture_line(int line, const std::vector<Token>& toks) {
    const std::string& word = toks[0].text;
    if (word == "end" && toks.size() == 1) {
        finish_picture(line);
        // The block closes even if its picture was found wrong, so that what follows is read as
        // top-level lines again.
        state_ = State::Top;
        return;
    }
    if (state_ == State::Icon && (word == "mask" || word == "data") && toks.size() == 1) {
        int want = word == "mask" ? 1 : 2;
        // icon_part_ runs 0, 1, 2 and only the next step is accepted, which refuses data before
        // mask, a repeated part and anything more after the data.
        if (want != icon_part_ + 1) {
            error(line, "an icon gives its mask first, then its data");
            return;
        }
        // The "data" line ends the mask, whose rows must be checked now because rows_ starts again
        // from 0 below. The rows of the data are checked at "end".
        if (icon_part_ == 1) check_rows(line);
        icon_part_ = want;
        IconDef& d = src_.icon_defs.back();
        pic_ = want == 1 ? &d.mask : &d.data;
        rows_ = 0;
        pic_line_ = line;
        return;
    }
    if (pic_ == nullptr) {
        error(line, "picture rows come after 'mask' or 'data'");
        return;
    }
    Picture& p = *pic_;
    int words = (p.width + 15) / 16;
    if (rows_ >= p.height) {
        error(line, "more rows than the height " + std::to_string(p.height));
        return;
    }
    std::vector<uint16_t> row(size_t(words), 0);
    // A picture up to 16 pixels wide has a single token in either form, so the 0x prefix tells a
    // hex row from a pixel row. Two or more tokens are read as numbers.
    if (toks.size() == 1 && toks[0].text.rfind("0x", 0) != 0) {
        // A picture row: 'X' a set pixel, '.' a clear one.
        const std::string& s = toks[0].text;
        if (int(s.size()) != p.width) {
            error(line, "row of " + std::to_string(s.size()) + " pixels, the width is " + std::to_string(p.width));
            return;
        }
        for (int x = 0; x < p.width; ++x) {
            // Pixel 17 goes into word 1 as 0x8000 >> 1 = 0x4000. Bits beyond the width stay 0.
            if (s[size_t(x)] == 'X') row[size_t(x / 16)] |= uint16_t(0x8000u >> (x % 16));
            else if (s[size_t(x)] != '.') {
                error(line, "picture rows hold only 'X' and '.'");
                return;
            }
        }
    } else {
        if (int(toks.size()) != words) {
            error(line, "a hex row holds " + std::to_string(words) + " words");
            return;
        }
        for (int i = 0; i < words; ++i) {
            long v = 0;
            if (!number(line, toks[size_t(i)], 0, 0xFFFF, v, "image word")) return;
            row[size_t(i)] = uint16_t(v);
        }
    }
    // The row is added whole and only after all its checks, so p.words holds exactly rows_ full
    // rows. A refused row is missing from the count and can bring a second message from
    // check_rows.
    p.words.insert(p.words.end(), row.begin(), row.end());
    ++rows_;
}

void Parser::finish_picture(int line) {
    // Returns early because pic_ and rows_ do not yet describe the data picture; for a complete
    // icon they do, and the mask was checked before.
    if (state_ == State::Icon && icon_part_ != 2) {
        error(line, "an icon needs both its mask and its data");
        return;
    }
    check_rows(line);
}

void Parser::check_rows(int line) {
    if (pic_ != nullptr && rows_ != pic_->height)
        error(line, "picture has " + std::to_string(rows_) + " rows, the height is " + std::to_string(pic_->height));
}

// The object is stored at the very end, once its parent is known. A refused line therefore adds
// neither an object nor an open level, and finish_tree may go on to report its number as a gap.
void Parser::tree_line(int line, int indent, const std::vector<Token>& toks) {
    TreeDef& tree = src_.trees.back();
    if (toks[0].text == "end" && toks.size() == 1) {
        finish_tree(line);
        // As with pictures, the block closes even when finish_tree finds the tree wrong.
        state_ = State::Top;
        return;
    }
    ObjectDef obj;
    obj.line = line;
    if (toks.size() < 7) {
        error(line, "an object line reads: index NAME TYPE x y width height [attributes]");
        return;
    }
    if (!object_index(line, toks[0], obj.index)) return;
    // The place among the lines accepted so far. finish_tree later sorts by index, and write_rsc
    // needs this number to link siblings in the order of the source.
    obj.order = int(tree.objects.size());
    if (!want_name(line, toks[1], object_names_, "object")) return;
    obj.name = toks[1].text;

    // TYPE or TYPE/extended.
    std::string type = upper(toks[2].text);
    long ext = 0;
    size_t slash = type.find('/');
    if (slash != std::string::npos) {
        // A token made up from the part behind the slash, so that number can do the checking and
        // the message.
        Token e;
        e.text = type.substr(slash + 1);
        if (!number(line, e, 0, 255, ext, "extended type")) return;
        type = type.substr(0, slash);
    }
    // Both "G_BUTTON" and "BUTTON" are understood.
    if (type.rfind("G_", 0) == 0) type = type.substr(2);
    auto ti = kTypes.find(type);
    if (ti == kTypes.end()) {
        error(line, "unknown object type '" + toks[2].text + "'");
        return;
    }
    // "BUTTON/17" gives 17 << 8 | 26 = 0x111A.
    obj.type = uint16_t(ti->second | (ext << 8));

    if (!coordinate(line, toks[3], obj.x) || !coordinate(line, toks[4], obj.y) || !coordinate(line, toks[5], obj.w) ||
        !coordinate(line, toks[6], obj.h))
        return;

    // Colour word parts: frame, text colour, fill, pattern, thickness, replace mode, character.
    long cw[7] = {1, 1, 0, 0, 0, 0, 0};
    bool raw_spec = false;
    for (size_t i = 7; i < toks.size(); ++i) {
        // Handled here and not in object_attribute, because it replaces the whole packed value and
        // tree_line must remember that it was given.
        if (toks[i].key == "obspec") {
            long v = 0;
            if (!number(line, toks[i], 0, 0xFFFFFFFFL, v, "obspec")) return;
            obj.value = uint32_t(v);
            raw_spec = true;
            continue;
        }
        if (!object_attribute(line, obj, toks[i], cw)) return;
    }
    Kind kind = kind_of(uint16_t(obj.type & 0xFF));
    // Frame 1, text colour 1, replace mode, pattern 7 and fill 2 pack to 0x11F2. The ranges
    // enforced in object_attribute keep each part from running into its neighbour.
    uint32_t word = uint32_t(cw[0] << 12 | cw[1] << 8 | cw[5] << 7 | cw[3] << 4 | cw[2]);
    // A box adds the character in the top byte and the thickness, as a two's complement byte,
    // below it. Character 65 with thickness -1 and the default colours gives 0x41FF1100.
    if (kind == Kind::Box && !raw_spec) obj.value = uint32_t(cw[6]) << 24 | (uint32_t(cw[4]) & 0xFF) << 16 | word;
    if (kind == Kind::Ted) {
        // Replaces the default in TedDef whether or not attributes were given; without any, the
        // word is 0x1100.
        obj.ted.colour = int16_t(word);
        obj.ted.thickness = int16_t(cw[4]);
    }
    if (raw_spec && kind != Kind::Box) {
        error(line, "obspec= is for BOX, IBOX and BOXCHAR objects");
        return;
    }

    // Indentation places the object: deeper than the open object makes a child,
    // equal makes a sibling.
    if (open_.empty()) {
        // No level is open although the tree has objects: an earlier line at the root's column or
        // left of it closed the root and was refused. The remaining object lines of the tree are
        // then refused here too.
        if (!tree.objects.empty()) {
            error(line, "a tree has one root; indent this object under it");
            return;
        }
    } else {
        while (!open_.empty() && open_.back().first > indent) open_.pop_back();
        // With levels 2, 4 and 6 open, a line at 4 closes 6 and then its sibling at 4, and finds
        // its parent at 2. A line at 3 also ends up under 2.
        if (!open_.empty() && open_.back().first == indent) open_.pop_back();
        if (open_.empty()) {
            error(line, "a tree has one root; indent this object under it");
            return;
        }
        if (open_.back().first >= indent) {
            error(line, "indentation matches no open level");
            return;
        }
        obj.parent = open_.back().second;
    }
    // Keeps the object's index and not its position in the vector, since positions change when
    // finish_tree sorts.
    open_.emplace_back(indent, obj.index);
    tree.objects.push_back(obj);
}

// Does not look at the object's type: every known attribute is accepted, and tree_line and
// check_all decide which ones a type may not have.
bool Parser::object_attribute(int line, ObjectDef& obj, const Token& t, long cw[7]) {
    const std::string& k = t.key;
    long v = 0;
    if (k == "flags") {
        if (!bit_set(line, t, kFlags, obj.flags, "flag")) return false;
        return true;
    }
    if (k == "state") return bit_set(line, t, kStates, obj.state, "state");
    if (k == "text") {
        // Stored twice because the type decides which copy is written: str for a string object,
        // ted.text for one with a TEDINFO.
        obj.str = t.text;
        obj.ted.text = t.text;
        return true;
    }
    if (k == "tmpl") {
        obj.ted.tmplt = t.text;
        return true;
    }
    if (k == "valid") {
        obj.ted.valid = t.text;
        return true;
    }
    if (k == "font") {
        if (!named_number(line, t, kFonts, 0, 32767, v, "font")) return false;
        obj.ted.font = int16_t(v);
        return true;
    }
    if (k == "just") {
        if (!named_number(line, t, kJust, 0, 2, v, "just")) return false;
        obj.ted.just = int16_t(v);
        return true;
    }
    if (k == "icon" || k == "image") {
        // Both keys fill the same field; check_all looks the name up among icons or images
        // according to the type.
        obj.ref = t.text;
        return true;
    }
    if (k == "frame") return named_number(line, t, kColours, 0, 15, cw[0], "frame");
    if (k == "textcol") return named_number(line, t, kColours, 0, 15, cw[1], "textcol");
    if (k == "fill") return named_number(line, t, kColours, 0, 15, cw[2], "fill");
    if (k == "pattern") return number(line, t, 0, 7, cw[3], "pattern");
    // Negative values are allowed, and the range keeps the number within the one signed byte a box
    // has for it.
    if (k == "thick") return number(line, t, -127, 127, cw[4], "thick");
    if (k == "mode") {
        std::string m = upper(t.text);
        if (m != "TRANS" && m != "REPLACE") {
            error(line, "mode is TRANS or REPLACE");
            return false;
        }
        // 1 for REPLACE and 0 for TRANS, which becomes bit 7 of the colour word.
        cw[5] = m == "REPLACE";
        return true;
    }
    if (k == "char") return number(line, t, 0, 255, cw[6], "char");
    error(line, "unknown attribute '" + (k.empty() ? t.text : k) + "'");
    return false;
}

// The objects in index order, which must run from 0 without a gap.
void Parser::finish_tree(int line) {
    TreeDef& tree = src_.trees.back();
    if (tree.objects.empty()) {
        error(line, "tree " + tree.name + " has no objects");
        return;
    }
    // From here on an object's position equals its index, which write_rsc relies on when it uses
    // positions as links. The root stays in front, since object_index insists that 0 comes first
    // and only once.
    std::stable_sort(tree.objects.begin(), tree.objects.end(),
                     [](const ObjectDef& a, const ObjectDef& b) { return a.index < b.index; });
    // Duplicates were refused before, so the first mismatch is a gap: indices 0, 1, 3 stop at i =
    // 2 and name object 2 as missing. Later objects would all mismatch for the same reason, hence
    // the return.
    for (size_t i = 0; i < tree.objects.size(); ++i) {
        if (tree.objects[i].index == int(i)) continue;
        error(tree.objects[i].line, "object " + std::to_string(tree.objects[i].index) + " leaves a gap: tree " +
                                        tree.name + " has no object " + std::to_string(i));
        return;
    }
}

// Checks that need the whole source: references, and what each type needs.
void Parser::check_all() {
    for (TreeDef& tree : src_.trees) {
        for (ObjectDef& obj : tree.objects) {
            Kind kind = kind_of(uint16_t(obj.type & 0xFF));
            // Only a number such as flags=0x20 can bring this bit in, as it has no name in kFlags.
            if ((obj.flags & 0x20) != 0) error(obj.line, "LASTOB is set by the compiler");
            if (kind == Kind::Icon && find_icon(src_, obj.ref) == nullptr)
                error(obj.line, "ICON object needs icon=NAME of an icon defined in this file");
            if (kind == Kind::Image && find_image(src_, obj.ref) == nullptr)
                error(obj.line, "IMAGE object needs image=NAME of an image defined in this file");
            if (kind != Kind::Icon && kind != Kind::Image && !obj.ref.empty())
                error(obj.line, "only ICON and IMAGE objects take icon= or image=");
            bool editable = (obj.flags & 0x08) != 0;
            // The template rules further down make sense only for an object that has a TEDINFO.
            if (editable && kind != Kind::Ted) error(obj.line, "only text objects can be EDITABLE");
            if (kind != Kind::Ted) continue;
            // An editable field holds as many characters as its initial text is long,
            // so its buffer is stored at full capacity: one per '_' of the template.
            size_t slots = 0;
            for (char c : obj.ted.tmplt) slots += c == '_';
            if (!editable) continue;
            TedDef& ted = obj.ted;
            if (slots == 0) {
                // Without slots the field could hold no character at all.
                error(obj.line, "an editable field needs '_' slots in its template");
            } else if (ted.text.size() > slots) {
                error(obj.line, "initial text longer than the template's " + std::to_string(slots) + " slots");
            } else if (!ted.text.empty() && ted.text[0] == '@') {
                // Pads the text to full length: with 5 slots "@" becomes "@____", and the writer
                // then records a length of 6 with its NUL. Longer texts were refused above, so
                // this never cuts one short.
                ted.text.resize(slots, '_');
            } else if (ted.text.size() < slots) {
                // An empty text ends up here too, since it neither fills the slots nor starts with
                // '@'.
                error(obj.line, "an editable field's text fills its " + std::to_string(slots) +
                                    " slots, or starts with '@' to begin empty");
            }
        }
    }
    for (const FreeImage& fi : src_.images)
        if (find_image(src_, fi.image) == nullptr) error(fi.line, "free image needs an image defined in this file");
}

}  // namespace

// Success is judged by the growth of the list, so errors may already hold entries. out should
// start empty, because the numbers expected of trees, strings and free images come from its sizes.
// After a failure it may hold part of the source.
bool parse_source(const std::string& text, const std::string& file_name, Source& out,
                  std::vector<std::string>& errors) {
    size_t before = errors.size();
    Parser p(file_name, out, errors);
    p.run(text);
    return errors.size() == before;
}

}  // namespace rcomp
