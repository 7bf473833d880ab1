// What the collections tell those who show or edit them. The store and its
// histories call no window and no editor: every change to a collection is
// announced here, and the collection's window and the editors on its icons
// follow it. A listener leaves null what it does not follow.
#pragma once
#include <cstdint>

struct DOC_LISTENER {
    // Icon k of doc was put in at place k: the icons from k on moved one place up.
    void (*inserted)(int16_t doc, int16_t k);
    // Icon k of doc was taken out: the icons after it moved one place down.
    void (*removed)(int16_t doc, int16_t k);
    // Icon k of doc has been appended to `to` as its icon to_k and is taken
    // out of doc next (announced as removed): what follows the icon goes with it.
    void (*moved)(int16_t doc, int16_t k, int16_t to, int16_t to_k);
    // Icon k of doc has other planes, colours or caption, and reaches as far
    // down its cell as before.
    void (*replaced)(int16_t doc, int16_t k);
    // Icons of doc came, went or changed, and the change is whole: the
    // collection is to be shown anew.
    void (*changed)(int16_t doc);
    // A step of doc's history was undone or redone, made whole: icons from
    // to to - 1 changed, were put in or taken out (to may lie past the last icon).
    void (*stepped)(int16_t doc, int16_t from, int16_t to);
    // doc is being freed: its slot is already marked free, and its icons
    // stay until every listener has been told.
    void (*freed)(int16_t doc);
};

// Up to four listeners are told, in the order they came. The listener is
// kept, not copied; one listed already is not listed again.
constexpr int DOC_LISTENERS = 4;
void doc_listen(const DOC_LISTENER* l);

// The announcements, made by the store, its histories and whatever else
// changes a collection's icons in place (an editor storing its icon back).
void doc_announce_inserted(int16_t doc, int16_t k);
void doc_announce_removed(int16_t doc, int16_t k);
void doc_announce_moved(int16_t doc, int16_t k, int16_t to, int16_t to_k);
void doc_announce_replaced(int16_t doc, int16_t k);
void doc_announce_changed(int16_t doc);
void doc_announce_stepped(int16_t doc, int16_t from, int16_t to);
void doc_announce_freed(int16_t doc);
