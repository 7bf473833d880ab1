// What a dropped icon does to the documents: copied, moved or made to replace
// another, or deleted. Each is made whole, one step of the histories, and
// then announced (doc_listener.h): the windows show it and editors follow.
// The menu that asks which of them a drop means is the window's (doc_drop_menu.h).
#pragma once
#include <cstdint>

// Removes icon d of doc as one step of its history.
void doc_delete_icon(int16_t d, int16_t doc);

// Appends a copy of icon k of source to target and, for a move, removes it
// from source; 0, or DOC_FULL or -1 when target could not take it (both
// unchanged).
int16_t doc_append_icon(int16_t target, int16_t source, int16_t k, bool move);
// A copy of icon k of source put into target at place `at` (its icon_count
// or beyond: at the end) as one step; 0, or DOC_FULL or -1 (target unchanged).
int16_t doc_insert_copy(int16_t target, int16_t at, int16_t source, int16_t k);
// Icon k of source over icon t of target, which has the same size.
void doc_replace_icon(int16_t target, int16_t t, int16_t source, int16_t k);
// Icon d leaves doc: the entries after it close up, and the removal is
// announced. Not a step of the history, and the collection not yet shown anew.
void doc_remove_icon(int16_t d, int16_t doc);
