// Taking an icon's entry out of a document and putting one back, at the
// level of the icon store: the entries close up or make room, the object
// tree keeps one object per icon, and the planes and caption an entry points
// at stay where they are in the document's buffers. No layout, no redraw.
#pragma once
#include <cstdint>

#include "gem/gem.h"

struct DOCWIN;

// Removes entry k; the entries after it move one place down.
void doc_remove_entry(DOCWIN* d, int16_t k);
// Puts entry e (pointing into d's own buffers) at place k, 0 to icon_count;
// false, with nothing changed, when the document has no room for it.
bool doc_insert_entry(DOCWIN* d, int16_t k, const ICONBLK& e);
