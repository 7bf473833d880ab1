// An icon dropped on a document window: the menu at the drop point, and the
// copy, move or replace it asks for.
#include <cstdio>
#include <cstring>
#include <new>

#include "dialogs/popup.h"
#include "documents/doc_drop.h"
#include "doc_windows/doc_hit_icon.h"
#include "documents/doc_store.h"
#include "documents/doc_undo.h"
#include "doc_windows/doc_window.h"
#include "editor/edit_follow.h"
#include "base/bitmaps.h"
#include "base/gem_handles.h"
#include "base/windows_util.h"
#include "base/resource_strings.h"
#include "tambex_rsc.h"

namespace {

enum Choice { NOTHING, COPY, MOVE, REPLACE };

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

// The menu of the drop, as the target and the icon under the drop point allow.
Choice ask(int16_t x, int16_t y, bool same_doc, const char* replace_caption) {
    if (replace_caption != nullptr) {
        char replace[DOC_REPLACE_ENTRY];
        doc_replace_entry(replace_caption, replace);
        const char* const entries[] = {" Copy icon ", " Move icon", replace, " Cancel "};
        const int16_t r = popup_menu(x, y, 4, entries);
        return r == 1 ? Choice::COPY : r == 2 ? Choice::MOVE : r == 3 ? Choice::REPLACE : Choice::NOTHING;
    }
    if (same_doc) {
        const char* const entries[] = {" Copy icon ", " Cancel "};
        return popup_menu(x, y, 2, entries) == 1 ? Choice::COPY : Choice::NOTHING;
    }
    const char* const entries[] = {" Copy icon ", " Move icon", " Cancel "};
    const int16_t r = popup_menu(x, y, 3, entries);
    return r == 1 ? Choice::COPY : r == 2 ? Choice::MOVE : Choice::NOTHING;
}

}  // namespace

void doc_replace_entry(const char* caption, char out[DOC_REPLACE_ENTRY]) {
    constexpr size_t FRAME = sizeof " Replace \"\" " - 1;
    constexpr size_t ROOM = DOC_REPLACE_ENTRY - 1 - FRAME;
    const size_t len = caption != nullptr ? std::strlen(caption) : 0;
    if (len <= ROOM) {
        std::snprintf(out, DOC_REPLACE_ENTRY, " Replace \"%s\" ", caption != nullptr ? caption : "");
        return;
    }
    std::snprintf(out, DOC_REPLACE_ENTRY, " Replace \"%.*s...\" ", int(ROOM - 3), caption);
}

int16_t doc_append_icon(int16_t target, int16_t source, int16_t k, bool move) {
    if (!open_doc(target) || !has_icon(source, k)) return -1;
    DOCWIN& T = doc_win[target];
    DOCWIN& S = doc_win[source];
    const ICONBLK copy = S.icons[k];
    // A copy, or a move of both documents, is one step of their histories.
    DOC_CHANGE change;
    doc_change_begin(&change, move ? "move icon" : "copy icon");
    to_standard_in_place(S.icons[k]);
    int16_t r = -1;
    try {
        r = doc_add_icon(target, &copy);
        if (r == DOC_FULL) alert_rsrc(AL_FULL, 1);
    } catch (const std::bad_alloc&) {
        // Only an alert can run out of memory there, and every alert comes
        // before anything of the icon is stored.
        r = -1;
    }
    // Back to device form wherever the source's buffers are now.
    obj_to_device(vdi_handle, S.tree, int16_t(k + 1));
    if (r == 0) {
        doc_change_append(&change, target);
        if (move) {
            doc_change_remove(&change, source, k);
            edit_follow_move(&S, k, &T, int16_t(T.icon_count - 1));
            doc_remove_icon(k, source);
        }
    }
    // The modified flags follow the histories.
    doc_change_end(&change);
    if (r == 0 && move && source != target) doc_show_changed(source);
    doc_show_changed(target);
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
    doc_change_end(&change);

    // A taller or lower caption box may change the height of the rows.
    if (doc_icon_reach(to) != reach_before) {
        doc_show_changed(target);
    } else if (T.handle > 0) {
        post_redraw(T.handle, T.work);
    }
}

void doc_copy_icon(int16_t target, int16_t source, int16_t k, int16_t x, int16_t y) {
    if (!open_doc(target) || !has_icon(source, k)) return;
    const ICONBLK& ib = doc_win[source].icons[k];
    const int16_t t = doc_hit_icon(target, x, y);
    const bool can_replace = has_icon(target, t) && doc_win[target].icons[t].ib_wicon == ib.ib_wicon &&
                             doc_win[target].icons[t].ib_hicon == ib.ib_hicon;
    switch (ask(x, y, target == source, can_replace ? doc_win[target].icons[t].ib_ptext : nullptr)) {
    case Choice::COPY: doc_append_icon(target, source, k, false); break;
    case Choice::MOVE: doc_append_icon(target, source, k, true); break;
    case Choice::REPLACE: doc_replace_icon(target, t, source, k); break;
    case Choice::NOTHING: break;
    }
}
