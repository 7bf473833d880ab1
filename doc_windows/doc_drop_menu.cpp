// The menu at the drop point on a document window; what it offers is done
// by the store (doc_drop.h), and the windows follow what the store announces.
#include "doc_windows/doc_drop_menu.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "dialogs/popup.h"
#include "doc_windows/doc_hit_icon.h"
#include "documents/doc_drop.h"
#include "documents/doc_store.h"
#include "base/resource_strings.h"
#include "base/windows_util.h"
#include "tambex_rsc.h"

namespace {

enum class Choice { NOTHING, COPY, MOVE, REPLACE };

bool open_doc(int16_t doc) { return doc >= 0 && doc < MAX_DOCS && doc_win[doc].in_use; }
// A document whose icon k can be taken.
bool has_icon(int16_t doc, int16_t k) {
    return open_doc(doc) && doc_win[doc].icons != nullptr && k >= 0 && k < doc_win[doc].icon_count;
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

// A collection that is full says so; the windows already show that nothing changed.
void tell_full(int16_t result) {
    if (result != DOC_FULL) return;
    try {
        // The menu's place is drawn again first: the alert keeps a copy of
        // the screen under it and puts that back when answered.
        draw_waiting_redraws();
        alert_rsrc(AL_FULL, 1);
    } catch (const std::bad_alloc&) {
        // Without memory for the alert the drop ends as one that changed nothing.
    }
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

void doc_copy_icon(int16_t target, int16_t source, int16_t k, int16_t x, int16_t y) {
    if (!open_doc(target) || !has_icon(source, k)) return;
    const ICONBLK& ib = doc_win[source].icons[k];
    const int16_t t = doc_hit_icon(target, x, y);
    const bool can_replace = has_icon(target, t) && doc_win[target].icons[t].ib_wicon == ib.ib_wicon &&
                             doc_win[target].icons[t].ib_hicon == ib.ib_hicon;
    switch (ask(x, y, target == source, can_replace ? doc_win[target].icons[t].ib_ptext : nullptr)) {
    case Choice::COPY: tell_full(doc_append_icon(target, source, k, false)); break;
    case Choice::MOVE: tell_full(doc_append_icon(target, source, k, true)); break;
    case Choice::REPLACE: doc_replace_icon(target, t, source, k); break;
    case Choice::NOTHING: break;
    }
}
