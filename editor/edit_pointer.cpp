// The pointer's cell in the info line while no button is down: the event
// loop reports each move of the pointer, and only a move onto another cell
// of the current editor's canvas rewrites the line.
#include "editor/edit_draw.h"
#include "editor/edit_view.h"
#include "editor/edit_window.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {
// A point of the work area of ed's window, as the click test counts it.
bool in_work(const EDITWIN& ed, int16_t x, int16_t y) {
    return x >= ed.work.g_x && y >= ed.work.g_y && x <= ed.work.g_x + ed.work.g_w && y <= ed.work.g_y + ed.work.g_h;
}
}  // namespace

void edit_pointer(int16_t slot, int16_t x, int16_t y) {
    if (slot < 0 || slot >= MAX_EDITS || !edit_win[slot].in_use || editor_tree == nullptr) return;
    EDITWIN* ed = &edit_win[slot];
    // Most moves are elsewhere: nothing is looked up for them.
    if (ed->handle <= 0 || !in_work(*ed, x, y) || wind_find(x, y) != ed->handle) return;
    edit_bind(slot);
    EditView v;
    int16_t cx = 0, cy = 0;
    if (edit_view(ed, &v) && edit_view_cell(v, x, y, &cx, &cy)) edit_show_info(ed, cx, cy);
}
