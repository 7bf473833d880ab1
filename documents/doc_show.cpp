// Showing a document whose icons a drop has changed.
#include <new>

#include "documents/doc_drop.h"
#include "documents/doc_store.h"
#include "documents/doc_window.h"
#include "shell/windows_util.h"

void doc_show_changed(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use) return;
    // The change is made whole before it is shown. Telling the window of the
    // new grid needs the window system's memory: when that runs out, the
    // layout is done all the same and the window is told again, as far as
    // memory allows, so that the frame shows the grid there is.
    try {
        doc_layout(doc);
    } catch (const std::bad_alloc&) {
        try {
            doc_layout(doc);
        } catch (const std::bad_alloc&) {
        }
    }
    // The message needs no memory.
    if (doc_win[doc].handle > 0) post_redraw(doc_win[doc].handle, doc_win[doc].work);
}
