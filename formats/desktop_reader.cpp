// The GEM desktop icon file: 72 icon records, shared bitmaps addressed by
// number, and a table of 32 caption addresses relative to an address base.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "documents/doc_store.h"
#include "formats/desktop_layout.h"
#include "formats/icon_readers.h"
#include "formats/le_bytes.h"
#include "formats/stream_window.h"
#include "base/memory.h"
#include "base/bitmaps.h"

namespace {

// Written field by field where the icon is kept: a record built aside and
// then copied whole would be read back before its narrow stores have landed.
void parse_record(const uint8_t* r, ICONBLK* out, int32_t* mask_no, int32_t* data_no) {
    ICONBLK& ib = *out;
    ib.ib_ptext = nullptr;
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
}

// The file's bytes where the window holds the file whole, so that nothing
// read later moves them; empty otherwise.
struct WholeFile {
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    // The n bytes at `at` where the file holds them all, else nullptr.
    const uint8_t* at(int64_t offset, int64_t n) const {
        if (bytes == nullptr || offset < 0 || offset > int64_t(size) || int64_t(size) - offset < n) return nullptr;
        return bytes + offset;
    }
};

int64_t bitmap_at(int32_t number, int32_t size) { return DESK_BITMAP_BASE + int64_t(number) * size; }

// The bitmap area of a file held whole, turned to the display's device form
// once for all the icons that share its bitmaps (the store then copies
// them as they are); empty when the file is not held whole or there is no
// memory for it, and the icons then go in one by one.
class DeviceBitmaps {
public:
    explicit DeviceBitmaps(const WholeFile& whole) {
        if (whole.bytes == nullptr || whole.size <= size_t(DESK_BITMAP_BASE)) return;
        // Bitmaps start at even offsets and hold whole words, so the area's
        // words are every bitmap's words, whatever the icons' sizes.
        const size_t words = (whole.size - size_t(DESK_BITMAP_BASE)) / 2;
        if (words == 0 || words > size_t(INT16_MAX)) return;
        bytes_ = static_cast<uint8_t*>(mem_alloc(2 * words));
        if (bytes_ == nullptr) return;
        size_ = 2 * words;
        // One-plane forms convert word by word, so the area is one form a
        // word wide. Copied first and converted where it lies: without a
        // display (the batch commands) the conversion leaves it as it is.
        std::memcpy(bytes_, whole.bytes + DESK_BITMAP_BASE, size_);
        to_device_form(bytes_, 2, bytes_, 2, int16_t(words));
    }
    ~DeviceBitmaps() {
        if (bytes_) mem_free(bytes_);
    }
    DeviceBitmaps(const DeviceBitmaps&) = delete;
    DeviceBitmaps& operator=(const DeviceBitmaps&) = delete;

    // Bitmap `number` of `size` bytes where the file holds it whole, else nullptr.
    const uint8_t* bitmap(int32_t number, int32_t size) const {
        const int64_t at = int64_t(number) * size;
        if (bytes_ == nullptr || at < 0 || at > int64_t(size_) || int64_t(size_) - at < size) return nullptr;
        return bytes_ + at;
    }

private:
    uint8_t* bytes_ = nullptr;
    size_t size_ = 0;
};

// Bitmap `number` copied into `spare`, with the bytes the file does not have
// (a bitmap cut off by the end, or a number that points before the start or
// past any file) left 0: transparent pixels, never leftover memory.
const uint8_t* bitmap_copy(StreamWindow& file, int32_t number, int32_t size, uint8_t* spare) {
    std::memset(spare, 0, size_t(size));
    (void)file.read_at(bitmap_at(number, size), spare, size_t(size));
    return spare;
}

// Caption at file offset `at` into out (CAPTION_BUF_SIZE bytes), up to its
// NUL, the end of the file, or the 77 characters caption_buf holds; a longer
// caption is cut there.
void read_caption(StreamWindow& file, const WholeFile& whole, int16_t at, char* out) {
    size_t n = 0;
    if (at >= 0 && whole.bytes != nullptr) {
        // In place: whatever the window lacks is past the end of the file.
        const size_t got =
            at < int64_t(whole.size) ? std::min<size_t>(whole.size - size_t(at), CAPTION_BUF_SIZE - 1) : 0;
        const uint8_t* p = whole.bytes + at;
        const void* nul = got > 0 ? std::memchr(p, 0, got) : nullptr;
        n = nul != nullptr ? size_t(static_cast<const uint8_t*>(nul) - p) : got;
        std::memcpy(out, p, n);
    } else if (at >= 0) {
        const size_t got = file.read_at(at, reinterpret_cast<uint8_t*>(out), CAPTION_BUF_SIZE - 1);
        while (n < got && out[n] != '\0') ++n;
    }
    out[n] = '\0';
}

// The captions of the drive icons.
constexpr char DRIVE_CAPTIONS[DESK_DRIVE_ICONS][8] = {"Drive 1", "Drive 2", "Drive 3", "Drive 4",
                                                      "Drive 5", "Drive 6", "Drive 7", "Drive 8"};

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

// The icons read so far whose planes are in the converted bitmap area,
// waiting to be stored together; an icon that needs planes of its own goes
// in after them, so the document keeps the file's order.
class Pending {
public:
    explicit Pending(int16_t doc) : doc_(doc) {}
    // The next icon, filled in place before add counts it.
    ICONBLK* slot() { return &icons_[count_]; }
    void add() { ++count_; }
    FileFault store() {
        const int16_t n = count_;
        count_ = 0;
        return store_fault(doc_add_icons(doc_, icons_, n, PlaneForm::DEVICE));
    }

private:
    int16_t doc_;
    int16_t count_ = 0;
    ICONBLK icons_[DESK_ICON_COUNT]{};  // cleared: the store keeps every byte of a record
};

}  // namespace

FileFault read_desktop_icons(int16_t doc, FILE* f) {
    StreamWindow file(f);
    uint8_t head[4];
    if (file.read_at(0, head, 4) != 4) return FILE_FAILED;
    const uint16_t a = le_u16(head), b = le_u16(head + 2);
    WholeFile whole;
    whole.bytes = file.whole_file(&whole.size);

    // Addresses become file offsets as signed 16-bit differences from B.
    uint8_t raw_table[DESK_CAPTION_COUNT * 2];
    const int16_t table_at = int16_t(a - b);
    if (file.read_at(table_at, raw_table, sizeof raw_table) != sizeof raw_table) return FILE_FAILED;
    // Icons 8 to 39 and 40 to 71 take the same 32 captions: each is read once.
    char captions[DESK_CAPTION_COUNT][CAPTION_BUF_SIZE];
    for (int k = 0; k < DESK_CAPTION_COUNT; ++k)
        read_caption(file, whole, int16_t(le_u16(raw_table + 2 * k) - b), captions[k]);

    // The records in one read.
    uint8_t records[DESK_ICON_COUNT * DESK_RECORD_BYTES];
    const size_t whole_records = file.read_at(DESK_RECORDS, records, sizeof records) / DESK_RECORD_BYTES;
    const DeviceBitmaps device(whole);
    Spare spare;
    Pending pending(doc);
    for (int i = 0; i < DESK_ICON_COUNT; ++i) {
        // The icons before a record the file cuts short are still taken, as each is taken in turn.
        if (size_t(i) >= whole_records) {
            const FileFault stored = pending.store();
            return stored != FILE_OK ? stored : FILE_FAILED;
        }
        int32_t mask_no = 0, data_no = 0;
        ICONBLK* ib = pending.slot();
        parse_record(records + i * DESK_RECORD_BYTES, ib, &mask_no, &data_no);

        // A size the store can never hold: the file is no usable desktop file.
        const int32_t size = doc_plane_bytes(ib->ib_wicon, ib->ib_hicon);
        if (size < 0) {
            (void)pending.store();
            return FILE_DESKTOP_72;
        }
        if (i < DESK_DRIVE_ICONS) {
            ib->ib_char = int16_t((ib->ib_char & 0xFF00) | ('A' + i));
            ib->ib_ptext = const_cast<char*>(DRIVE_CAPTIONS[i]);
        } else {
            ib->ib_ptext = captions[(i - DESK_DRIVE_ICONS) % DESK_CAPTION_COUNT];
        }
        // The store copies planes and caption; it never writes through these.
        const uint8_t* data = device.bitmap(data_no, size);
        const uint8_t* mask = device.bitmap(mask_no, size);
        ib->ib_pdata = reinterpret_cast<int16_t*>(const_cast<uint8_t*>(data));
        ib->ib_pmask = reinterpret_cast<int16_t*>(const_cast<uint8_t*>(mask));
        if (data != nullptr && mask != nullptr) {
            pending.add();
            continue;
        }
        // Planes of its own in standard form, in place or in the spare room
        // that the next such icon reuses; the slot goes back to the icons
        // stored before it.
        ICONBLK own = *ib;
        if (const FileFault stored = pending.store(); stored != FILE_OK) return stored;
        uint8_t* planes = spare.planes(size);
        if (planes == nullptr) return FILE_FAILED;
        data = whole.at(bitmap_at(data_no, size), size);
        mask = whole.at(bitmap_at(mask_no, size), size);
        own.ib_pdata =
            reinterpret_cast<int16_t*>(const_cast<uint8_t*>(data ? data : bitmap_copy(file, data_no, size, planes)));
        own.ib_pmask = reinterpret_cast<int16_t*>(
            const_cast<uint8_t*>(mask ? mask : bitmap_copy(file, mask_no, size, planes + size)));
        if (const FileFault added = store_fault(doc_add_icon(doc, &own)); added != FILE_OK) return added;
    }
    if (const FileFault stored = pending.store(); stored != FILE_OK) return stored;
    doc_win[doc].format = FMT_DESKTOP;
    return FILE_OK;
}
