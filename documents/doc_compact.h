// Taking back the room of a document's byte buffers that no icon of it and
// no step of its history needs any more: the icons and captions still
// needed close up at the front of each buffer, and the icons' pointers and
// the steps' offsets follow them. The object tree points at the entries,
// which do not move.
#pragma once
#include <cstdint>

struct DOCWIN;

// Offsets of the caller's own into the buffers (an icon being copied from the
// document into itself), kept and moved with the rest; -1 for none.
struct DOC_KEEP {
    int32_t mask_at = -1, data_at = -1;
    int32_t plane = 0;  // bytes of each of those planes
    int32_t text_at = -1;
};

// False, with nothing changed, when no memory could be had for the work.
bool doc_compact(DOCWIN* d, DOC_KEEP* keep);
