// What a dropped icon does to the documents: copied, moved or made to replace
// another on a document window, or deleted when dropped outside.
#pragma once
#include <cstdint>

// Offers copy, move or replace for icon k of document `source` dropped at
// (x, y) on the window of document `target` (which may be the source), and
// carries out the answer.
void doc_copy_icon(int16_t target, int16_t source, int16_t k, int16_t x, int16_t y);
// Removes icon d of doc, lays the grid out again and redraws the window.
void doc_delete_icon(int16_t d, int16_t doc);

// The parts of those operations, each without a question, made whole before
// they are shown. The two that change a window lay it out and ask for its redraw.
// Appends a copy of icon k of source to target and, for a move, removes it
// from source; 0, or -1 when target could not take it (both unchanged).
int16_t doc_append_icon(int16_t target, int16_t source, int16_t k, bool move);
// Icon k of source over icon t of target, which has the same size.
void doc_replace_icon(int16_t target, int16_t t, int16_t source, int16_t k);
// Icon d leaves doc: the entries after it close up and editors follow their
// icons. No layout and no redraw.
void doc_remove_icon(int16_t d, int16_t doc);
// Lays a changed document out and asks for the redraw of its work area;
// never fails for want of memory.
void doc_show_changed(int16_t doc);

// The Replace entry of the drop menu for an icon's caption, shortened with
// "..." so that it fits its 49 characters.
constexpr int DOC_REPLACE_ENTRY = 50;
void doc_replace_entry(const char* caption, char out[DOC_REPLACE_ENTRY]);
