// The menu an icon dropped on a document window brings up at the drop point,
// and the copy, move or replace it asks for.
#pragma once
#include <cstdint>

// Offers copy, move or replace for icon k of document `source` dropped at
// (x, y) on the window of document `target` (which may be the source), and
// carries out the answer.
void doc_copy_icon(int16_t target, int16_t source, int16_t k, int16_t x, int16_t y);

// The Replace entry of the drop menu for an icon's caption, shortened with
// "..." so that it fits its 49 characters.
constexpr int DOC_REPLACE_ENTRY = 50;
void doc_replace_entry(const char* caption, char out[DOC_REPLACE_ENTRY]);
