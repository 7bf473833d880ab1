// The GEM desktop icon file written from a full document of 72 icons of one
// size: equal planes are stored once and shared by number, the captions of
// icons 8 to 39 follow the bitmaps, and their address table comes last.
//
// Everything about the file is decided before its first byte is written, so
// a collection the format cannot hold is refused with nothing written, and
// the file is then written front to back: a shared bitmap is written once,
// by the first icon that uses it.
#include <cstring>
#include <initializer_list>

#include "documents/doc_store.h"
#include "formats/byte_sink.h"
#include "formats/desktop_layout.h"
#include "formats/icon_planes.h"
#include "formats/icon_writers.h"

namespace {

constexpr int16_t NO_BITMAP = -1;
constexpr long CAPTION_TABLE_BYTES = DESK_CAPTION_COUNT * 2;

struct DeskPlan {
    int32_t plane_bytes = 0;  // S, the one plane size of every icon
    int16_t mask_no[DESK_ICON_COUNT];
    int16_t data_no[DESK_ICON_COUNT];
    int16_t bitmaps = 0;  // N
    int32_t caption_len[DESK_CAPTION_COUNT];
    uint32_t table_at = 0;  // file offset of the caption address table
};

// 72 icons, each of the size of icon 0 and held whole by the store.
bool full_set_of_one_size(const DOCWIN& d, DeskPlan& plan) {
    if (d.icon_count != DESK_ICON_COUNT) return false;
    const ICONBLK& first = d.icons[0];
    for (int i = 0; i < DESK_ICON_COUNT; ++i) {
        const ICONBLK& ib = d.icons[i];
        if (ib.ib_wicon != first.ib_wicon || ib.ib_hicon != first.ib_hicon) return false;
        if (stored_plane_bytes(d, i) < 0) return false;
    }
    plan.plane_bytes = stored_plane_bytes(d, 0);
    return true;
}

// An earlier icon with an equal plane lends its number (data planes only to
// data planes, masks only to masks; the first such icon wins); otherwise the
// plane gets the next number, a new mask before a new data plane. The planes
// are compared as the store holds them: equal there means equal in the file.
void number_bitmaps(const DOCWIN& d, DeskPlan& plan) {
    const size_t s = size_t(plan.plane_bytes);
    for (int i = 0; i < DESK_ICON_COUNT; ++i) {
        const ICONBLK& ib = d.icons[i];
        plan.mask_no[i] = plan.data_no[i] = NO_BITMAP;
        for (int j = 0; j < i; ++j) {
            const ICONBLK& earlier = d.icons[j];
            if (plan.data_no[i] == NO_BITMAP && std::memcmp(earlier.ib_pdata, ib.ib_pdata, s) == 0)
                plan.data_no[i] = plan.data_no[j];
            if (plan.mask_no[i] == NO_BITMAP && std::memcmp(earlier.ib_pmask, ib.ib_pmask, s) == 0)
                plan.mask_no[i] = plan.mask_no[j];
            if (plan.data_no[i] != NO_BITMAP && plan.mask_no[i] != NO_BITMAP) break;
        }
        if (plan.mask_no[i] == NO_BITMAP) plan.mask_no[i] = plan.bitmaps++;
        if (plan.data_no[i] == NO_BITMAP) plan.data_no[i] = plan.bitmaps++;
    }
}

// Places the captions and their table behind the N bitmaps. False when a
// caption cannot be read from the store or the table would end beyond the
// reach of the file's 16-bit caption addresses.
bool place_captions(const DOCWIN& d, DeskPlan& plan) {
    uint32_t at = uint32_t(DESK_BITMAP_BASE) + uint32_t(plan.bitmaps) * uint32_t(plan.plane_bytes);
    for (int k = 0; k < DESK_CAPTION_COUNT; ++k) {
        plan.caption_len[k] = stored_caption_length(d, DESK_DRIVE_ICONS + k);
        if (plan.caption_len[k] < 0) return false;
        at += uint32_t(plan.caption_len[k]) + 1;
    }
    plan.table_at = at;
    return at + CAPTION_TABLE_BYTES <= uint32_t(DESK_ADDRESS_LIMIT);
}

uint16_t address_of(uint32_t offset) { return uint16_t(offset + DESK_ADDRESS_BASE); }

// The store's ICONBLK with bitmap numbers for plane pointers, no caption
// pointer and no character (the colours kept).
void put_record(ByteSink& out, const ICONBLK& ib, int16_t mask_no, int16_t data_no) {
    out.put32(uint32_t(int32_t(mask_no)));
    out.put32(uint32_t(int32_t(data_no)));
    out.put32(0xFFFFFFFFu);
    out.put16(uint16_t(ib.ib_char & 0xFF00));
    for (const int16_t v : {ib.ib_xchar, ib.ib_ychar, ib.ib_xicon, ib.ib_yicon, ib.ib_wicon, ib.ib_hicon, ib.ib_xtext,
                            ib.ib_ytext, ib.ib_wtext, ib.ib_htext})
        out.put16(uint16_t(v));
}

// Bitmaps in number order: numbers were given in icon order, so walking the
// icons and writing each plane that brought a new number puts bitmap k at
// DESK_BITMAP_BASE + k x S.
void put_bitmaps(ByteSink& out, DOCWIN& d, const DeskPlan& plan) {
    int16_t next = 0;
    for (int i = 0; i < DESK_ICON_COUNT; ++i) {
        const bool new_mask = plan.mask_no[i] == next;
        const bool new_data = plan.data_no[i] == next + (new_mask ? 1 : 0);
        if (!new_mask && !new_data) continue;
        const StandardFormIcon icon(d, i);
        if (new_mask) {
            out.put_bytes(icon.mask(), size_t(plan.plane_bytes));
            ++next;
        }
        if (new_data) {
            out.put_bytes(icon.data(), size_t(plan.plane_bytes));
            ++next;
        }
    }
}

// The plan of the file, or the reason there can be none.
FileFault plan_desktop_file(const DOCWIN& d, DeskPlan& plan) {
    if (!full_set_of_one_size(d, plan)) return FILE_DESKTOP_72;
    number_bitmaps(d, plan);
    // Too many distinct large bitmaps push the captions out of reach of
    // their addresses: the format cannot hold this collection either.
    if (!place_captions(d, plan)) return FILE_DESKTOP_72;
    return FILE_OK;
}

}  // namespace

FileFault desktop_refusal(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use) return FILE_FAILED;
    DeskPlan plan;
    return plan_desktop_file(doc_win[doc], plan);
}

FileFault write_desktop_icons(int16_t doc, FILE* f) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use) return FILE_FAILED;
    DOCWIN& d = doc_win[doc];
    DeskPlan plan;
    if (const FileFault refused = plan_desktop_file(d, plan); refused != FILE_OK) return refused;

    ByteSink out(f);
    out.put16(address_of(plan.table_at));
    out.put16(DESK_ADDRESS_BASE);
    for (int i = 0; i < DESK_ICON_COUNT; ++i) put_record(out, d.icons[i], plan.mask_no[i], plan.data_no[i]);
    put_bitmaps(out, d, plan);

    uint16_t table[DESK_CAPTION_COUNT];
    for (int k = 0; k < DESK_CAPTION_COUNT; ++k) {
        table[k] = address_of(out.position());
        out.put_bytes(d.icons[DESK_DRIVE_ICONS + k].ib_ptext, size_t(plan.caption_len[k]) + 1);
    }
    for (const uint16_t entry : table) out.put16(entry);
    return out.finish() ? FILE_OK : FILE_FAILED;
}
