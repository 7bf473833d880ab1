// The editor's keys: the cell cursor and painting with it, the pens, the
// tools, the zoom, and moving, fixing and deleting the selection. Keys with
// Control or Alt are left to the menu shortcuts, but for the zoom's.
#include <cctype>

#include "editor/edit_draw.h"
#include "editor/edit_pixels.h"
#include "editor/edit_selection.h"
#include "editor/edit_shapes.h"
#include "editor/edit_table.h"
#include "editor/edit_tools.h"
#include "editor/edit_undo.h"
#include "editor/edit_view.h"
#include "editor/edit_window.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {

// The editor whose last key painted: Shift and an arrow go on with its step.
const EDITWIN* key_stroke = nullptr;

constexpr uint8_t SCAN_UP = 0x48, SCAN_DOWN = 0x50, SCAN_LEFT = 0x4B, SCAN_RIGHT = 0x4D;
constexpr uint8_t SCAN_DELETE = 0x53, SCAN_BACKSPACE = 0x0E, SCAN_ESCAPE = 0x01;
constexpr uint8_t SCAN_MINUS = 0x0C, SCAN_EQUALS = 0x0D, SCAN_PAD_MINUS = 0x4A, SCAN_PAD_PLUS = 0x4E;

// The tool each letter chooses, as the panel's buttons say.
int16_t tool_of_letter(char c) {
    switch (c) {
    case 'd': return TOOL_DRAW;
    case 'l': return TOOL_LINE;
    case 'b': return TOOL_BOX;
    case 'x': return TOOL_BAR;
    case 'o': return TOOL_OVAL;
    case 'c': return TOOL_DISC;
    case 'f': return TOOL_FILL;
    case 's': return TOOL_SELECT;
    default: return -1;
    }
}

// The cursor's cell takes the pen's state.
void paint_cursor(EDITWIN* ed, bool go_on) {
    if (!go_on || key_stroke != ed) edit_undo_before(ed);
    key_stroke = ed;
    if (!edit_pixel_inside(ed, ed->cur_x, ed->cur_y) || edit_get_state(ed, ed->cur_x, ed->cur_y) == (ed->pen & 3))
        return;
    edit_set_state(ed, ed->cur_x, ed->cur_y, ed->pen & 3);
    edit_undo_continue(ed, "paint");
    const GRECT cell{ed->cur_x, ed->cur_y, 1, 1};
    edit_draw_area(ed, cell);
    edit_refresh_cells(ed, cell);
}

void move_cursor(EDITWIN* ed, int dx, int dy, bool paint) {
    const int16_t w = ed->icon_blk.ib_wicon, h = ed->icon_blk.ib_hicon;
    const GRECT old{ed->cur_x, ed->cur_y, 1, 1};
    const bool was_on = ed->cursor_on != 0;
    int x = ed->cur_x + dx, y = ed->cur_y + dy;
    x = x < 0 ? 0 : x >= w ? w - 1 : x;
    y = y < 0 ? 0 : y >= h ? h - 1 : y;
    ed->cur_x = int16_t(x);
    ed->cur_y = int16_t(y);
    ed->cursor_on = 1;
    if (edit_scroll_to(ed, x, y)) {
        edit_show_view(ed);
    } else {
        if (was_on) edit_draw_area(ed, old);
        edit_draw_area(ed, GRECT{ed->cur_x, ed->cur_y, 1, 1});
    }
    edit_show_info(ed, x, y);
    if (paint) paint_cursor(ed, true);
}

void move_selection(EDITWIN* ed, int dx, int dy) {
    GRECT old{};
    if (!edit_selection_rect(ed, &old)) return;
    edit_undo_before(ed);
    if (!edit_selection_move_to(ed, old.g_x + dx, old.g_y + dy)) return;
    edit_undo_after(ed, "move");
    GRECT now{};
    edit_selection_rect(ed, &now);
    const int16_t l = old.g_x < now.g_x ? old.g_x : now.g_x, t = old.g_y < now.g_y ? old.g_y : now.g_y;
    const GRECT shown{l, t, int16_t(old.g_w + 1), int16_t(old.g_h + 1)};
    edit_draw_area(ed, shown);
    edit_refresh_cells(ed, shown);
}

bool arrow(EDITWIN* ed, uint8_t scan, bool shift) {
    int dx = 0, dy = 0;
    switch (scan) {
    case SCAN_UP: dy = -1; break;
    case SCAN_DOWN: dy = 1; break;
    case SCAN_LEFT: dx = -1; break;
    case SCAN_RIGHT: dx = 1; break;
    default: return false;
    }
    GRECT r{};
    if (edit_selection_rect(ed, &r)) move_selection(ed, dx, dy);
    else move_cursor(ed, dx, dy, shift);
    return true;
}

}  // namespace

bool edit_key(int16_t slot, uint16_t key, uint16_t shift) {
    EDITWIN* ed = edit_slot(slot);
    if (ed == nullptr || editor_tree == nullptr) return false;
    edit_bind(slot);
    const uint8_t scan = uint8_t(key >> 8), ch = uint8_t(key & 0xFF);
    const bool ctrl = (shift & K_CTRL) != 0, alt = (shift & K_ALT) != 0;
    const bool shifted = (shift & (K_LSHIFT | K_RSHIFT)) != 0;

    // The zoom: Control with + or -, or the keys alone.
    if (scan == SCAN_EQUALS || scan == SCAN_PAD_PLUS || ch == '+' || ((ctrl || ch == 0) && scan == SCAN_MINUS) ||
        scan == SCAN_PAD_MINUS || ch == '-' || ch == 0x1F) {
        if (alt) return false;
        EditView v;
        if (!edit_view(ed, &v)) return true;
        const bool in = scan == SCAN_EQUALS || scan == SCAN_PAD_PLUS || ch == '+';
        edit_set_zoom(ed, int16_t(v.cell + (in ? 1 : -1)));
        return true;
    }
    if (ctrl || alt) return false;
    if (ch == 0 || ch == '2' || ch == '4' || ch == '6' || ch == '8') {
        if ((ch == 0 || scan >= 0x47) && arrow(ed, scan, shifted)) return true;
    }
    if (scan == SCAN_ESCAPE) {
        if (edit_cancel_shape(ed)) return true;
        GRECT r{};
        if (!edit_selection_rect(ed, &r)) return false;
        edit_drop_selection_frame(ed);
        return true;
    }
    // Delete is Edit > Delete, whose shortcut the menu shows it to be (Undo
    // gives back what it cleared); Backspace clears a selection alone.
    if (scan == SCAN_DELETE || scan == SCAN_BACKSPACE) {
        GRECT r{};
        if (scan == SCAN_BACKSPACE && !edit_selection_rect(ed, &r)) return false;
        edit_command(slot, DELETE);
        return true;
    }
    if (ch == ' ') {
        if (ed->cursor_on == 0) {
            ed->cursor_on = 1;
            edit_draw_area(ed, GRECT{ed->cur_x, ed->cur_y, 1, 1});
        }
        paint_cursor(ed, false);
        return true;
    }
    if (ch >= '1' && ch <= '4') {
        edit_choose_pen(int16_t(PEN0 + (ch - '1')), ed);
        return true;
    }
    const int16_t tool = tool_of_letter(char(std::tolower(ch)));
    if (tool >= 0) {
        edit_choose_tool(ed, tool);
        return true;
    }
    return false;
}
