// objc_edit: keys against templates and validation strings, and the cursor.
#include <cstring>
#include <string>

#include "tests/support/objects_fixture.h"

namespace {

// Keys written as text: '<' Left, '>' Right, '\b' Backspace, '~' Delete, '\x1b' Escape.
std::vector<uint16_t> keys(const std::string& s) {
    std::vector<uint16_t> out;
    for (char c : s) {
        switch (c) {
        case '<': out.push_back(K_LEFT); break;
        case '>': out.push_back(K_RIGHT); break;
        case '\b': out.push_back(K_BACKSPACE); break;
        case '~': out.push_back(K_DELETE); break;
        case '\x1b': out.push_back(K_ESC); break;
        default: out.push_back(uint16_t(uint8_t(c))); break;
        }
    }
    return out;
}

struct Field {
    char text[64] = {};
    char tmplt[64] = {};
    char valid[64] = {};
    TEDINFO ted{};
    Tree tree;
    int16_t obj = 0;
    Field(const char* initial, const char* t, const char* v, int16_t txtlen) {
        std::strcpy(text, initial);
        std::strcpy(tmplt, t);
        std::strcpy(valid, v);
        ted = TEDINFO{text, tmplt, valid, IBM, 0, TE_LEFT, 0x1180, 0, 0, txtlen, int16_t(std::strlen(t) + 1)};
        tree.add(NIL, G_BOX, NONE, NORMAL, WHITE_BACKGROUND, 0, 0, SCREEN_W, SCREEN_H);
        obj = tree.add(ROOT, G_FTEXT, EDITABLE, NORMAL, reinterpret_cast<OBSPEC>(&ted), 100, 100, 200, 16);
    }
};

class EditTest : public ObjectsTest {};

TEST_F(EditTest, KeySequences) {
    struct Case {
        const char* tmplt;
        const char* valid;
        const char* initial;
        int16_t txtlen;
        std::string typed;
        const char* want;
        int16_t want_idx;
    } cases[] = {
        // A refused character that is a literal of the template skips to it.
        {"________.___", "F", "", 12, "abc.de", "ABC     DE", 10},
        {"Date: __/__/__", "9", "", 7, "06a13", "0613", 4},
        // Lower case letters are taken as upper case where the class says so.
        {"_____", "A", "", 6, "ab1 c", "AB C", 4},
        {"_____", "a", "", 6, "aB1c", "aBc", 3},
        {"_____", "n", "", 6, "a-1B", "a1B", 3},
        {"_____", "N", "", 6, "a-1b", "A1B", 3},
        {"____", "9999", "", 5, "12ab34", "1234", 4},
        // The validation string goes on with its last character.
        {"____", "9A", "", 5, "1a2b", "1AB", 3},
        {"________", "f", "", 9, "a*b?c", "ABC", 3},
        {"________", "F", "", 9, "a*b?c", "A*B?C", 5},
        {"__________", "p", "", 11, "c:\\x.y*", "C:\\X.Y", 6},
        {"__________", "P", "", 11, "c:\\*.y", "C:\\*.Y", 6},
        {"_____", "x", "", 6, "ab!", "AB!", 3},
        {"_____", "X", "", 6, "ab!", "ab!", 3},
        // Editing keys.
        {"_____", "X", "abcde", 6, "f", "abcdf", 5},   // full: the last is overwritten
        {"_____", "X", "abcde", 6, "<z", "abcde", 4},  // full: no room in the middle
        {"_____", "X", "abcde", 6, "<<\b", "abde", 2},
        {"_____", "X", "abcde", 6, "<<~", "abce", 3},
        {"_____", "X", "abc", 6, "<<<<<\b~", "bc", 0},
        {"_____", "X", "abc", 6, "<<>>>>z", "abcz", 4},
        {"_____", "X", "abc", 6, "<\x1bq", "q", 1},
        {"_____", "X", "abc", 3, "", "abc", 3},  // a longer text than the buffer says is left alone
        {"_____", "X", "", 3, "abc", "ac", 2},   // the buffer holds two characters
        {"_____", "X", "@abc", 6, "x", "x", 1},  // '@' marks an empty field
        {"____", "X", "", 5, "\t\r", "", 0},     // control characters are the form's
    };
    for (const Case& c : cases) {
        Field f(c.initial, c.tmplt, c.valid, c.txtlen);
        int16_t idx = 0;
        objc_edit(f.tree.get(), f.obj, 0, &idx, ED_INIT);
        for (uint16_t k : keys(c.typed)) objc_edit(f.tree.get(), f.obj, int16_t(k), &idx, ED_CHAR);
        objc_edit(f.tree.get(), f.obj, 0, &idx, ED_END);
        EXPECT_STREQ(f.text, c.want) << c.tmplt << " / " << c.valid << " typing " << c.typed;
        EXPECT_EQ(idx, c.want_idx) << c.tmplt << " / " << c.valid << " typing " << c.typed;
    }
}

TEST_F(EditTest, CursorIsAnInvertedLineAtTheSlot) {
    Field f("ab", "Name: ____", "X", 5);
    objc_draw(f.tree.get(), ROOT, MAX_DEPTH, 0, 0, SCREEN_W, SCREEN_H);
    const std::vector<uint8_t> before = snapshot();
    int16_t idx = 0;
    objc_edit(f.tree.get(), f.obj, 0, &idx, ED_INIT);
    EXPECT_EQ(idx, 2);
    // Slot 2 of the template is column 8: x = 100 + 8 * 8; 3 pixels over the cell above and below.
    const int x = 100 + 8 * 8;
    EXPECT_EQ(px(x, 97), BLACK);
    EXPECT_EQ(px(x, 118), BLACK);
    EXPECT_NE(px(x, 96), BLACK);
    EXPECT_NE(px(x, 119), BLACK);
    EXPECT_NE(px(x + 1, 97), BLACK);
    objc_edit(f.tree.get(), f.obj, int16_t('c'), &idx, ED_CHAR);
    EXPECT_EQ(px(x + 8, 97), BLACK);
    EXPECT_EQ(px(x, 97), WHITE);
    objc_edit(f.tree.get(), f.obj, int16_t(K_BACKSPACE), &idx, ED_CHAR);
    objc_edit(f.tree.get(), f.obj, 0, &idx, ED_END);
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
