// One-plane bitmaps between standard form and the display's device form.
#include "base/bitmaps.h"
#include "base/gem_handles.h"

namespace {
// Converts one plane between the two forms. src_stand tells which form the source is in, 1 for
// standard and 0 for device, and the destination is marked as the opposite. src and dst may be the
// same block, as obj_to_device passes them.
void transform(int16_t handle, void* src, int16_t src_bpr, int16_t src_stand, void* dst, int16_t dst_bpr,
               int16_t rows) {
    MFDB s{}, d{};
    set_mfdb(&s, src, src_bpr, rows);
    set_mfdb(&d, dst, dst_bpr, rows);
    s.fd_stand = src_stand;
    d.fd_stand = int16_t(!src_stand);
    vr_trnfm(handle, &s, &d);
}
}  // namespace

// Describes a single plane whose rows are whole 16-bit words, so bytes_per_row must be even: 4
// bytes give a width of 32 pixels and 2 words. fd_stand is left as it was, for the caller to set.
void set_mfdb(MFDB* m, void* addr, int16_t bytes_per_row, int16_t rows) {
    m->fd_addr = addr;
    m->fd_w = int16_t(bytes_per_row * 8);
    m->fd_h = rows;
    m->fd_wdwidth = int16_t(bytes_per_row / 2);
    m->fd_nplanes = 1;
}

void to_device_form(void* src, int16_t src_bpr, void* dst, int16_t dst_bpr, int16_t rows) {
    transform(vdi_handle, src, src_bpr, 1, dst, dst_bpr, rows);
}

void to_standard_form(void* src, int16_t src_bpr, void* dst, int16_t dst_bpr, int16_t rows) {
    transform(vdi_handle, src, src_bpr, 0, dst, dst_bpr, rows);
}

// An object's own x and y are relative to its parent, so objc_offset adds them up to a screen
// position; its result is handed back.
int16_t obj_rect(OBJECT* tree, int16_t obj, GRECT* out) {
    const int16_t r = objc_offset(tree, obj, &out->g_x, &out->g_y);
    out->g_w = tree[obj].ob_width;
    out->g_h = tree[obj].ob_height;
    return r;
}

// The picture of a G_ICON (mask, then data) or G_IMAGE object, converted in place.
void obj_to_device(int16_t handle, OBJECT* tree, int16_t obj) {
    // The source is always declared standard, so an object may be converted only once.
    const OBJECT& o = tree[obj];
    switch (o.ob_type & 0xFF) {
    case G_ICON: {
        ICONBLK* ib = reinterpret_cast<ICONBLK*>(o.ob_spec);
        const int16_t bpr = int16_t(ib->ib_wicon / 8);
        transform(handle, ib->ib_pmask, bpr, 1, ib->ib_pmask, bpr, ib->ib_hicon);
        transform(handle, ib->ib_pdata, bpr, 1, ib->ib_pdata, bpr, ib->ib_hicon);
        break;
    }
    case G_IMAGE: {
        BITBLK* bb = reinterpret_cast<BITBLK*>(o.ob_spec);
        transform(handle, bb->bi_pdata, bb->bi_wb, 1, bb->bi_pdata, bb->bi_wb, bb->bi_hl);
        break;
    }
    default: break;
    }
}
