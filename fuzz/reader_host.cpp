// What the icon readers and the store reach outside themselves, the small
// utilities and the AES's object calls linked beside them: the device form
// (bytes of each word swapped here) and the log file of the load check. No
// window, editor or shell is linked: the store only announces its changes,
// and nothing listens here.
#include <cstdio>
#include <utility>

#include "gem/gem.h"
#include "base/bitmaps.h"
#include "documents/doc_store.h"
#include "gem/dos/dos.h"

int16_t vdi_handle = 1;

void obj_to_device(int16_t, OBJECT* tree, int16_t obj) {
    if ((tree[obj].ob_type & 0xFF) != G_ICON) return;
    auto* ib = reinterpret_cast<ICONBLK*>(tree[obj].ob_spec);
    const size_t n = size_t(ib->ib_wicon / 8) * size_t(ib->ib_hicon);
    for (int16_t* plane : {ib->ib_pmask, ib->ib_pdata}) {
        auto* b = reinterpret_cast<uint8_t*>(plane);
        for (size_t i = 0; i + 1 < n; i += 2) std::swap(b[i], b[i + 1]);
    }
}

void to_device_form(void* src, int16_t src_bpr, void* dst, int16_t dst_bpr, int16_t rows) {
    // Rows of words with their two bytes swapped, as the device form is here.
    for (int16_t y = 0; y < rows; ++y) {
        auto* in = static_cast<uint8_t*>(src) + size_t(y) * size_t(src_bpr);
        auto* out = static_cast<uint8_t*>(dst) + size_t(y) * size_t(dst_bpr);
        for (int16_t i = 0; i + 1 < src_bpr && i + 1 < dst_bpr; i += 2) {
            const uint8_t a = in[i], b = in[i + 1];
            out[i] = b;
            out[i + 1] = a;
        }
    }
}

// A failed load check ends the process, which the fuzzer reports as a fault;
// it keeps no log.
FILE* dos_fopen(const char*, const char*) { return nullptr; }
