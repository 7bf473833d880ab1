// A press of the left button on a document's grid: a single click selects or
// deselects the icon under the pointer, a double click opens it in an editor.
#include "documents/doc_hit_icon.h"
#include "documents/doc_store.h"
#include "documents/doc_window.h"
#include "editor/edit_open.h"
#include "shell/event_outputs.h"
#include "shell/windows_util.h"
#include "gem/gem.h"

namespace {

void redraw_cell(int16_t doc, int16_t k) { post_redraw(doc_win[doc].handle, doc_icon_cell(doc, k)); }

// At most one icon carries the selection: the one clicked last.
void deselect_others(int16_t doc, int16_t keep) {
    OBJECT* tree = doc_win[doc].tree;
    for (int16_t j = 0; j < int16_t(doc_win[doc].icon_count); ++j) {
        if (j == keep || !(tree[j + 1].ob_state & SELECTED)) continue;
        tree[j + 1].ob_state &= uint16_t(~SELECTED);
        redraw_cell(doc, j);
    }
}

// One wait for the left button to come up or the pointer to leave the 1 x 1
// box at the pressed point: true when it moved.
bool pointer_moved_while_pressed() {
    int16_t x, y, button, kstate, key, clicks;
    const int16_t which = evnt_multi(MU_BUTTON | MU_M1, 1, 1, 0, 1, mouse_x, mouse_y, 1, 1, 0, 0, 0, 0, 0,
                                     nullptr, 0, 0, &x, &y, &button, &kstate, &key, &clicks);
    return (which & MU_M1) != 0;
}

void wait_button_up() {
    int16_t x, y, button, kstate, key, clicks;
    evnt_multi(MU_BUTTON, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, &x, &y, &button, &kstate, &key,
               &clicks);
}

}  // namespace

void doc_click(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use || doc_win[doc].handle == -1) return;
    const int16_t k = doc_hit_icon(doc, mouse_x, mouse_y);
    // Empty space changes nothing, not even the selection.
    if (k < 0) return;
    deselect_others(doc, k);
    doc_win[doc].tree[k + 1].ob_state ^= SELECTED;
    redraw_cell(doc, k);

    // A double click arrives as one press: it toggles the selection once and opens the icon.
    if (click_count == 2) {
        const GRECT cell = doc_icon_cell(doc, k);
        edit_open(k, &doc_win[doc], &cell);
        return;
    }
    if (!pointer_moved_while_pressed()) return;
    // Dragging the icon is not built yet: the press ends with the button, so
    // that the loop does not take the held button for further clicks.
    wait_button_up();
}
