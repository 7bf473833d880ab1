// A collection window worked from the keyboard: the arrows, Home and End
// move the one selection from icon to icon and scroll it into view, Escape
// clears it, Page Up and Page Down scroll, Return opens the selected icon in an editor, Delete
// deletes it as a drop on the desktop would; Edit > Copy and Paste copy an
// icon from one collection into another.
#include "doc_windows/doc_window.h"

#include <new>

#include "base/windows_util.h"
#include "doc_windows/doc_hit_icon.h"
#include "documents/doc_drop.h"
#include "documents/doc_listener.h"
#include "documents/doc_store.h"
#include "editor/edit_open.h"
#include "base/resource_strings.h"
#include "tambex_rsc.h"

namespace {

// PC key codes: scan code high, character low.
constexpr uint16_t KEY_UP = 0x4800, KEY_DOWN = 0x5000, KEY_LEFT = 0x4B00, KEY_RIGHT = 0x4D00;
constexpr uint16_t KEY_HOME = 0x4700, KEY_END = 0x4F00, KEY_PGUP = 0x4900, KEY_PGDN = 0x5100;
constexpr uint16_t KEY_DELETE = 0x5300, KEY_ESCAPE = 0x011B;
constexpr uint8_t CHAR_RETURN = 0x0D;

bool usable(int16_t doc) {
    return doc >= 0 && doc < MAX_DOCS && doc_win[doc].in_use && doc_win[doc].handle > 0 && doc_win[doc].tree != nullptr;
}

// The cell of icon k comes into view, a margin around it where the grid has one.
void scroll_into_view(int16_t doc, int16_t k) {
    const DOCWIN& d = doc_win[doc];
    const int32_t top = d.tree[k + 1].ob_y, bottom = top + d.row_h;
    if (top - DOC_MARGIN < d.scroll_y) doc_scroll_to(doc, top - DOC_MARGIN);
    else if (bottom + DOC_MARGIN > d.scroll_y + d.work.g_h) doc_scroll_to(doc, bottom + DOC_MARGIN - d.work.g_h);
}

void select_icon(int16_t doc, int16_t k) {
    DOCWIN& d = doc_win[doc];
    if (k < 0 || k >= int16_t(d.icon_count)) return;
    doc_deselect_others(doc, k);
    d.tree[k + 1].ob_state |= SELECTED;
    scroll_into_view(doc, k);
    doc_redraw_icon(doc, k);
}

// Where an arrow or Home and End take the selection from icon k (-1: none).
int16_t step(const DOCWIN& d, int16_t k, uint16_t key) {
    const int16_t last = int16_t(d.icon_count - 1), per_row = d.columns > 0 ? d.columns : int16_t(1);
    if (key == KEY_HOME) return 0;
    if (key == KEY_END) return last;
    // With nothing selected any arrow starts at the first icon.
    if (k < 0) return 0;
    switch (key) {
    case KEY_LEFT: return k > 0 ? int16_t(k - 1) : k;
    case KEY_RIGHT: return k < last ? int16_t(k + 1) : k;
    case KEY_UP: return k >= per_row ? int16_t(k - per_row) : k;
    // Down from the last full row goes to the last icon of the short row below.
    case KEY_DOWN: return k + per_row <= last ? int16_t(k + per_row) : (k / per_row < last / per_row ? last : k);
    default: return k;
    }
}

void open_selected(int16_t doc, int16_t k) {
    if (k < 0) return;
    const GRECT cell = doc_icon_cell(doc, k);
    edit_open(k, &doc_win[doc], &cell);
}

void delete_selected(int16_t doc, int16_t k) {
    if (k < 0) return;
    doc_delete_icon(k, doc);
    // The icon that took its place carries the selection on; after the last
    // icon, the one before it does.
    const int16_t now = doc_selected_icon(doc);
    select_icon(doc, now >= 0 ? now : int16_t(doc_win[doc].icon_count - 1));
}

// --- The icon Edit > Copy took in a collection, followed as the collections change.

int16_t clip_doc = -1, clip_icon = -1;

void clip_forget() { clip_doc = clip_icon = -1; }

void clip_inserted(int16_t doc, int16_t k) {
    if (doc == clip_doc && k <= clip_icon) ++clip_icon;
}
void clip_removed(int16_t doc, int16_t k) {
    if (doc != clip_doc) return;
    if (k == clip_icon) clip_forget();
    else if (k < clip_icon) --clip_icon;
}
void clip_moved(int16_t doc, int16_t k, int16_t to, int16_t to_k) {
    if (doc != clip_doc || k != clip_icon) return;
    clip_doc = to;
    clip_icon = to_k;
}
// An undone or redone step may have put icons in or taken them out anywhere from `from`.
void clip_stepped(int16_t doc, int16_t from, int16_t) {
    if (doc == clip_doc && clip_icon >= from) clip_forget();
}
void clip_freed(int16_t doc) {
    if (doc == clip_doc) clip_forget();
}

const DOC_LISTENER clip_listener = {clip_inserted, clip_removed, clip_moved, nullptr,
                                    nullptr,       clip_stepped, clip_freed};

}  // namespace

bool doc_key(int16_t doc, uint16_t key, int16_t) {
    if (!usable(doc)) return false;
    const DOCWIN& d = doc_win[doc];
    const int16_t k = doc_selected_icon(doc);
    switch (key) {
    case KEY_UP:
    case KEY_DOWN:
    case KEY_LEFT:
    case KEY_RIGHT:
    case KEY_HOME:
    case KEY_END:
        if (d.icon_count > 0) select_icon(doc, step(d, k, key));
        return true;
    case KEY_PGUP: doc_scroll_to(doc, int32_t(d.scroll_y) - d.work.g_h); return true;
    case KEY_PGDN: doc_scroll_to(doc, int32_t(d.scroll_y) + d.work.g_h); return true;
    case KEY_DELETE: delete_selected(doc, k); return true;
    case KEY_ESCAPE: doc_deselect_others(doc, -1); return true;
    default: break;
    }
    if ((key & 0xFF) == CHAR_RETURN) {
        open_selected(doc, k);
        return true;
    }
    return false;
}

void doc_copy_command(int16_t doc) {
    const int16_t k = doc_selected_icon(doc);
    if (!usable(doc) || k < 0) return;
    doc_listen(&clip_listener);
    clip_doc = doc;
    clip_icon = k;
}

void doc_delete_command(int16_t doc) {
    if (usable(doc)) delete_selected(doc, doc_selected_icon(doc));
}

void doc_paste_command(int16_t doc) {
    if (!usable(doc) || clip_doc < 0 || !doc_win[clip_doc].in_use || clip_icon >= doc_win[clip_doc].icon_count) return;
    const int16_t sel = doc_selected_icon(doc);
    const int16_t at = sel >= 0 ? int16_t(sel + 1) : int16_t(doc_win[doc].icon_count);
    int16_t r = -1;
    try {
        r = doc_insert_copy(doc, at, clip_doc, clip_icon);
    } catch (const std::bad_alloc&) {
        return;  // nothing changed: the store makes a copy whole or not at all
    }
    if (r == DOC_FULL) {
        alert_rsrc(AL_FULL, 1);
        return;
    }
    // The copy is the selection now, wherever it went.
    if (r == 0) select_icon(doc, at < int16_t(doc_win[doc].icon_count) ? at : int16_t(doc_win[doc].icon_count - 1));
}
