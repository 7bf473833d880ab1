// What the writers need of a stored icon: the size of its planes, checked
// against the store, and its planes in standard form for a while.
#pragma once
#include <cstdint>

#include "documents/doc_store.h"

// Bytes of one plane of icon k of the document (whole 16-bit words per row),
// or -1 when the icon has no size the store can hold or either of its planes
// does not lie wholly inside the document's bitmap buffer.
int32_t stored_plane_bytes(const DOCWIN& d, int k);

// Length of icon k's caption, or -1 when it does not start inside the
// document's caption buffer or has no NUL before the buffer's end.
int32_t stored_caption_length(const DOCWIN& d, int k);

// Icon k's planes are in standard form while this object lives: the store's
// conversion to the display's form is its own inverse, so applying it again
// at the end restores the store exactly, on every path out of a writer.
class StandardFormIcon {
public:
    StandardFormIcon(DOCWIN& d, int k);
    ~StandardFormIcon();
    StandardFormIcon(const StandardFormIcon&) = delete;
    StandardFormIcon& operator=(const StandardFormIcon&) = delete;

    const uint8_t* mask() const;
    const uint8_t* data() const;

private:
    DOCWIN& d_;
    int k_;
};
