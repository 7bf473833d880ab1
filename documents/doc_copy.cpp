// Copying, moving and replacing icons between documents, each one step of
// the histories, announced once it is whole.
#include <cstring>
#include <new>

#include "documents/caption_pairs.h"
#include "documents/doc_drop.h"
#include "documents/doc_entries.h"
#include "documents/doc_listener.h"
#include "documents/doc_store.h"
#include "documents/doc_undo.h"
#include "base/bitmaps.h"
#include "base/gem_handles.h"

namespace {

bool open_doc(int16_t doc) { return doc >= 0 && doc < MAX_DOCS && doc_win[doc].in_use; }
// A document whose icon k can be taken.
bool has_icon(int16_t doc, int16_t k) {
    return open_doc(doc) && doc_win[doc].icons != nullptr && k >= 0 && k < doc_win[doc].icon_count;
}

// The store keeps its planes in device form, the appending takes them in
// standard form; for one plane the conversion undoes itself.
void to_standard_in_place(ICONBLK& ib) {
    const int16_t wb = int16_t(ib.ib_wicon / 8);
    to_standard_form(ib.ib_pmask, wb, ib.ib_pmask, wb, ib.ib_hicon);
    to_standard_form(ib.ib_pdata, wb, ib.ib_pdata, wb, ib.ib_hicon);
}

}  // namespace

namespace {

// Appends a copy of icon k of source to target (which may be the source):
// 0, or what the store refused it with; target unchanged then.
int16_t add_copy(int16_t target, int16_t source, int16_t k) {
    DOCWIN& S = doc_win[source];
    const ICONBLK copy = S.icons[k];
    to_standard_in_place(S.icons[k]);
    int16_t r = -1;
    try {
        r = doc_add_icon(target, &copy);
    } catch (const std::bad_alloc&) {
        // Nothing of the icon is stored before the store has room for all of it.
        r = -1;
    }
    // Back to device form wherever the source's buffers are now.
    obj_to_device(vdi_handle, S.tree, int16_t(k + 1));
    return r;
}

}  // namespace

int16_t doc_append_icon(int16_t target, int16_t source, int16_t k, bool move) {
    if (!open_doc(target) || !has_icon(source, k)) return -1;
    DOCWIN& T = doc_win[target];
    // A copy, or a move of both documents, is one step of their histories.
    DOC_CHANGE change;
    doc_change_begin(&change, move ? "move icon" : "copy icon");
    const int16_t r = add_copy(target, source, k);
    if (r == 0) {
        doc_change_append(&change, target);
        if (move) {
            doc_change_remove(&change, source, k);
            doc_announce_moved(source, k, target, int16_t(T.icon_count - 1));
            doc_remove_icon(k, source);
        }
    }
    // The modified flags follow the histories.
    doc_change_end(&change);
    if (r == 0 && move && source != target) doc_announce_changed(source);
    doc_announce_changed(target);
    return r;
}

int16_t doc_insert_copy(int16_t target, int16_t at, int16_t source, int16_t k) {
    if (!open_doc(target) || !has_icon(source, k)) return -1;
    DOCWIN& T = doc_win[target];
    DOC_CHANGE change;
    doc_change_begin(&change, "paste icon");
    const int16_t r = add_copy(target, source, k);
    if (r == 0) {
        // Stored at the end, then its entry taken to its place: the planes
        // and caption stay where the store put them.
        const int16_t last = int16_t(T.icon_count - 1);
        if (at < 0 || at > last) at = last;
        if (at < last) {
            const ICONBLK e = T.icons[last];
            doc_remove_icon(last, target);
            if (!doc_insert_entry(&T, at, e)) at = -1;  // cannot fail: the room was just freed
        }
        if (at >= 0) doc_change_insert(&change, target, at);
    }
    doc_change_end(&change);
    doc_announce_changed(target);
    return r;
}

void doc_replace_icon(int16_t target, int16_t t, int16_t source, int16_t k) {
    if (!has_icon(target, t) || !has_icon(source, k)) return;
    DOCWIN& T = doc_win[target];
    const ICONBLK& from = doc_win[source].icons[k];
    ICONBLK& to = T.icons[t];
    if (from.ib_wicon != to.ib_wicon || from.ib_hicon != to.ib_hicon) return;
    const int32_t plane = doc_plane_bytes(to.ib_wicon, to.ib_hicon);
    if (plane < 0) return;
    const int32_t reach_before = doc_icon_reach(to);
    DOC_CHANGE change;
    doc_change_begin(&change, "replace icon");
    doc_change_content(&change, target, t);
    // In the desktop format the pair's other icon shows the caption too.
    const int16_t partner = doc_caption_partner(&T, t);
    const bool pair_changes = partner >= 0 && std::strcmp(T.icons[partner].ib_ptext, from.ib_ptext) != 0;
    if (pair_changes) doc_change_content(&change, target, partner);

    // Both are in device form: the bytes go over as they are.
    std::memmove(to.ib_pmask, from.ib_pmask, size_t(plane));
    std::memmove(to.ib_pdata, from.ib_pdata, size_t(plane));
    to.ib_char = from.ib_char;
    to.ib_xchar = from.ib_xchar;
    to.ib_xicon = from.ib_xicon;
    to.ib_xtext = from.ib_xtext;
    to.ib_ytext = from.ib_ytext;
    to.ib_wtext = from.ib_wtext;
    to.ib_htext = from.ib_htext;
    doc_set_caption(t, &T, from.ib_ptext);
    if (pair_changes) doc_set_caption(partner, &T, T.icons[t].ib_ptext);
    doc_change_end(&change);
    if (pair_changes) doc_announce_replaced(target, partner);

    // A taller or lower caption box may change the height of the rows.
    if (doc_icon_reach(to) != reach_before) doc_announce_changed(target);
    else doc_announce_replaced(target, t);
}
