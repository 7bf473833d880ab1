// An entry back into the store. Each icon object keeps referring to the
// entry of its own place and keeps its own state, so a selection stays where
// it was on the grid; only the last object comes and goes.
#include "documents/doc_entries.h"

#include <cstring>

#include "documents/doc_store.h"
#include "documents/doc_listener.h"

bool doc_insert_entry(DOCWIN* d, int16_t k, const ICONBLK& e) {
    if (d == nullptr || d->icons == nullptr || d->tree == nullptr || k < 0 || k > d->icon_count ||
        d->icon_count >= d->icons_size / sizeof(ICONBLK))
        return false;
    const int16_t n = int16_t(d->icon_count);
    std::memmove(&d->icons[k + 1], &d->icons[k], size_t(n - k) * sizeof(ICONBLK));
    d->icons[k] = e;
    doc_append_object(d, n);
    d->icon_count = uint16_t(n + 1);
    doc_announce_inserted(int16_t(d - doc_win), k);
    return true;
}
