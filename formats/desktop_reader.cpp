// The GEM desktop icon file: 72 icon records, shared bitmaps addressed by
// number, and a table of 32 caption addresses relative to an address base.
#include <algorithm>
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

// Bitmap `number`: in place in the file's window where that holds the whole
// file (so that nothing read later moves it) and the file holds the bitmap
// whole, otherwise copied into `spare` with the bytes the file does not have
// (a bitmap cut off by the end, or a number that points before the start or
// past any file) left 0: transparent pixels, never leftover memory.
const uint8_t* bitmap(StreamWindow& file, int32_t number, int32_t size, uint8_t* spare) {
    const int64_t at = DESK_BITMAP_BASE + int64_t(number) * size;
    if (file.holds_whole_file())
        if (const uint8_t* whole = file.view(at, size_t(size))) return whole;
    std::memset(spare, 0, size_t(size));
    (void)file.read_at(at, spare, size_t(size));
    return spare;
}

// Caption at file offset `at`, up to its NUL, the end of the file, or the 77
// characters caption_buf holds; a longer caption is cut there.
void read_caption(StreamWindow& file, int16_t at) {
    size_t n = 0;
    if (at >= 0 && file.holds_whole_file()) {
        // In place: the window holds the file, so whatever it lacks is past the end.
        const size_t got = std::min<size_t>(file.held_from(at), CAPTION_BUF_SIZE - 1);
        if (const uint8_t* p = got > 0 ? file.view(at, got) : nullptr) {
            const void* nul = std::memchr(p, 0, got);
            n = nul != nullptr ? size_t(static_cast<const uint8_t*>(nul) - p) : got;
            std::memcpy(caption_buf, p, n);
        }
    } else if (at >= 0) {
        const size_t got = file.read_at(at, reinterpret_cast<uint8_t*>(caption_buf), CAPTION_BUF_SIZE - 1);
        while (n < got && caption_buf[n] != '\0') ++n;
    }
    caption_buf[n] = '\0';
}

// "Drive 1" to "Drive 8".
void drive_caption(int i) {
    static_assert(DESK_DRIVE_ICONS <= 9, "one digit");
    std::memcpy(caption_buf, "Drive ", 6);
    caption_buf[6] = char('1' + i);
    caption_buf[7] = '\0';
}

// Room for the two planes of bitmaps the file does not hold whole, made on
// first need and kept for the rest of the file.
class Spare {
public:
    ~Spare() {
        if (bytes_) mem_free(bytes_);
    }
    uint8_t* planes(int32_t size) {
        if (size_t(2 * size) > size_) {
            if (bytes_) mem_free(bytes_);
            size_ = 0;
            bytes_ = static_cast<uint8_t*>(mem_alloc(size_t(2 * size)));
            if (bytes_) size_ = size_t(2 * size);
        }
        return bytes_;
    }

private:
    uint8_t* bytes_ = nullptr;
    size_t size_ = 0;
};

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

    // The records in one read; the icons before a record the file cuts short are still taken.
    uint8_t records[DESK_ICON_COUNT * DESK_RECORD_BYTES];
    const size_t whole_records = file.read_at(DESK_RECORDS, records, sizeof records) / DESK_RECORD_BYTES;
    Spare spare;
    for (int i = 0; i < DESK_ICON_COUNT; ++i) {
        if (size_t(i) >= whole_records) return -1;
        int32_t mask_no = 0, data_no = 0;
        ICONBLK ib = parse_record(records + i * DESK_RECORD_BYTES, &mask_no, &data_no);

        // A size the store can never hold: the file is no usable desktop file.
        const int32_t size = doc_plane_bytes(ib.ib_wicon, ib.ib_hicon);
        if (size < 0) {
            alert_rsrc(AL_DESKTOP_72, 1);
            return -1;
        }
        uint8_t* planes = spare.planes(size);
        if (planes == nullptr) return -1;
        // The store copies the planes; it never writes through these.
        ib.ib_pdata = reinterpret_cast<int16_t*>(const_cast<uint8_t*>(bitmap(file, data_no, size, planes)));
        ib.ib_pmask = reinterpret_cast<int16_t*>(const_cast<uint8_t*>(bitmap(file, mask_no, size, planes + size)));

        if (i < DESK_DRIVE_ICONS) {
            drive_caption(i);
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
