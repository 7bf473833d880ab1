// Removing an icon from a document: the entries close up behind it, while
// every object keeps its place and state in the grid.
#include <cstring>

#include "documents/doc_drop.h"
#include "documents/doc_listener.h"
#include "documents/doc_store.h"
#include "documents/doc_undo.h"

void doc_remove_icon(int16_t d, int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use) return;
    DOCWIN& D = doc_win[doc];
    const int16_t n = int16_t(D.icon_count);
    if (D.icons == nullptr || D.tree == nullptr || d < 0 || d >= n) return;

    // Object j + 1 keeps pointing at entry j: moving the entries down moves
    // the pictures down the grid. The planes and caption of the removed icon
    // stay in the buffers while a step may put it back; the store takes
    // their room back when it needs it and no step does.
    std::memmove(&D.icons[d], &D.icons[d + 1], size_t(n - 1 - d) * sizeof(ICONBLK));
    std::memset(&D.icons[n - 1], 0, sizeof(ICONBLK));
    objc_delete(D.tree, n);
    D.tree[n].ob_flags &= uint16_t(~LASTOB);
    D.icon_count = uint16_t(n - 1);
    D.tree[n - 1].ob_flags |= LASTOB;
    doc_announce_removed(doc, d);
}

void doc_delete_icon(int16_t d, int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use || d < 0 || d >= doc_win[doc].icon_count) return;
    DOC_CHANGE change;
    doc_change_begin(&change, "delete icon");
    doc_change_remove(&change, doc, d);
    doc_remove_icon(d, doc);
    doc_change_end(&change);
    doc_announce_changed(doc);
}
