// The main loop and the keyboard shortcuts.
#include "shell/event_loop.h"

#include "gem/gem.h"
#include "base/desktop.h"
#include "base/gem_handles.h"
#include "editor/edit_window.h"
#include "base/event_outputs.h"
#include "shell/menu_command.h"
#include "shell/menu_enable.h"
#include "tambex_rsc.h"
#include "shell/routing.h"
#include "shell/window_menu.h"
#include "base/current_windows.h"
#include "doc_windows/doc_window.h"

int16_t event_loop() {
    // While a button is down every return of evnt_multi reports it, so a pass
    // without it means the button came up in between. Either button is asked
    // for (any state but both up): the right one paints with the editor's
    // second pen; everywhere else only the left one is answered.
    bool was_down = false;
    for (;;) {
        // With an editor current the pointer's cell shows in its info line:
        // the first rectangle is the pixel under the pointer, left at the next move.
        const bool follow = cur_edit >= 0;
        const GRECT m1 = follow ? GRECT{mouse_x, mouse_y, 1, 1} : desk_work;
        const int16_t which = evnt_multi(MU_KEYBD | MU_BUTTON | MU_M1 | MU_MESAG, 0x102, 3, 0, follow ? 1 : 0, m1.g_x,
                                         m1.g_y, m1.g_w, m1.g_h, 0, 0, 0, 0, 0, msg_buf, 0, 0, &mouse_x, &mouse_y,
                                         &mouse_button, &key_state, &key_code, &click_count);
        // Every event is handled inside the screen lock; quitting leaves it held for the teardown.
        wind_update(BEG_UPDATE);
        const bool down = (which & MU_BUTTON) != 0;
        button_still_down = int16_t(down && was_down);
        was_down = down;
        int16_t r = 0;
        if ((which & MU_MESAG) && (r = handle_message()) != 0) return r;
        if ((which & MU_BUTTON) && (r = handle_button()) != 0) return r;
        if ((which & MU_KEYBD) && (r = handle_key(key_code)) != 0) return r;
        if (follow && which == MU_M1) {
            // A move alone changes nothing the menu shows.
            edit_pointer(cur_edit, mouse_x, mouse_y);
            wind_update(END_UPDATE);
            continue;
        }
        // What the event did to the windows and histories shows in the menu
        // once, here, whatever command or window changed them.
        update_menu();
        wind_update(END_UPDATE);
    }
}

namespace {

// The editor's menu items by their whole key code (scan code and character):
// Control-M is not Return, nor Control-I Tab, to these.
struct KeyCommand {
    uint16_t code;
    int16_t title, item;
};
const KeyCommand key_commands[] = {
    {0x320D, T_IMAGE, MIRROR},      {0x2106, T_IMAGE, FLIP},        {0x1312, T_IMAGE, ROTATE_CW},
    {0x260C, T_IMAGE, ROTATE_ACW},  {0x8D00, T_IMAGE, SHIFT_UP},    {0x9100, T_IMAGE, SHIFT_DOWN},
    {0x7400, T_IMAGE, SHIFT_RIGHT}, {0x7300, T_IMAGE, SHIFT_LEFT},  {0x1205, T_IMAGE, SWAP},
    {0x9900, T_TEXT, TEXT_UP},      {0xA100, T_TEXT, TEXT_DOWN},    {0x9800, T_TEXT, LETTER_UP},
    {0xA000, T_TEXT, LETTER_DOWN},  {0x9D00, T_TEXT, LETTER_RIGHT}, {0x9B00, T_TEXT, LETTER_LEFT},
};
constexpr uint16_t CTRL_TAB = 0x9400;
constexpr uint8_t CTRL_W = 0x17;

// A key no shortcut took goes to the current window: a collection's to its
// grid; an editor's own keys are the editor's to answer here.
int16_t route_key(uint16_t key) {
    if (cur_doc >= 0) doc_key(cur_doc, key, key_state);
    else if (cur_edit >= 0) edit_key(cur_edit, key, uint16_t(key_state));
    return 0;
}

}  // namespace

int16_t handle_key(int16_t key) {
    struct Shortcut {
        uint8_t ch;
        int16_t title, item;
    };
    static const Shortcut shortcuts[] = {
        {0x11, T_FILE, QUIT},    {0x13, T_FILE, SAVE}, {0x0E, T_FILE, NEW},  {0x0F, T_FILE, OPEN},
        {0x01, T_FILE, SAVE_AS}, {0x18, T_EDIT, CUT},  {0x03, T_EDIT, COPY}, {0x16, T_EDIT, PASTE},
        {0x1A, T_EDIT, UNDO},    {0x19, T_EDIT, REDO},
    };
    const uint16_t code = uint16_t(key);
    const bool shift = (key_state & (K_LSHIFT | K_RSHIFT)) != 0;
    // A shortcut does what its item does, and nothing while the item is disabled.
    for (const KeyCommand& c : key_commands)
        if (c.code == code) return (menu_tree[c.item].ob_state & DISABLED) ? 0 : menu_command(c.title, c.item);
    if (code == CTRL_TAB) {
        cycle_windows(shift ? -1 : 1);
        return 0;
    }
    // The control character decides; the scan code does not matter.
    const uint8_t ch = uint8_t(key & 0xFF);
    if (ch == CTRL_W) {
        close_current_window();
        return 0;
    }
    // Control-Shift-Z redoes, as Control-Y does.
    if (ch == 0x1A && shift) return menu_command(T_EDIT, REDO);
    for (const Shortcut& s : shortcuts)
        if (s.ch == ch) return menu_command(s.title, s.item);
    return route_key(code);
}
