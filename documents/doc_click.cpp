// A press of the left button on a document's grid: a single click selects or
// deselects the icon under the pointer, a double click opens it in an editor.
#include "documents/doc_hit_icon.h"
#include "documents/doc_store.h"
#include "documents/doc_window.h"
#include "editor/edit_open.h"
#include "shell/event_outputs.h"
#include "shell/windows_util.h"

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
    // Pressing and moving will drag the icon; until then it is a plain click.
}
