// Undo and Redo in the editor, driven as a person would: strokes with the
// mouse, Control-Z, Control-Y and Control-Shift-Z, the menu items' states and
// texts; and random sequences of every kind of change, all undone and all
// redone.
#include "editor_app.h"

#include <random>
#include <string>
#include <vector>

#include "editor/edit_transforms.h"
#include "shell/menu_command.h"
#include "shell/menu_enable.h"
#include "tests/support/ui.h"
#include "undo/icon_fields.h"

namespace {

constexpr uint16_t CTRL_Z = 0x2C1A, CTRL_Y = 0x1519, KEY_DOWN = 0x5000, KEY_ESCAPE = 0x011B;

// What an editor holds that a step may change.
struct EditorState {
    std::vector<uint8_t> mask, data;
    ICON_FIELDS fields;
    std::string caption;
    bool operator==(const EditorState& o) const {
        return mask == o.mask && data == o.data && same_icon_fields(fields, o.fields) && caption == o.caption;
    }
};

EditorState state_of(const EDITWIN& ed) {
    const size_t n = size_t(ed.icon_blk.ib_wicon / 8) * size_t(ed.icon_blk.ib_hicon);
    return {std::vector<uint8_t>(ed.mask_std, ed.mask_std + n), std::vector<uint8_t>(ed.data_std, ed.data_std + n),
            icon_fields(ed.icon_blk), ed.caption};
}

std::string item_text(int16_t item) { return reinterpret_cast<const char*>(menu_tree[item].ob_spec); }

std::vector<uint8_t> screen_part(const gemhost::HeadlessHost& host, const GRECT& r) {
    std::vector<uint8_t> px;
    for (int y = r.g_y; y < r.g_y + r.g_h; ++y)
        for (int x = r.g_x; x < r.g_x + r.g_w; ++x) px.push_back(uint8_t(host.pixel(x, y)));
    return px;
}

class EditorUndo : public EditorApp {
protected:
    EDITWIN& open_icon(int16_t w = 32, int16_t h = 32) {
        icons.emplace_back(w, h, 7, "Undo");
        icons.emplace_back(16, 16, 91, "Small");
        doc = add_doc("UNDO.ICN", icons);
        move_doc_aside(doc);
        open_editor(doc, 0);
        EXPECT_EQ(cur_edit, 0);
        return edit_win[0];
    }
    static EDITWIN& ed() { return edit_win[0]; }

    Point cell_point(int column, int row) {
        const CanvasCells g = canvas_of(ed());
        return {g.ox + column * g.cw + g.cw / 2, g.oy + row * g.ch + g.ch / 2};
    }
    void stroke(const std::vector<std::pair<int, int>>& cells) {
        app->host.pause(1000);
        Point p = cell_point(cells.front().first, cells.front().second);
        app->host.move(p.x, p.y);
        app->host.press();
        for (size_t i = 1; i < cells.size(); ++i) {
            p = cell_point(cells[i].first, cells[i].second);
            app->host.move(p.x, p.y);
        }
        app->host.release();
        ASSERT_TRUE(app->idle());
    }
    void key(uint16_t code, uint16_t shift = 0) {
        app->host.key(code, shift);
        ASSERT_TRUE(app->idle());
    }
    // Control-Z (or Control-Y) until the item is disabled; how many it took.
    int all_of(uint16_t code, int16_t item, int most) {
        int n = 0;
        while (menu_enabled(item) && n <= most) {
            key(code);
            ++n;
        }
        return n;
    }

    std::vector<TestIcon> icons;
    int16_t doc = -1;
};

// The whole stroke goes with one Control-Z, from the canvas and the preview
// alike, and comes back with Control-Y.
TEST_F(EditorUndo, OneControlZTakesBackAWholeStroke) {
    open_icon();
    click(editor_object(PEN2));
    const EditorState before = state_of(ed());
    const GRECT canvas = editor_object(ED_CANVAS), preview = editor_object(ED_PREVIEW_BOX);
    const std::vector<uint8_t> canvas_shown = screen_part(app->host, canvas);
    const std::vector<uint8_t> preview_shown = screen_part(app->host, preview);
    EXPECT_FALSE(menu_enabled(UNDO));

    stroke({{2, 3}, {3, 3}, {4, 4}, {9, 4}, {9, 12}, {3, 12}});
    const EditorState painted = state_of(ed());
    ASSERT_FALSE(painted == before);
    EXPECT_TRUE(menu_enabled(UNDO));
    EXPECT_EQ(item_text(UNDO).substr(0, 12), "  Undo paint");

    key(CTRL_Z);
    EXPECT_TRUE(state_of(ed()) == before) << "every cell of the stroke is back";
    EXPECT_EQ(screen_part(app->host, canvas), canvas_shown) << "the canvas as it was";
    EXPECT_EQ(screen_part(app->host, preview), preview_shown) << "the preview as it was";
    EXPECT_FALSE(menu_enabled(UNDO));
    EXPECT_TRUE(menu_enabled(REDO));
    EXPECT_EQ(item_text(REDO).substr(0, 12), "  Redo paint");

    key(CTRL_Y);
    EXPECT_TRUE(state_of(ed()) == painted);
    EXPECT_EQ(wrong_cells(app->host, ed()), 0);
    EXPECT_EQ(preview_look(app->host, ed()).wrong, 0);
    // Control-Shift-Z redoes as well.
    key(CTRL_Z);
    key(CTRL_Z, K_LSHIFT);
    EXPECT_TRUE(state_of(ed()) == painted);

    // Two presses are two steps.
    stroke({{20, 20}, {24, 20}});
    key(CTRL_Z);
    EXPECT_TRUE(state_of(ed()) == painted);
}

// The items say what they would take back or make again, within their width,
// and are enabled only when there is something.
TEST_F(EditorUndo, TheMenuItemsNameTheStep) {
    EXPECT_FALSE(menu_enabled(UNDO));
    EXPECT_FALSE(menu_enabled(REDO));
    const std::string plain_undo = item_text(UNDO), plain_redo = item_text(REDO);
    EXPECT_EQ(plain_undo, "  Undo              ^Z  ");
    open_icon();
    EXPECT_FALSE(menu_enabled(UNDO)) << "a fresh editor has nothing to undo";

    const struct {
        int16_t title, item;
        const char* undo;
    } steps[] = {
        {T_IMAGE, MIRROR, "  Undo mirror       ^Z  "},     {T_IMAGE, ROTATE_ACW, "  Undo rotate       ^Z  "},
        {T_IMAGE, SHIFT_LEFT, "  Undo shift        ^Z  "}, {T_TEXT, LETTER_DOWN, "  Undo move letter  ^Z  "},
        {T_TEXT, TEXT_UP, "  Undo move caption ^Z  "},     {T_EDIT, CUT, "  Undo cut          ^Z  "},
    };
    for (const auto& s : steps) {
        choose(s.title, s.item);
        EXPECT_TRUE(menu_enabled(UNDO));
        EXPECT_EQ(item_text(UNDO), s.undo);
        EXPECT_FALSE(menu_enabled(REDO));
        EXPECT_EQ(item_text(REDO), plain_redo);
    }
    choose(T_EDIT, UNDO);
    EXPECT_EQ(item_text(UNDO), "  Undo move caption ^Z  ");
    EXPECT_EQ(item_text(REDO), "  Redo cut          ^Y  ");
    choose(T_EDIT, REDO);
    EXPECT_EQ(item_text(UNDO), "  Undo cut          ^Z  ");
    EXPECT_FALSE(menu_enabled(REDO));

    // Copy changes nothing and is no step.
    choose(T_EDIT, COPY);
    EXPECT_EQ(item_text(UNDO), "  Undo cut          ^Z  ");
    // A document on top: its own history, empty.
    in_program([&] {
        doc_topped(doc, nullptr);
        update_menu();
    });
    EXPECT_FALSE(menu_enabled(UNDO));
    EXPECT_EQ(item_text(UNDO), plain_undo);
}

// Any sequence of changes of every kind, undone to the last one, gives the
// icon back exactly as it was opened; redone, exactly as it was left.
TEST_F(EditorUndo, UndoingEverythingGivesTheIconBackAndRedoingEverythingTheLastOne) {
    open_icon();
    OBJECT* dialog = ui::resource_tree(CAPTION_TREE);
    ASSERT_NE(dialog, nullptr);
    static const struct {
        int16_t title, item;
    } commands[] = {{T_EDIT, CUT},         {T_EDIT, PASTE},        {T_IMAGE, MIRROR},     {T_IMAGE, FLIP},
                    {T_IMAGE, ROTATE_CW},  {T_IMAGE, ROTATE_ACW},  {T_IMAGE, SHIFT_UP},   {T_IMAGE, SHIFT_DOWN},
                    {T_IMAGE, SHIFT_LEFT}, {T_IMAGE, SHIFT_RIGHT}, {T_IMAGE, SWAP},       {T_TEXT, TEXT_UP},
                    {T_TEXT, TEXT_DOWN},   {T_TEXT, LETTER_UP},    {T_TEXT, LETTER_DOWN}, {T_TEXT, LETTER_RIGHT},
                    {T_TEXT, LETTER_LEFT}, {T_EDIT, COPY}};
    in_program([] { menu_command(T_EDIT, COPY); });  // something to paste
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 gen(seed);
        // A fresh editor each time, with a history of its own.
        if (seed > 1) {
            click(parts_of(ed().handle).closer);
            open_editor(doc, 0);
            ASSERT_EQ(cur_edit, 0);
        }
        const EditorState original = state_of(ed());
        int changes = 0;
        for (int op = 0; op < 24; ++op) {
            const EditorState was = state_of(ed());
            switch (gen() % 6) {
            case 0:
            case 1: {
                click(editor_object(int16_t(PEN0 + gen() % 4)));
                std::vector<std::pair<int, int>> cells;
                for (unsigned i = 0, n = 1 + gen() % 4; i < n; ++i) cells.emplace_back(gen() % 32, gen() % 32);
                stroke(cells);
                break;
            }
            case 2: {
                const auto& c = commands[gen() % (sizeof commands / sizeof commands[0])];
                in_program([&] { menu_command(c.title, c.item); });
                break;
            }
            case 3: {
                click(editor_object(gen() % 2 ? ED_FG : ED_BG));
                for (unsigned i = 0, n = gen() % 16; i < n; ++i) app->host.key(KEY_DOWN);
                key(ui::RETURN);
                break;
            }
            case 4: {
                click(editor_object(ED_CAPTION_BTN));
                app->host.key(KEY_ESCAPE);
                ui::type(*app, "Seed" + std::to_string(gen() % 1000));
                key(ui::RETURN);
                break;
            }
            default: in_program([&] { edit_drop_icon(&doc_win[doc], &ed(), 1); }); break;
            }
            if (!(state_of(ed()) == was)) ++changes;
        }
        const EditorState last = state_of(ed());
        EXPECT_GT(changes, 12) << "most operations change the icon";
        EXPECT_EQ(all_of(CTRL_Z, UNDO, 200), changes) << "one step for each change";
        EXPECT_TRUE(state_of(ed()) == original);
        EXPECT_EQ(wrong_cells(app->host, ed()), 0);
        EXPECT_EQ(preview_look(app->host, ed()).wrong, 0);
        EXPECT_EQ(all_of(CTRL_Y, REDO, 200), changes);
        EXPECT_TRUE(state_of(ed()) == last);
        EXPECT_EQ(wrong_cells(app->host, ed()), 0);
        EXPECT_EQ(preview_look(app->host, ed()).wrong, 0);
        if (HasFailure()) break;
    }
}

// The history ends with the editor; what it stored back is one step of the
// document, which Undo in the document window takes back, and the document's
// modified flag follows: clear again back at the state it was read in.
TEST_F(EditorUndo, TheIconStoredBackIsOneStepOfTheDocument) {
    open_icon();
    const ICONBLK b = doc_win[doc].icons[0];
    const std::vector<uint8_t> mask = stored(b.ib_pmask, 128), data = stored(b.ib_pdata, 128);
    choose(T_IMAGE, MIRROR);
    choose(T_TEXT, LETTER_RIGHT);
    click(parts_of(ed().handle).closer);
    ASSERT_EQ(cur_doc, doc);
    const DOCWIN& d = doc_win[doc];
    EXPECT_TRUE(d.modified);
    EXPECT_EQ(item_text(UNDO), "  Undo edit icon    ^Z  ");
    const std::vector<uint8_t> edited = stored(d.icons[0].ib_pdata, 128);
    ASSERT_NE(edited, data);

    key(CTRL_Z);
    EXPECT_EQ(stored(d.icons[0].ib_pmask, 128), mask);
    EXPECT_EQ(stored(d.icons[0].ib_pdata, 128), data);
    EXPECT_EQ(d.icons[0].ib_xchar, b.ib_xchar);
    EXPECT_FALSE(d.modified) << "back where the file is";
    EXPECT_EQ(look_of_icon(app->host, d, 0).wrong, 0) << "the window shows it";
    key(CTRL_Y);
    EXPECT_EQ(stored(d.icons[0].ib_pdata, 128), edited);
    EXPECT_EQ(d.icons[0].ib_xchar, b.ib_xchar + 1);
    EXPECT_TRUE(d.modified);
    EXPECT_EQ(look_of_icon(app->host, d, 0).wrong, 0);
}

}  // namespace
