// The table of those who follow the collections, and the announcements.
#include "documents/doc_listener.h"

namespace {

// Static storage starts out null, and slots fill from the front and are never emptied, so table
// order is order of arrival.
const DOC_LISTENER* listeners[DOC_LISTENERS];

// Tells every listener that follows the event.
template <typename EVENT, typename... ARGS>
void tell(EVENT DOC_LISTENER::*event, ARGS... args) {
    for (const DOC_LISTENER* l : listeners)
        if (l != nullptr && l->*event != nullptr) (l->*event)(args...);
}

}  // namespace

void doc_listen(const DOC_LISTENER* l) {
    if (l == nullptr) return;
    // The whole table is searched before a slot is taken: a listener entered twice would be told
    // of each event twice.
    for (const DOC_LISTENER* known : listeners)
        if (known == l) return;
    for (const DOC_LISTENER*& slot : listeners) {
        if (slot == nullptr) {
            slot = l;
            return;
        }
    }
}

void doc_announce_inserted(int16_t doc, int16_t k) { tell(&DOC_LISTENER::inserted, doc, k); }
// doc_remove_icon calls this with the count already lowered: removing the last of 5 icons
// announces k = 4 while icon_count is 4.
void doc_announce_removed(int16_t doc, int16_t k) { tell(&DOC_LISTENER::removed, doc, k); }
void doc_announce_moved(int16_t doc, int16_t k, int16_t to, int16_t to_k) {
    tell(&DOC_LISTENER::moved, doc, k, to, to_k);
}
void doc_announce_replaced(int16_t doc, int16_t k) { tell(&DOC_LISTENER::replaced, doc, k); }
void doc_announce_changed(int16_t doc) { tell(&DOC_LISTENER::changed, doc); }
void doc_announce_stepped(int16_t doc, int16_t from, int16_t to) { tell(&DOC_LISTENER::stepped, doc, from, to); }
// doc_free has cleared in_use by now, so doc_remove_icon or doc_add_icon called from a listener
// changes nothing.
void doc_announce_freed(int16_t doc) { tell(&DOC_LISTENER::freed, doc); }
