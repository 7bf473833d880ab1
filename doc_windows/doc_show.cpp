// Showing a document whose icons a drop has changed.
#include "documents/doc_drop.h"
#include "documents/doc_store.h"
#include "doc_windows/doc_window.h"
#include "base/windows_util.h"

void doc_show_changed(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use) return;
    doc_layout_retold(doc);
    // The message needs no memory.
    if (doc_win[doc].handle > 0) post_redraw(doc_win[doc].handle, doc_win[doc].work);
}
