// Closing an editor: its copy of the icon goes back into the document it came
// from, and the slot is freed.
#include "documents/doc_listener.h"
#include "editor/edit_open.h"
#include "editor/edit_store.h"
#include "editor/edit_table.h"
#include "editor/edit_window.h"
#include "base/current_windows.h"

void edit_closed(int16_t slot, const void*) {
    EDITWIN* ed = edit_slot(slot);
    if (ed == nullptr) return;
    edit_store_back(slot);
    // The document shows the stored icon, wherever its window lies.
    const int16_t doc = edit_source_doc(slot);
    if (doc >= 0) doc_announce_changed(doc);
    graf_shrinkbox(ed->icon_rect.g_x, ed->icon_rect.g_y, ed->icon_rect.g_w, ed->icon_rect.g_h, ed->work.g_x,
                   ed->work.g_y, ed->work.g_w, ed->work.g_h);
    if (ed->handle > 0) {
        wind_close(ed->handle);
        wind_delete(ed->handle);
    }
    ed->handle = -1;
    if (cur_edit == slot) cur_edit = -1;
    edit_release(slot);
    pick_current();
}
