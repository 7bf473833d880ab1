// Which icons share a caption in the desktop format.
#include "documents/caption_pairs.h"

#include <cstring>

#include "documents/doc_store.h"

namespace {
// The full count of 72 is 8 + 2 * 32, so every pair has both its icons and partner indexes stay in
// range.
bool paired_count(const DOCWIN* d) { return d != nullptr && d->icons != nullptr && d->icon_count == MAX_DOC_ICONS; }
}  // namespace

int16_t doc_caption_partner(const DOCWIN* d, int16_t k) {
    if (!paired_count(d) || d->format != FMT_DESKTOP || k < DOC_PAIRED_FROM || k >= d->icon_count) return -1;
    // Icon 8 gives 40 and 40 gives 8.
    return k < DOC_PAIRED_FROM + DOC_PAIR_STRIDE ? int16_t(k + DOC_PAIR_STRIDE) : int16_t(k - DOC_PAIR_STRIDE);
}

// Unlike doc_caption_partner, this compares captions whatever the format.
int16_t doc_pairs_differing(const DOCWIN* d, int16_t* first) {
    if (!paired_count(d)) return 0;
    int16_t n = 0;
    for (int16_t k = DOC_PAIRED_FROM; k < DOC_PAIRED_FROM + DOC_PAIR_STRIDE; ++k) {
        const char* a = d->icons[k].ib_ptext;
        const char* b = d->icons[k + DOC_PAIR_STRIDE].ib_ptext;
        // A null caption counts as differing, even when both are null.
        if (a != nullptr && b != nullptr && std::strcmp(a, b) == 0) continue;
        // Without a difference *first stays unwritten.
        if (n++ == 0 && first != nullptr) *first = k;
    }
    return n;
}
