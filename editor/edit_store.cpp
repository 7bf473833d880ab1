// Storing an editor's copy back into its collection, and telling whether it
// would change anything there.
#include "editor/edit_store.h"

#include <cstring>
#include <new>
#include <vector>

#include "base/bitmaps.h"
#include "documents/caption_pairs.h"
#include "documents/doc_listener.h"
#include "documents/doc_store.h"
#include "documents/doc_undo.h"
#include "editor/edit_pixels.h"
#include "editor/edit_table.h"
#include "editor/edit_window.h"

namespace {

// An editor knows its icon only by document and index; a document closed
// while the editor stayed open has let go of it (edit_follow.h).
int16_t source_slot(const EDITWIN* ed) {
    for (int16_t d = 0; d < MAX_DOCS; ++d)
        if (ed->src_doc == &doc_win[d]) return doc_win[d].in_use ? d : -1;
    return -1;
}

// The document's icon the editor stores into, or null when there is none to
// take it: the document closed, the index past its last icon, or the icon
// there now of another size than the editor's planes (icons deleted or moved
// in the document meanwhile), whose planes the copy would overrun.
ICONBLK* store_target(const EDITWIN* ed) {
    const int16_t d = source_slot(ed);
    if (d < 0) return nullptr;
    DOCWIN& doc = doc_win[d];
    if (doc.icons == nullptr || ed->src_index < 0 || ed->src_index >= doc.icon_count) return nullptr;
    ICONBLK* b = &doc.icons[ed->src_index];
    if (b->ib_wicon != ed->icon_blk.ib_wicon || b->ib_hicon != ed->icon_blk.ib_hicon) return nullptr;
    return b;
}

}  // namespace

int16_t edit_source_doc(int16_t slot) {
    const EDITWIN* ed = edit_slot(slot);
    return ed != nullptr ? source_slot(ed) : -1;
}

bool edit_differs(int16_t slot) {
    const EDITWIN* ed = edit_slot(slot);
    if (ed == nullptr) return false;
    const ICONBLK* b = store_target(ed);
    if (b == nullptr) return true;
    const ICONBLK& e = ed->icon_blk;
    if (b->ib_xchar != e.ib_xchar || b->ib_ychar != e.ib_ychar || b->ib_xtext != e.ib_xtext ||
        b->ib_ytext != e.ib_ytext || b->ib_char != e.ib_char)
        return true;
    if (std::strncmp(b->ib_ptext, ed->caption, EDIT_CAPTION_LEN - 1) != 0) return true;
    // The editor's standard-form planes are what it edits; the collection
    // keeps device form.
    const size_t n = edit_plane_bytes(ed);
    if (n == 0 || ed->mask_std == nullptr || ed->data_std == nullptr) return false;
    const int16_t wb = int16_t(e.ib_wicon / 8);
    std::vector<uint8_t> plane(n);
    for (const auto& [stored, edited] : {std::pair{b->ib_pmask, ed->mask_std}, std::pair{b->ib_pdata, ed->data_std}}) {
        to_standard_form(stored, wb, plane.data(), wb, e.ib_hicon);
        if (std::memcmp(plane.data(), edited, n) != 0) return true;
    }
    return false;
}

void edit_store_back(int16_t slot) {
    EDITWIN* ed = edit_slot(slot);
    if (ed == nullptr) return;
    ICONBLK* b = store_target(ed);
    if (b == nullptr) return;
    const ICONBLK& e = ed->icon_blk;
    // The icon stored back is one step of the document's history.
    DOC_CHANGE change;
    doc_change_begin(&change, "edit icon");
    doc_change_content(&change, source_slot(ed), ed->src_index);
    // The partner's caption changes with this one: the same step holds it.
    const int16_t partner = doc_caption_partner(ed->src_doc, ed->src_index);
    const bool pair_changes = partner >= 0 && std::strcmp(ed->src_doc->icons[partner].ib_ptext, ed->caption) != 0;
    if (pair_changes) doc_change_content(&change, source_slot(ed), partner);
    // The target has the editor's size (store_target), so one plane is as long in both.
    const size_t n = edit_plane_bytes(ed);
    if (n > 0 && b->ib_pmask != nullptr && ed->mask_dev != nullptr) std::memcpy(b->ib_pmask, ed->mask_dev, n);
    if (n > 0 && b->ib_pdata != nullptr && ed->data_dev != nullptr) std::memcpy(b->ib_pdata, ed->data_dev, n);
    b->ib_xchar = e.ib_xchar;
    b->ib_ychar = e.ib_ychar;
    b->ib_xtext = e.ib_xtext;
    b->ib_ytext = e.ib_ytext;
    // The two colours and the letter come from the editor.
    b->ib_char = e.ib_char;
    doc_set_caption(ed->src_index, ed->src_doc, ed->caption);
    if (pair_changes) doc_set_caption(partner, ed->src_doc, ed->caption);
    // The document is modified when this changed it: its history says so.
    doc_change_end(&change);
}

bool edit_changes_held(int16_t doc) {
    try {
        for (int16_t slot = 0; slot < MAX_EDITS; ++slot)
            if (edit_win[slot].in_use && edit_source_doc(slot) == doc && edit_differs(slot)) return true;
    } catch (const std::bad_alloc&) {
        return true;
    }
    return false;
}

void edit_store_all(int16_t doc) {
    bool holding[MAX_EDITS] = {};
    bool any = false;
    for (int16_t slot = 0; slot < MAX_EDITS; ++slot) {
        holding[slot] = edit_win[slot].in_use && edit_source_doc(slot) == doc && edit_differs(slot);
        any = any || holding[slot];
    }
    for (int16_t slot = 0; slot < MAX_EDITS; ++slot)
        if (holding[slot]) edit_store_back(slot);
    // The collection shows the stored icons, and the editors lose their mark.
    if (any) doc_announce_changed(doc);
}
