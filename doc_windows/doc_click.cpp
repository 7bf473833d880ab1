// A press of the left button on a document's grid: a single click selects or
// deselects the icon under the pointer, a double click opens it in an editor,
// and a press that moves drags the icon's outline to wherever it is dropped.
#include <new>

#include "dialogs/popup.h"
#include "documents/doc_drop.h"
#include "doc_windows/doc_drop_menu.h"
#include "doc_windows/doc_hit_icon.h"
#include "documents/doc_store.h"
#include "doc_windows/doc_window.h"
#include "editor/edit_open.h"
#include "editor/edit_window.h"
#include "base/desktop.h"
#include "base/event_outputs.h"
#include "base/windows_util.h"
#include "gem/gem.h"

namespace {

// One wait for the left button to come up or the pointer to leave the 1 x 1
// box at the pressed point: true when it moved.
bool pointer_moved_while_pressed() {
    int16_t x, y, button, kstate, key, clicks;
    const int16_t which = evnt_multi(MU_BUTTON | MU_M1, 1, 1, 0, 1, mouse_x, mouse_y, 1, 1, 0, 0, 0, 0, 0, nullptr, 0,
                                     0, &x, &y, &button, &kstate, &key, &clicks);
    return (which & MU_M1) != 0;
}

static_assert(MAX_DOCS == MAX_EDITS, "one walk looks at both tables");

// Where the outline was let go decides: a document window is offered copy,
// move or replace, an editor takes the icon, anywhere else (the desktop or a
// window of neither table) the icon can be deleted.
void drop_icon(int16_t doc, int16_t k, int16_t x, int16_t y) {
    const int16_t h = wind_find(x, y);
    for (int16_t i = 0; h > 0 && i < MAX_DOCS; ++i) {
        if (doc_win[i].in_use && doc_win[i].handle == h) {
            doc_copy_icon(i, doc, k, x, y);
            return;
        }
        if (edit_win[i].in_use && edit_win[i].handle == h) {
            edit_drop_icon(&doc_win[doc], &edit_win[i], k);
            return;
        }
    }
    const char* const entries[] = {" Delete icon ", " Cancel "};
    if (popup_menu(x, y, 2, entries) == 1) doc_delete_icon(k, doc);
}

// The outline of the icon's picture follows the pointer, inside the desktop,
// from where the picture is on screen; the drop point is the outline's top
// left corner where the button came up.
void drag_icon(int16_t doc, int16_t k) {
    const DOCWIN& d = doc_win[doc];
    const ICONBLK& ib = d.icons[k];
    const OBJECT& o = d.tree[k + 1];
    // The picture's own place, even when scrolling hides the top of its cell.
    const int16_t x = int16_t(d.work.g_x + o.ob_x + ib.ib_xicon);
    const int16_t y = int16_t(d.work.g_y + o.ob_y - d.scroll_y + ib.ib_yicon);
    int16_t end_x = x, end_y = y;
    graf_mouse(FLAT_HAND, nullptr);
    try {
        graf_dragbox(ib.ib_wicon, ib.ib_hicon, x, y, desk_work.g_x, desk_work.g_y, desk_work.g_w, desk_work.g_h, &end_x,
                     &end_y);
    } catch (const std::bad_alloc&) {
        graf_mouse(work_mouse.shape, work_mouse.form);
        throw;
    }
    graf_mouse(work_mouse.shape, work_mouse.form);
    // An outline let go where it started was never dragged: that was a click.
    if (end_x == x && end_y == y) return;
    drop_icon(doc, k, end_x, end_y);
}

}  // namespace

void doc_click(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use || doc_win[doc].handle == -1) return;
    const int16_t k = doc_hit_icon(doc, mouse_x, mouse_y);
    // Empty space changes nothing, not even the selection.
    if (k < 0) return;
    doc_deselect_others(doc, k);
    doc_win[doc].tree[k + 1].ob_state ^= SELECTED;
    doc_redraw_icon(doc, k);

    // A double click arrives as one press: it toggles the selection once and opens the icon.
    if (click_count == 2) {
        const GRECT cell = doc_icon_cell(doc, k);
        edit_open(k, &doc_win[doc], &cell);
        return;
    }
    if (!pointer_moved_while_pressed()) return;
    // A drop that runs out of memory ends there: what it changes it makes
    // whole before it shows it, and its menus change nothing until answered.
    try {
        drag_icon(doc, k);
    } catch (const std::bad_alloc&) {}
}
