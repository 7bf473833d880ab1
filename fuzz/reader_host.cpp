// What the icon readers reach outside themselves, kept minimal so that the
// fuzz targets exercise the readers and the icon store alone: the heap with
// its 65535-byte blocks, the device form (bytes of each word swapped), the
// tree link of objc_add, and windowless answers for everything else.
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "gem/gem.h"
#include "base/gem_handles.h"
#include "base/desktop.h"
#include "base/display_settings.h"
#include "base/resource_strings.h"
#include "base/memory.h"
#include "base/windows_util.h"
#include "base/bitmaps.h"
#include "documents/doc_undo.h"
#include "editor/edit_window.h"
#include "base/rects.h"

int16_t ap_id = 0, vdi_handle = 1;
GRECT desk_work{0, 19, 640, 461}, desk_area{0, 19, 640, 461};
int16_t window_colour = 6, window_shade = 4;

int16_t alert_rsrc(int16_t, int16_t) { return 1; }
void mem_fail_after(int) {}
void* mem_alloc(size_t bytes) { return bytes > 65535 ? nullptr : std::malloc(bytes ? bytes : 1); }
void* mem_realloc(void* p, size_t bytes) { return bytes > 65535 ? nullptr : std::realloc(p, bytes ? bytes : 1); }
void mem_free(void* p) { std::free(p); }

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

int16_t objc_add(OBJECT* tree, int16_t parent, int16_t child) {
    OBJECT& p = tree[parent];
    if (p.ob_tail < 0) p.ob_head = child;
    else tree[p.ob_tail].ob_next = child;
    p.ob_tail = child;
    tree[child].ob_next = parent;
    return 1;
}

int16_t word_align_x(int16_t x) { return int16_t((x & ~15) + ((x & 12) ? 16 : 0)); }
void wind_set_str(int16_t, int16_t, const char*) {}
void post_redraw(int16_t, const GRECT&) {}
void toggle_full(int16_t) {}
bool rc_intersect(const GRECT&, GRECT&) { return false; }
void grect_to_pxy(const GRECT&, int16_t*) {}
void rect_constrain(const GRECT&, GRECT&) {}
// No window message reaches a fuzzed document.
GRECT msg_rect(const void*) { return GRECT{0, 0, 0, 0}; }
void set_msg_rect(const void*, const GRECT&) {}
// Fuzzed documents keep no history.
void doc_undo_open(int16_t) {}
void doc_undo_close(int16_t) {}
// No editor is ever open on a fuzzed document.
EDITWIN edit_win[MAX_EDITS];
void edit_closed(int16_t, const void*) {}
int16_t wind_create(int16_t, int16_t, int16_t, int16_t, int16_t) { return 1; }
int16_t wind_open(int16_t, int16_t, int16_t, int16_t, int16_t) { return 0; }
int16_t wind_close(int16_t) { return 0; }
int16_t wind_delete(int16_t) { return 0; }
int16_t wind_get(int16_t, int16_t, int16_t* a, int16_t* b, int16_t* c, int16_t* d) {
    *a = *b = *c = *d = 0;
    return 0;
}
int16_t wind_set(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return 0; }
int16_t wind_set(int16_t, int16_t, const char*) { return 0; }
int16_t wind_calc(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t*, int16_t*, int16_t*, int16_t*) { return 0; }
int16_t graf_growbox(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return 0; }
int16_t graf_shrinkbox(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return 0; }
int16_t objc_draw(OBJECT*, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) { return 0; }
void v_bar(int16_t, const int16_t*) {}
// A failed load check ends the process: the fuzzer reports that as a fault.
FILE* dos_fopen(const char*, const char*) { return nullptr; }
int app_shutdown(int16_t) { return 0; }
