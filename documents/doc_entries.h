// Putting an icon's entry back into a document, at the level of the icon
// store: the entries after its place make room, the object tree keeps one
// object per icon, and the planes and caption the entry points at are the
// ones still in the document's buffers. The insertion is announced; the
// collection is not yet shown anew. (Taking an entry out is doc_remove_icon.)
#pragma once
#include <cstdint>

#include "gem/gem.h"

struct DOCWIN;

// Puts entry e (pointing into d's own buffers) at place k, 0 to icon_count;
// false, with nothing changed, when the document has no room for it.
bool doc_insert_entry(DOCWIN* d, int16_t k, const ICONBLK& e);
