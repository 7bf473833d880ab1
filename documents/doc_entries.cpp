// An entry back into the store. Each icon object keeps referring to the
// entry of its own place and keeps its own state, so a selection stays where
// it was on the grid; only the last object comes and goes.
#include "documents/doc_entries.h"

#include <cstring>

#include "documents/doc_store.h"
#include "editor/edit_follow.h"

bool doc_insert_entry(DOCWIN* d, int16_t k, const ICONBLK& e) {
    if (d == nullptr || d->icons == nullptr || d->tree == nullptr || k < 0 || k > d->icon_count ||
        d->icon_count >= d->icons_size / sizeof(ICONBLK))
        return false;
    const int16_t n = int16_t(d->icon_count);
    edit_follow_insertion(d, k);
    std::memmove(&d->icons[k + 1], &d->icons[k], size_t(n - k) * sizeof(ICONBLK));
    d->icons[k] = e;
    OBJECT* o = &d->tree[n + 1];
    std::memset(o, 0, sizeof *o);
    o->ob_next = o->ob_head = o->ob_tail = NIL;
    o->ob_type = G_ICON;
    o->ob_flags = LASTOB;
    o->ob_state = NORMAL;
    o->ob_spec = reinterpret_cast<OBSPEC>(&d->icons[n]);
    o->ob_width = DOC_CELL_W;
    o->ob_height = DOC_CELL_H;
    objc_add(d->tree, ROOT, int16_t(n + 1));
    if (n > 0) d->tree[n].ob_flags &= uint16_t(~LASTOB);
    d->icon_count = uint16_t(n + 1);
    return true;
}
