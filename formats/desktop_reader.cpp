// The GEM desktop icon file: 72 icon records, shared bitmaps addressed by
// number, and a table of 32 caption addresses relative to an address base.
#include <cstring>

#include "documents/doc_store.h"
#include "formats/desktop_layout.h"
#include "formats/icon_readers.h"
#include "formats/le_bytes.h"
#include "formats/stream_window.h"
#include "shell/resource_strings.h"
#include "shell/memory.h"
#include "tambex_rsc.h"

namespace {

ICONBLK parse_record(const uint8_t* r, int32_t* mask_no, int32_t* data_no) {
    ICONBLK ib{};
    *mask_no = le_i32(r + 0);
    *data_no = le_i32(r + 4);
    ib.ib_char = le_i16(r + 12);
    ib.ib_xchar = le_i16(r + 14);
    ib.ib_ychar = le_i16(r + 16);
    ib.ib_xicon = le_i16(r + 18);
    ib.ib_yicon = le_i16(r + 20);
    ib.ib_wicon = le_i16(r + 22);
    ib.ib_hicon = le_i16(r + 24);
    ib.ib_xtext = le_i16(r + 26);
    ib.ib_ytext = le_i16(r + 28);
    ib.ib_wtext = le_i16(r + 30);
    ib.ib_htext = le_i16(r + 32);
    return ib;
}

// Reads bitmap `number` into `out`. Bytes the file does not have (a bitmap
// cut off by the end, or a number that points before the start or past any
// file) stay 0: transparent pixels, never leftover memory.
void read_bitmap(StreamWindow& file, int32_t number, int32_t size, uint8_t* out) {
    std::memset(out, 0, size_t(size));
    (void)file.read_at(DESK_BITMAP_BASE + int64_t(number) * size, out, size_t(size));
}

// Caption at file offset `at`, up to its NUL, the end of the file, or the 77
// characters caption_buf holds; a longer caption is cut there.
void read_caption(StreamWindow& file, int16_t at) {
    int n = 0;
    while (at >= 0 && n < CAPTION_BUF_SIZE - 1) {
        const int c = file.byte_at(at + n);
        if (c <= 0) break;
        caption_buf[n++] = char(c);
    }
    caption_buf[n] = '\0';
}

}  // namespace

int16_t read_desktop_icons(int16_t doc, FILE* f) {
    StreamWindow file(f);
    uint8_t head[4];
    if (file.read_at(0, head, 4) != 4) return -1;
    const uint16_t a = le_u16(head), b = le_u16(head + 2);

    // Addresses become file offsets as signed 16-bit differences from B.
    uint8_t raw_table[DESK_CAPTION_COUNT * 2];
    const int16_t table_at = int16_t(a - b);
    if (file.read_at(table_at, raw_table, sizeof raw_table) != sizeof raw_table) return -1;
    uint16_t table[DESK_CAPTION_COUNT];
    for (int k = 0; k < DESK_CAPTION_COUNT; ++k) table[k] = le_u16(raw_table + 2 * k);

    for (int i = 0; i < DESK_ICON_COUNT; ++i) {
        uint8_t rec[DESK_RECORD_BYTES];
        if (file.read_at(DESK_RECORDS + i * DESK_RECORD_BYTES, rec, DESK_RECORD_BYTES) != DESK_RECORD_BYTES)
            return -1;
        int32_t mask_no = 0, data_no = 0;
        ICONBLK ib = parse_record(rec, &mask_no, &data_no);

        // A size the store can never hold: the file is no usable desktop file.
        const int32_t size = doc_plane_bytes(ib.ib_wicon, ib.ib_hicon);
        if (size < 0) {
            alert_rsrc(AL_DESKTOP_72, 1);
            return -1;
        }
        const MemBlock<uint8_t> planes(static_cast<uint8_t*>(mem_alloc(size_t(2 * size))));
        if (planes == nullptr) return -1;
        read_bitmap(file, data_no, size, planes.get());
        read_bitmap(file, mask_no, size, planes.get() + size);
        ib.ib_pdata = reinterpret_cast<int16_t*>(planes.get());
        ib.ib_pmask = reinterpret_cast<int16_t*>(planes.get() + size);

        if (i < DESK_DRIVE_ICONS) {
            std::snprintf(caption_buf, CAPTION_BUF_SIZE, "Drive %d", i + 1);
            ib.ib_char = int16_t((ib.ib_char & 0xFF00) | ('A' + i));
        } else {
            read_caption(file, int16_t(table[(i - DESK_DRIVE_ICONS) % DESK_CAPTION_COUNT] - b));
        }
        ib.ib_ptext = caption_buf;

        if (doc_add_icon(doc, &ib) != 0) return -1;
    }
    doc_win[doc].format = FMT_DESKTOP;
    return 0;
}
