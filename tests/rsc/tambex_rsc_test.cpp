// TAMBEX.RSC as built: every tree, object and free string the program uses,
// at its fixed index and with the role the program relies on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gem/dos/dos.h"
#include "gem/gem.h"
#include "tambex_rsc.h"
#include "tests/support/rsc_files.h"

namespace {

// Loads the built resource file afresh for each test and checks its object trees and strings at
// the indices the program relies on. A tree is a flat array linked by index: ob_head and ob_tail
// name an object's first and last child, and ob_next leads to the next sibling or, from the last
// child, back to the parent. The helpers below walk these links and split ob_type, and loops over
// a whole tree end at the object flagged LASTOB. Pointers into a tree are good only until TearDown
// frees the resource.
class TambexRsc : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory must be set before the load, because the file name is given without a
        // path.
        dos_set_app_dir(TAMBEX_BIN_DIR);
        ASSERT_EQ(rsrc_load("TAMBEX.RSC"), 1) << "TAMBEX.RSC beside the program";
    }
    void TearDown() override { rsrc_free(); }

    static OBJECT* tree(int16_t n) {
        // ASSERT cannot be used in a function that returns a value, so a failed lookup is only
        // recorded here. Callers assert that the pointer is not null before they index it.
        OBJECT* t = nullptr;
        EXPECT_EQ(rsrc_gaddr(R_TREE, n, &t), 1) << "tree " << n;
        return t;
    }
};

// Parent of an object: the ob_next chain ends at it.
int16_t parent_of(const OBJECT* t, int16_t obj) {
    if (obj == 0) return -1;
    // Only a last child links back to its parent, so the next object is the parent exactly when
    // its ob_tail is the object just left; otherwise it is a sibling and the walk goes on. With
    // children 4, 5 and 6 under 2, a start at 4 goes to 5, to 6 and then to 2, whose ob_tail is 6.
    for (;;) {
        int16_t next = t[obj].ob_next;
        if (next < 0) return -1;
        if (t[next].ob_tail == obj) return next;
        obj = next;
    }
}

// Counts children from 0 and gives -1 for a parent without any. n must be below the number of
// children, since the walk does not stop at the last child but follows its link to the parent.
int16_t child(const OBJECT* t, int16_t parent, int n) {
    int16_t c = t[parent].ob_head;
    while (n-- > 0 && c >= 0) c = t[c].ob_next;
    return c;
}

// The high byte of ob_type is the program's extended type and the low byte is the GEM object type,
// so the two are compared separately.
uint8_t ext_type(const OBJECT& o) { return uint8_t(o.ob_type >> 8); }
uint8_t low_type(const OBJECT& o) { return uint8_t(o.ob_type & 0xFF); }
// In these types ob_spec holds the colour word itself and not a pointer.
bool colour_word_type(const OBJECT& o) {
    return low_type(o) == G_BOX || low_type(o) == G_IBOX || low_type(o) == G_BOXCHAR;
}
// In these types ob_spec points to a TEDINFO, so this must hold before ob_spec is cast to one.
bool ted_type(const OBJECT& o) {
    uint8_t t = low_type(o);
    return t == G_TEXT || t == G_BOXTEXT || t == G_FTEXT || t == G_FBOXTEXT;
}

struct Role {
    int16_t tree, obj;
    int type;        // low byte of ob_type, or -1 for any
    uint16_t flags;  // all of these must be set
    int ext;         // extended type, or -1 for any
    const char* role;
};

// An extended type of 0 is a demand that the high byte be empty, while -1 leaves it unchecked. The
// flags are a minimum: an object may carry more than its row names.
const Role kRoles[] = {
    {1, 1, G_BUTTON, EXIT, 0, "preferences OK"},
    {3, 1, G_BUTTON, EXIT, -1, "caption OK"},
    {3, 2, G_BUTTON, EXIT, -1, "caption Cancel"},
    {3, 4, -1, EDITABLE, -1, "caption text"},
    {4, 12, G_ICON, 0, -1, "editor preview icon"},
    {4, 13, -1, 0, -1, "editor caption button"},
    {5, 1, G_BUTTON, EXIT, 0, "about box close button"},
    {6, 4, G_BUTTON, SELECTABLE | RBUTTON, -1, "New kind 1"},
    {6, 5, G_BUTTON, SELECTABLE | RBUTTON, -1, "New kind 2"},
    {6, 6, G_BUTTON, SELECTABLE | RBUTTON, -1, "New kind 3"},
    {6, 7, G_BUTTON, SELECTABLE | RBUTTON, -1, "New kind 4"},
    {6, 8, G_BUTTON, SELECTABLE | RBUTTON, -1, "New kind 5"},
    {6, 9, G_BUTTON, SELECTABLE | EXIT, 0, "New Cancel"},
    {6, 10, G_BUTTON, SELECTABLE | EXIT, 0, "New OK"},
    {7, 4, G_BUTTON, SELECTABLE | RBUTTON, -1, "Save as desktop"},
    {7, 5, G_BUTTON, SELECTABLE | RBUTTON, -1, "Save as ICO"},
    {7, 6, G_BUTTON, SELECTABLE | RBUTTON, -1, "Save as RCS"},
    {7, 7, G_BUTTON, SELECTABLE | EXIT, 0, "Save as Cancel"},
    {7, 8, G_BUTTON, SELECTABLE | EXIT, 0, "Save as OK"},
};

TEST_F(TambexRsc, ObjectsHaveTheirRoles) {
    for (const Role& r : kRoles) {
        OBJECT* t = tree(r.tree);
        ASSERT_NE(t, nullptr);
        const OBJECT& o = t[r.obj];
        SCOPED_TRACE(std::string(r.role) + ": tree " + std::to_string(r.tree) + " object " + std::to_string(r.obj));
        if (r.type >= 0) {
            EXPECT_EQ(low_type(o), r.type);
        }
        // Masking first ignores extra flags, and a row with flags 0 passes whatever the object
        // has.
        EXPECT_EQ(o.ob_flags & r.flags, r.flags);
        if (r.ext >= 0) {
            EXPECT_EQ(ext_type(o), r.ext);
        }
        EXPECT_EQ(o.ob_flags & HIDETREE, 0);
    }
}

// Menu titles 3-8 and the items the program acts on, each in its title's menu.
TEST_F(TambexRsc, MenuItemsSitInTheirTitlesMenus) {
    OBJECT* m = tree(0);
    ASSERT_NE(m, nullptr);
    const struct {
        int16_t title;
        std::vector<int16_t> items;
    } menus[] = {{3, {11}},
                 {4, {20, 21, 22, 23, 24}},
                 {5, {27, 28, 29, 31, DELETE}},
                 {6, {33, 34, 36, 37, 39, 40, 41, 42, 44}},
                 {7, {47, 48, 49, 50, 51, 52}},
                 {8, {54, 55}}};
    const int16_t boxes = m[0].ob_tail;  // the root's last child holds the drop-down boxes
    for (const auto& menu : menus) {
        EXPECT_EQ(low_type(m[menu.title]), G_TITLE) << "title " << menu.title;
        EXPECT_EQ(parent_of(m, menu.title), 2) << "title " << menu.title;
        // Titles are numbered from 3 without gaps, so title - 3 is the position in the bar,
        // counted from 0.
        EXPECT_EQ(child(m, 2, menu.title - 3), menu.title) << "titles in order";
        // The drop-down boxes come in the order of the titles: title 5 is the third title and owns
        // the third box, child 2.
        const int16_t box = child(m, boxes, menu.title - 3);
        for (int16_t item : menu.items) {
            SCOPED_TRACE("item " + std::to_string(item));
            EXPECT_EQ(low_type(m[item]), G_STRING);
            EXPECT_EQ(parent_of(m, item), box);
            EXPECT_EQ(m[item].ob_state & DISABLED, 0);
            EXPECT_EQ(m[item].ob_flags & HIDETREE, 0);
        }
    }
}

// Undo and Redo came later: they sit in the Edit menu with indices after
// every other object of the menu tree, so that the fixed indices stay.
TEST_F(TambexRsc, UndoAndRedoFollowEveryOtherObjectOfTheMenu) {
    OBJECT* m = tree(0);
    ASSERT_NE(m, nullptr);
    // Finds the Edit menu's box by position, the same way as for the other titles.
    const int16_t box = child(m, m[0].ob_tail, T_EDIT - 3);
    for (int16_t item : {UNDO, REDO}) {
        SCOPED_TRACE(item);
        EXPECT_GT(item, 55) << "after Cascade, the last object of the fixed menu";
        EXPECT_EQ(low_type(m[item]), G_STRING);
        EXPECT_EQ(parent_of(m, item), box);
        EXPECT_EQ(m[item].ob_width, m[box].ob_width) << "as wide as its menu, for the step's name";
    }
    // ob_y counts from the top of the parent box, so 0 is the menu's first row.
    EXPECT_EQ(m[UNDO].ob_y, 0) << "at the top of the menu";
    EXPECT_GT(m[REDO].ob_y, m[UNDO].ob_y);
}

// Delete came after every other object of the menu tree, and shows right
// below Paste with the rest of the menu a row lower.
TEST_F(TambexRsc, DeleteFollowsEveryOtherObjectAndShowsBelowPaste) {
    OBJECT* m = tree(0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(DELETE, MENU_TREE_COUNT - 1) << "the last object of the menu tree";
    // Loops over the tree stop at this flag, so it has to sit on the object with the highest
    // index.
    EXPECT_EQ(m[DELETE].ob_flags & LASTOB, LASTOB);
    const int16_t box = child(m, m[0].ob_tail, T_EDIT - 3);
    EXPECT_EQ(parent_of(m, DELETE), box);
    // These three checks chain the rows by their edges: Delete starts where Paste ends, the
    // separator starts where Delete ends, and Preferences ends at the bottom of the box.
    EXPECT_EQ(m[DELETE].ob_y, m[PASTE].ob_y + m[PASTE].ob_height);
    EXPECT_EQ(m[EDIT_SEP].ob_y, m[DELETE].ob_y + m[DELETE].ob_height);
    EXPECT_EQ(m[PREFS].ob_y + m[PREFS].ob_height, m[box].ob_height) << "the box holds every row";
}

TEST_F(TambexRsc, MenuItemsShowTheirShortcuts) {
    OBJECT* m = tree(0);
    ASSERT_NE(m, nullptr);
    const struct {
        int16_t item;
        const char* key;
    } keys[] = {{20, "^Q"}, {23, "^S"}, {22, "^N"},   {21, "^O"},   {24, "^A"},     {29, "^X"},
                {27, "^C"}, {28, "^V"}, {UNDO, "^Z"}, {REDO, "^Y"}, {DELETE, "Del"}};
    for (const auto& k : keys) {
        // For a G_STRING, ob_spec is the address of the text.
        const char* text = reinterpret_cast<const char*>(m[k.item].ob_spec);
        EXPECT_NE(std::strstr(text, k.key), nullptr) << k.item << ": " << text;
    }
}

TEST_F(TambexRsc, PreferencesSamplesAndPickers) {
    OBJECT* t = tree(1);
    ASSERT_NE(t, nullptr);
    for (int16_t s : {8, 9, 10, 11, 17, 18, 19, 20, 13, 14})
        EXPECT_TRUE(colour_word_type(t[s])) << "sample " << s << " shows a colour word";
    // Every object that opens a picker is one form_do returns.
    int pickers = 0;
    // The loop has no bound of its own: the flag is tested after the body, so that the last object
    // is looked at too.
    for (int16_t i = 0;; ++i) {
        const uint8_t e = ext_type(t[i]);
        // These ranges cover ten extended types, the same ten that are looked for one by one
        // below.
        if ((e >= 0x10 && e <= 0x13) || e == 0x20 || (e >= 0x30 && e <= 0x33) || e == 0x40) {
            ++pickers;
            // Either flag is enough, since both make form_do return.
            EXPECT_NE(t[i].ob_flags & (EXIT | TOUCHEXIT), 0) << "picker object " << i;
        }
        if (t[i].ob_flags & LASTOB) break;
    }
    // One picker for each editor colour and pattern and for the window colour and pattern.
    for (uint8_t e : {0x10, 0x11, 0x12, 0x13, 0x20, 0x30, 0x31, 0x32, 0x33, 0x40}) {
        bool found = false;
        for (int16_t i = 0; !found; ++i) {
            // The result is stored before the LASTOB test, so a match on the last object still
            // counts.
            found = ext_type(t[i]) == e;
            if (t[i].ob_flags & LASTOB) break;
        }
        EXPECT_TRUE(found) << "a picker of extended type " << int(e);
    }
    // A type may occur on more than one object, so ten is a lower bound; the search above is what
    // proves that none is absent.
    EXPECT_GE(pickers, 10);
}

TEST_F(TambexRsc, CaptionFieldHolds29Characters) {
    OBJECT* t = tree(3);
    ASSERT_NE(t, nullptr);
    // The cast below is only valid for a text type, so a wrong type has to end the test here.
    ASSERT_TRUE(ted_type(t[4]));
    const TEDINFO* ted = reinterpret_cast<const TEDINFO*>(t[4].ob_spec);
    int slots = 0;
    // Each underscore in the template takes one typed character; any other character is fixed text
    // and does not count.
    for (const char* p = ted->te_ptmplt; *p; ++p) slots += *p == '_';
    EXPECT_GE(slots, 29);
}

TEST_F(TambexRsc, EditorTreeLayout) {
    OBJECT* t = tree(4);
    ASSERT_NE(t, nullptr);
    for (int16_t pen = 4; pen <= 7; ++pen) {
        EXPECT_TRUE(colour_word_type(t[pen])) << "pen " << pen;
        EXPECT_EQ(parent_of(t, pen), 2) << "pen " << pen << " in the panel";
    }
    EXPECT_TRUE(ted_type(t[8]));
    // Object positions are relative to the parent, so a text moved under another object would land
    // elsewhere with the same ob_x and ob_y.
    EXPECT_EQ(parent_of(t, 8), 2) << "caption text placed relative to the panel";
    EXPECT_EQ(parent_of(t, 13), 2);
    EXPECT_TRUE(colour_word_type(t[14]));
    EXPECT_TRUE(colour_word_type(t[15]));
    // Swatch 15 lies directly right of 14 and is as large.
    EXPECT_EQ(parent_of(t, 14), parent_of(t, 15));
    // The coordinates of the two swatches can be compared directly only because they share a
    // parent.
    EXPECT_EQ(t[15].ob_x, t[14].ob_x + t[14].ob_width);
    EXPECT_EQ(t[15].ob_y, t[14].ob_y);
    EXPECT_EQ(t[15].ob_width, t[14].ob_width);
    EXPECT_EQ(t[15].ob_height, t[14].ob_height);
    // The canvas and the panel sit side by side under the root.
    EXPECT_EQ(parent_of(t, 1), 0);
    EXPECT_EQ(parent_of(t, 2), 0);
    EXPECT_EQ(t[2].ob_x, t[1].ob_x + t[1].ob_width);
}

TEST_F(TambexRsc, AboutBoxPicture) {
    OBJECT* t = tree(5);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(low_type(t[4]) == G_IMAGE || low_type(t[4]) == G_ICON);
    ASSERT_NE(t[4].ob_spec, 0);
}

TEST_F(TambexRsc, NewAndSaveAsStartWithOneChoice) {
    // Tree 6 offers five kinds and tree 7 three file forms; both ranges include their last object.
    const struct { int16_t tree, first, last; } groups[] = {{6, 4, 8}, {7, 4, 6}};
    for (const auto& g : groups) {
        OBJECT* t = tree(g.tree);
        ASSERT_NE(t, nullptr);
        int selected = 0;
        for (int16_t i = g.first; i <= g.last; ++i) {
            selected += (t[i].ob_state & SELECTED) != 0;
            // Selecting a radio button clears its siblings under the same parent. A button with
            // another parent would stay selected beside the new choice.
            EXPECT_EQ(parent_of(t, i), parent_of(t, g.first)) << "one radio group";
        }
        EXPECT_EQ(selected, 1) << "tree " << g.tree;
    }
}

// Dialogs and the editor panel draw inside their boxes.
TEST_F(TambexRsc, ObjectsLieInsideTheirParents) {
    for (int16_t n : {1, 3, 4, 5, 6, 7}) {
        OBJECT* t = tree(n);
        ASSERT_NE(t, nullptr);
        // Starts at 1 because the root has no parent, for which parent_of gives -1.
        for (int16_t i = 1;; ++i) {
            const int16_t p = parent_of(t, i);
            // p is used as an index below, so a broken link must stop the test before that.
            ASSERT_GE(p, 0);
            EXPECT_GE(t[i].ob_x, 0) << "tree " << n << " object " << i;
            EXPECT_GE(t[i].ob_y, 0) << "tree " << n << " object " << i;
            // Positions are relative to the parent, so its width and height are the limits, and
            // touching the edge is allowed: in a box 100 wide, an object at x 60 may be 40 wide
            // but not 41.
            EXPECT_LE(t[i].ob_x + t[i].ob_width, t[p].ob_width) << "tree " << n << " object " << i;
            EXPECT_LE(t[i].ob_y + t[i].ob_height, t[p].ob_height) << "tree " << n << " object " << i;
            if (t[i].ob_flags & LASTOB) break;
        }
    }
}

// Text is clipped to its object: every text of every tree is no wider than
// its object and the object as high as its font.
TEST_F(TambexRsc, TextsFitTheirObjects) {
    for (int16_t n = 0; n <= 7; ++n) {
        OBJECT* t = tree(n);
        ASSERT_NE(t, nullptr);
        for (int16_t i = 0;; ++i) {
            const OBJECT& o = t[i];
            const uint8_t type = low_type(o);
            const char* text = nullptr;
            bool small = false;
            // These three types hold the address of their text directly in ob_spec; the text types
            // reach theirs through a TEDINFO.
            if (type == G_STRING || type == G_BUTTON || type == G_TITLE)
                text = reinterpret_cast<const char*>(o.ob_spec);
            if (ted_type(o)) {
                const auto* ted = reinterpret_cast<const TEDINFO*>(o.ob_spec);
                // A formatted field is drawn as its template with the typed characters in the
                // slots, so the template's length decides the width. With an empty template the
                // plain text is measured instead.
                const bool formatted = (type == G_FTEXT || type == G_FBOXTEXT) && ted->te_ptmplt[0] != '\0';
                text = formatted ? ted->te_ptmplt : ted->te_ptext;
                small = ted->te_font == SMALL;
            }
            if (text != nullptr) {
                SCOPED_TRACE(testing::Message() << "tree " << n << " object " << i << " \"" << text << "\"");
                // Ten characters need 80 pixels in the large font and 60 in the small one.
                EXPECT_LE(int(std::strlen(text)) * (small ? 6 : 8), o.ob_width);
                EXPECT_GE(o.ob_height, small ? 6 : 16);
            }
            if (o.ob_flags & LASTOB) break;
        }
    }
}

TEST_F(TambexRsc, AlertStrings) {
    // String: buttons it needs (0: at least one).
    const int buttons[] = {0, 0, 3, 0, 0, 0, 2, 0, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The position in the table is the string's number and AL_OPEN_FAILED is the highest, so a
    // string added after it stops the build until the table has an entry for it.
    static_assert(sizeof buttons / sizeof buttons[0] == AL_OPEN_FAILED + 1, "one entry for every free string");
    for (int16_t n = 0; n <= AL_OPEN_FAILED; ++n) {
        char* s = nullptr;
        ASSERT_EQ(rsrc_gaddr(R_STRING, n, &s), 1) << "string " << n;
        // Counts the buttons in the alert text; even a string without a fixed number must have
        // one, or the alert could not be answered.
        const int b = rsctest::alert_buttons(s);
        EXPECT_GE(b, 1) << "string " << n << " is an alert: " << s;
        if (buttons[n] > 0) {
            EXPECT_EQ(b, buttons[n]) << s;
        }
    }
}

}  // namespace
