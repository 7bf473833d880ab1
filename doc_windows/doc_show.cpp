// The collection's window following its collection: what the store
// announces is laid out and redrawn, and a freed collection's window closes.
#include "base/current_windows.h"
#include "base/windows_util.h"
#include "doc_windows/doc_window.h"
#include "doc_windows/pick_window.h"
#include "documents/doc_listener.h"
#include "documents/doc_store.h"
#include "editor/edit_follow.h"

void doc_show_changed(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use) return;
    doc_layout_retold(doc);
    // The message needs no memory.
    if (doc_win[doc].handle > 0) post_redraw(doc_win[doc].handle, doc_win[doc].work);
}

namespace {

// The rows stay as they are: only the pictures are drawn again.
void show_replaced(int16_t doc, int16_t) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use) return;
    if (doc_win[doc].handle > 0) post_redraw(doc_win[doc].handle, doc_win[doc].work);
}

void close_freed(int16_t doc) {
    if (doc >= 0 && doc < MAX_DOCS && doc_win[doc].handle != -1) doc_close_window(doc);
}

const DOC_LISTENER window_listener = {
    nullptr, nullptr, nullptr, show_replaced, doc_show_changed, doc_relayout_places, close_freed,
};

}  // namespace

void doc_windows_follow() {
    doc_listen(&window_listener);
    set_current_picker(pick_window);
    // The title's mark counts the changes editors hold: it follows theirs.
    edit_tell_retitled(doc_show_title);
}
