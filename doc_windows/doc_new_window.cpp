// A new collection opens in its window before its icons are added,
// and goes again whole when either fails.
#include "doc_windows/doc_new_window.h"

#include <cstdio>
#include <new>

#include "doc_windows/doc_window.h"
#include "documents/doc_new.h"
#include "documents/doc_store.h"
#include "base/resource_strings.h"
#include "tambex_rsc.h"

int16_t doc_new(int16_t kind, const BlankSet& blank) {
    if (kind < 1 || kind > DOC_NEW_KINDS) return -1;
    int16_t doc = -1;
    try {
        doc = doc_alloc();
        if (doc < 0) {
            alert_rsrc(AL_NO_SLOT, 1);
            return -1;
        }
        if (doc_open_window(doc) == 0 && doc_fill_new(doc, kind, blank) == 0) {
            doc_layout(doc);
            return 0;
        }
    } catch (const std::bad_alloc&) {
        // The window system or the library ran out of memory: like an icon
        // that cannot be added, the half-made document goes, with no alert.
    }
    doc_free(doc);
    return -1;
}
