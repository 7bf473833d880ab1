// After every load: each icon must point into its document's own buffers.
#include "formats/validate_doc.h"

#include <cstdio>

#include "documents/doc_store.h"
#include "base/assert_fail.h"

namespace {

// Compares addresses for each icon of one document slot: the object's ob_spec against the icon
// array, then the bitmap, mask and title pointers against the bits and text buffers. The first
// comparison that fails for an icon words the message that goes to assert_fail with the caller's
// label.
constexpr size_t MESSAGE_BYTES = 320;

// Integers, because ordering pointers into different buffers with < is unspecified in C++.
uintptr_t addr(const void* p) { return reinterpret_cast<uintptr_t>(p); }
// %lx takes an unsigned long, which uintptr_t need not be.
unsigned long hex(uintptr_t a) { return static_cast<unsigned long>(a); }

}  // namespace

void validate_doc(int16_t doc, const char* label) {
    // Must come before doc_win is indexed; a slot such as -1 returns without a report.
    if (doc < 0 || doc >= MAX_DOCS) return;
    const DOCWIN* d = &doc_win[doc];
    char msg[MESSAGE_BYTES];
    const uintptr_t icons = addr(d->icons), icons_end = icons + d->icons_size;
    const uintptr_t bits = addr(d->bits), bits_end = bits + d->bits_size;
    const uintptr_t text = addr(d->text), text_end = text + d->text_size;
    for (int i = 0; i < d->icon_count; ++i) {
        // Objects run one ahead of the icon records: icons[0] belongs to tree[1].
        const uintptr_t obspec = uintptr_t(d->tree[i + 1].ob_spec);
        const ICONBLK& ib = d->icons[i];
        const uintptr_t data = addr(ib.ib_pdata), mask = addr(ib.ib_pmask), caption = addr(ib.ib_ptext);
        if (obspec < icons)
            std::snprintf(msg, sizeof msg, "Icon %d at %lx below range %lx-%lx", i, hex(obspec), hex(icons),
                          hex(icons_end));
        else if (obspec > icons_end)
            std::snprintf(msg, sizeof msg, "Icon %d at %lx above range %lx-%lx", i, hex(obspec), hex(icons),
                          hex(icons_end));
        else if (data < bits) std::snprintf(msg, sizeof msg, "Icon %d bitmap below range", i);
        else if (mask < bits) std::snprintf(msg, sizeof msg, "Icon %d mask below range", i);
        else if (caption < text) std::snprintf(msg, sizeof msg, "Icon %d title below range", i);
        else if (data > bits_end)
            std::snprintf(msg, sizeof msg, "Icon %d bitmap %lx above range %lx-%lx", i, hex(data), hex(bits),
                          hex(bits_end));
        else if (mask > bits_end) std::snprintf(msg, sizeof msg, "Icon %d mask above range", i);
        else if (caption > text_end) std::snprintf(msg, sizeof msg, "Icon %d title above range", i);
        else continue;
        // Reached only when a branch above filled msg; an icon that passes takes the continue.
        assert_fail(label, msg);
    }
}
