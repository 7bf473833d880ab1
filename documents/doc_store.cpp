// The document table and each document's icon store: four buffers shaped so
// that GEM draws a document straight from its own object tree.
#include "documents/doc_store.h"

#include <cstring>

#include "documents/doc_compact.h"
#include "documents/doc_listener.h"
#include "documents/doc_undo.h"
#include "tambex_rsc.h"
#include "base/gem_handles.h"
#include "base/display_settings.h"
#include "base/resource_strings.h"
#include "base/memory.h"
#include "base/bitmaps.h"

DOCWIN doc_win[MAX_DOCS];
char caption_buf[CAPTION_BUF_SIZE] = "Caption     ";

namespace {

constexpr uint16_t ICONS_BYTES = MAX_DOC_ICONS * sizeof(ICONBLK);
constexpr uint16_t TREE_BYTES = (MAX_DOC_ICONS + 1) * sizeof(OBJECT);
static_assert(MAX_DOC_ICONS * sizeof(ICONBLK) <= DOC_BUFFER_LIMIT);
static_assert((MAX_DOC_ICONS + 1) * sizeof(OBJECT) <= DOC_BUFFER_LIMIT);

// Every caption slot holds at least 12 characters and the NUL.
constexpr uint32_t MIN_CAPTION_SLOT = 13;

enum Grow { GROWN = 0, NO_MEMORY = -1, AT_LIMIT = -2 };

// Offset of p inside [base, base + size), or -1 when p lies elsewhere.
// Compared as integers so that any caller's pointer may be asked about.
int32_t offset_in(const void* p, const void* base, uint32_t size) {
    if (p == nullptr || base == nullptr) return -1;
    const uintptr_t a = reinterpret_cast<uintptr_t>(p);
    const uintptr_t b = reinterpret_cast<uintptr_t>(base);
    if (a < b || a - b >= size) return -1;
    return static_cast<int32_t>(a - b);
}

// Doubles the bitmap buffer until `need` bytes fit, keeping every stored
// icon's plane pointers on their planes when the buffer moves.
Grow grow_bits(DOCWIN* d, uint32_t need) {
    while (need > d->bits_size) {
        const uint32_t bigger = uint32_t(d->bits_size) * 2;
        if (bigger > DOC_BUFFER_LIMIT) return AT_LIMIT;
        uint32_t mask_off[MAX_DOC_ICONS], data_off[MAX_DOC_ICONS];
        for (uint16_t k = 0; k < d->icon_count; ++k) {
            mask_off[k] = uint32_t(reinterpret_cast<uint8_t*>(d->icons[k].ib_pmask) - d->bits);
            data_off[k] = uint32_t(reinterpret_cast<uint8_t*>(d->icons[k].ib_pdata) - d->bits);
        }
        auto* moved = static_cast<uint8_t*>(mem_realloc(d->bits, bigger));
        if (moved == nullptr) return NO_MEMORY;
        d->bits = moved;
        for (uint16_t k = 0; k < d->icon_count; ++k) {
            d->icons[k].ib_pmask = reinterpret_cast<int16_t*>(moved + mask_off[k]);
            d->icons[k].ib_pdata = reinterpret_cast<int16_t*>(moved + data_off[k]);
        }
        d->bits_size = uint16_t(bigger);
    }
    return GROWN;
}

// The same for the caption buffer and every icon's caption pointer.
Grow grow_text(DOCWIN* d, uint32_t need) {
    while (need > d->text_size) {
        const uint32_t bigger = uint32_t(d->text_size) * 2;
        if (bigger > DOC_BUFFER_LIMIT) return AT_LIMIT;
        uint32_t text_off[MAX_DOC_ICONS];
        for (uint16_t k = 0; k < d->icon_count; ++k) text_off[k] = uint32_t(d->icons[k].ib_ptext - d->text);
        auto* moved = static_cast<char*>(mem_realloc(d->text, bigger));
        if (moved == nullptr) return NO_MEMORY;
        d->text = moved;
        for (uint16_t k = 0; k < d->icon_count; ++k) d->icons[k].ib_ptext = moved + text_off[k];
        d->text_size = uint16_t(bigger);
    }
    return GROWN;
}

// Room for `bits` and `text` more bytes. A buffer that would pass its limit
// first gets back the room nothing needs; while that is not enough, the
// oldest steps of the history give up the room of the icons they keep. Only
// when the icons themselves fill the buffers is there no room.
Grow make_room(DOCWIN* d, uint32_t bits, uint32_t text, DOC_KEEP* keep) {
    bool packed = false;
    for (;;) {
        Grow g = grow_bits(d, uint32_t(d->bits_used) + bits);
        if (g == GROWN) g = grow_text(d, uint32_t(d->text_used) + text);
        if (g != AT_LIMIT) return g;
        if (packed && !doc_undo_drop_oldest(int16_t(d - doc_win))) return AT_LIMIT;
        if (!doc_compact(d, keep)) return NO_MEMORY;
        packed = true;
    }
}

void init_root(OBJECT* root) {
    std::memset(root, 0, sizeof *root);
    root->ob_next = root->ob_head = root->ob_tail = NIL;
    root->ob_type = G_BOX;
    root->ob_flags = LASTOB;
    root->ob_state = NORMAL;
    root->ob_spec = doc_root_colour();
}

bool valid_doc(int16_t doc) { return doc >= 0 && doc < MAX_DOCS && doc_win[doc].in_use; }

}  // namespace

OBSPEC doc_root_colour() { return OBSPEC(0x1100 + 16 * (window_shade & 7) + (window_colour & 15)); }

int16_t doc_alloc() {
    for (int16_t i = 0; i < MAX_DOCS; ++i) {
        if (doc_win[i].in_use) continue;
        DOCWIN* d = &doc_win[i];
        std::memset(d, 0, sizeof *d);
        d->in_use = 1;
        d->handle = -1;
        d->format = FMT_NONE;
        d->row_h = DOC_CELL_H;
        d->col_w = DOC_CELL_W;
        doc_undo_open(i);
        return i;
    }
    return -1;
}

void doc_free(int16_t doc) {
    if (!valid_doc(doc)) return;
    DOCWIN* d = &doc_win[doc];
    d->in_use = 0;
    doc_undo_close(doc);
    // Its window closes and its editors let go of it while its icons are still there.
    doc_announce_freed(doc);
    // Freed pointers are cleared so that nothing can follow them.
    if (d->icons) mem_free(d->icons);
    if (d->text) mem_free(d->text);
    if (d->bits) mem_free(d->bits);
    if (d->tree) mem_free(d->tree);
    d->icons = nullptr;
    d->text = nullptr;
    d->bits = nullptr;
    d->tree = nullptr;
    d->icon_count = 0;
}

int16_t doc_ensure_buffers(DOCWIN* d) {
    if (d->icons == nullptr) {
        d->icons = static_cast<ICONBLK*>(mem_alloc(ICONS_BYTES));
        if (d->icons == nullptr) return -1;
        std::memset(d->icons, 0, ICONS_BYTES);
        d->icons_size = ICONS_BYTES;
        d->icon_count = 0;
    }
    if (d->text == nullptr) {
        d->text = static_cast<char*>(mem_alloc(DOC_TEXT_START));
        if (d->text == nullptr) return -1;
        // Each caption slot is cleared past its caption as it is taken.
        d->text_size = DOC_TEXT_START;
        d->text_used = 0;
    }
    if (d->tree == nullptr) {
        d->tree = static_cast<OBJECT*>(mem_alloc(TREE_BYTES));
        if (d->tree == nullptr) return -1;
        std::memset(d->tree, 0, TREE_BYTES);
        d->tree_size = TREE_BYTES;
        init_root(&d->tree[ROOT]);
    }
    if (d->bits == nullptr) {
        d->bits = static_cast<uint8_t*>(mem_alloc(DOC_BITS_START));
        if (d->bits == nullptr) return -1;
        // Nothing reads past bits_used, and every icon fills its planes whole.
        d->bits_size = DOC_BITS_START;
        d->bits_used = 0;
    }
    return 0;
}

namespace {

// Room a caption of len characters takes in the caption buffer.
uint32_t caption_room(uint32_t len) { return len + 1 < MIN_CAPTION_SLOT ? MIN_CAPTION_SLOT : len + 1; }

// Copies icon ib as entry n (the next free one), its caption of len
// characters and its two planes of `plane` bytes from the given sources
// into room already made; the planes stay in standard form.
void store_entry(DOCWIN* d, const ICONBLK& ib, const char* caption, uint32_t len, const void* mask, const void* data,
                 int32_t plane) {
    const uint32_t room = caption_room(len);
    char* text_copy = d->text + d->text_used;
    std::memmove(text_copy, caption, len + 1);
    std::memset(text_copy + len + 1, 0, room - (len + 1));
    d->text_used = uint16_t(d->text_used + room);

    uint8_t* mask_copy = d->bits + d->bits_used;
    uint8_t* data_copy = mask_copy + plane;
    std::memmove(mask_copy, mask, size_t(plane));
    std::memmove(data_copy, data, size_t(plane));
    d->bits_used = uint16_t(d->bits_used + 2 * plane);

    const uint16_t n = d->icon_count;
    ICONBLK* e = &d->icons[n];
    *e = ib;
    e->ib_pmask = reinterpret_cast<int16_t*>(mask_copy);
    e->ib_pdata = reinterpret_cast<int16_t*>(data_copy);
    e->ib_ptext = text_copy;
    e->ib_xicon = ib.ib_wicon > 32 ? 24 : 23;
    e->ib_yicon = 0;
    // The caption sits directly under the picture. An empty caption's box,
    // drawn all the same where it has a width, stays where its file put it,
    // unless that is above the cell, over the row before.
    if (len > 0 || ib.ib_wtext <= 0 || ib.ib_ytext < 0) e->ib_ytext = ib.ib_hicon;
    d->icon_count = uint16_t(n + 1);

    doc_append_object(d, n);
}

// Planes stored from bits_used `from` on turned to device form. One-plane
// forms convert word by word whatever their shape, so the run is converted
// as one form a word wide: a call costs more than the words it converts.
void planes_to_device(DOCWIN* d, uint32_t from) {
    const uint32_t words = (uint32_t(d->bits_used) - from) / 2;
    if (words > 0) to_device_form(d->bits + from, 2, d->bits + from, 2, int16_t(words));
}

int16_t add_icon(int16_t doc, const ICONBLK* src, PlaneForm form);

int16_t add_one_by_one(int16_t doc, const ICONBLK* list, int16_t n, PlaneForm form) {
    for (int16_t i = 0; i < n; ++i)
        if (const int16_t r = add_icon(doc, &list[i], form); r != 0) return r;
    return 0;
}

int16_t add_icon(int16_t doc, const ICONBLK* src, PlaneForm form) {
    if (!valid_doc(doc) || src == nullptr || src->ib_ptext == nullptr) return -1;
    DOCWIN* d = &doc_win[doc];
    const ICONBLK ib = *src;  // src may be one of this document's own entries
    const int32_t plane = doc_plane_bytes(ib.ib_wicon, ib.ib_hicon);
    if (plane < 0) return -1;
    if (doc_ensure_buffers(d) != 0) return -1;

    const uint32_t len = uint32_t(std::strlen(ib.ib_ptext));
    if (d->icon_count >= d->icons_size / sizeof(ICONBLK)) return DOC_FULL;

    // A source inside this document is found again by offset after growth
    // or after the buffers close up.
    DOC_KEEP keep;
    keep.mask_at = offset_in(ib.ib_pmask, d->bits, d->bits_used);
    keep.data_at = offset_in(ib.ib_pdata, d->bits, d->bits_used);
    keep.plane = plane;
    keep.text_at = offset_in(ib.ib_ptext, d->text, d->text_used);

    // A document whose byte buffers would pass 65535 bytes with what it
    // needs has no room left.
    const Grow g = make_room(d, 2 * uint32_t(plane), caption_room(len), &keep);
    if (g == AT_LIMIT) return DOC_FULL;
    if (g != GROWN) return -1;

    const char* caption = keep.text_at >= 0 ? d->text + keep.text_at : ib.ib_ptext;
    const void* mask = keep.mask_at >= 0 ? d->bits + keep.mask_at : static_cast<const void*>(ib.ib_pmask);
    const void* data = keep.data_at >= 0 ? d->bits + keep.data_at : static_cast<const void*>(ib.ib_pdata);
    const uint32_t from = d->bits_used;
    store_entry(d, ib, caption, len, mask, data, plane);
    if (form == PlaneForm::STANDARD) planes_to_device(d, from);
    return 0;
}

}  // namespace

int16_t doc_add_icon(int16_t doc, const ICONBLK* src) { return add_icon(doc, src, PlaneForm::STANDARD); }

int16_t doc_add_icons(int16_t doc, const ICONBLK* list, int16_t n, PlaneForm form) {
    if (!valid_doc(doc) || list == nullptr || n < 0) return -1;
    if (n == 0) return 0;
    DOCWIN* d = &doc_win[doc];
    // Only the plain case is taken at once: every icon storable, none taken
    // from this document itself, room for all of them. Anything else goes
    // one icon at a time, which stops where that icon fails, and says why.
    if (n > MAX_DOC_ICONS) return add_one_by_one(doc, list, n, form);
    uint32_t len[MAX_DOC_ICONS];
    int32_t plane[MAX_DOC_ICONS];
    uint32_t bits_need = d->bits_used, text_need = d->text_used;
    for (int16_t i = 0; i < n; ++i) {
        const ICONBLK& ib = list[i];
        plane[i] = doc_plane_bytes(ib.ib_wicon, ib.ib_hicon);
        if (plane[i] < 0 || ib.ib_ptext == nullptr) return add_one_by_one(doc, list, n, form);
        if (offset_in(ib.ib_pmask, d->bits, d->bits_used) >= 0 || offset_in(ib.ib_pdata, d->bits, d->bits_used) >= 0 ||
            offset_in(ib.ib_ptext, d->text, d->text_used) >= 0)
            return add_one_by_one(doc, list, n, form);
        len[i] = uint32_t(std::strlen(ib.ib_ptext));
        bits_need += 2 * uint32_t(plane[i]);
        text_need += caption_room(len[i]);
    }
    if (doc_ensure_buffers(d) != 0) return -1;
    if (size_t(d->icon_count) + size_t(n) > d->icons_size / sizeof(ICONBLK)) return add_one_by_one(doc, list, n, form);
    if (bits_need > DOC_BUFFER_LIMIT || text_need > DOC_BUFFER_LIMIT) return add_one_by_one(doc, list, n, form);
    if (grow_bits(d, bits_need) != GROWN || grow_text(d, text_need) != GROWN) return add_one_by_one(doc, list, n, form);

    const uint32_t from = d->bits_used;
    for (int16_t i = 0; i < n; ++i)
        store_entry(d, list[i], list[i].ib_ptext, len[i], list[i].ib_pmask, list[i].ib_pdata, plane[i]);
    if (form == PlaneForm::STANDARD) planes_to_device(d, from);
    return 0;
}

void doc_append_object(DOCWIN* d, int16_t n) {
    OBJECT* o = &d->tree[n + 1];
    std::memset(o, 0, sizeof *o);
    o->ob_next = o->ob_head = o->ob_tail = NIL;
    o->ob_type = G_ICON;
    o->ob_flags = LASTOB;
    o->ob_state = NORMAL;
    o->ob_spec = reinterpret_cast<OBSPEC>(&d->icons[n]);
    o->ob_width = DOC_CELL_W;
    o->ob_height = DOC_CELL_H;
    objc_add(d->tree, ROOT, int16_t(n + 1));
    if (n > 0) d->tree[n].ob_flags &= uint16_t(~LASTOB);
}

void doc_set_caption(int16_t k, DOCWIN* d, const char* caption) {
    if (d == nullptr || caption == nullptr || k < 0 || k >= d->icon_count) return;
    ICONBLK* e = &d->icons[k];
    const size_t old_len = std::strlen(e->ib_ptext);
    const size_t new_len = std::strlen(caption);
    if (old_len >= new_len || new_len < MIN_CAPTION_SLOT) {
        std::memmove(e->ib_ptext, caption, new_len + 1);
        return;
    }
    const uint32_t room = uint32_t(new_len) + 1;
    DOC_KEEP keep;
    keep.text_at = offset_in(caption, d->text, d->text_used);
    if (make_room(d, 0, room, &keep) != GROWN) return;
    const char* from = keep.text_at >= 0 ? d->text + keep.text_at : caption;
    char* slot = d->text + d->text_used;
    std::memmove(slot, from, new_len + 1);
    e->ib_ptext = slot;
    d->text_used = uint16_t(d->text_used + room);
}
