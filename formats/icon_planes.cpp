// Stored icons as the writers read them.
#include "formats/icon_planes.h"

#include <cstring>

#include "base/gem_handles.h"
#include "base/bitmaps.h"

namespace {

// True when [p, p + bytes) lies inside the used part of the bitmap buffer.
bool in_bits(const DOCWIN& d, const int16_t* plane, int32_t bytes) {
    if (d.bits == nullptr || plane == nullptr) return false;
    const uintptr_t start = reinterpret_cast<uintptr_t>(d.bits);
    const uintptr_t p = reinterpret_cast<uintptr_t>(plane);
    // The order matters: p >= start keeps the unsigned subtraction from wrapping. A plane may end
    // exactly at bits_used.
    return p >= start && p - start + uint32_t(bytes) <= d.bits_used;
}

}  // namespace

int32_t stored_plane_bytes(const DOCWIN& d, int k) {
    if (k < 0 || k >= d.icon_count || d.icons == nullptr) return -1;
    const ICONBLK& ib = d.icons[k];
    const int32_t bytes = doc_plane_bytes(ib.ib_wicon, ib.ib_hicon);
    // Must come before in_bits, which casts the size to unsigned.
    if (bytes < 0) return -1;
    if (!in_bits(d, ib.ib_pmask, bytes) || !in_bits(d, ib.ib_pdata, bytes)) return -1;
    return bytes;
}

int32_t stored_caption_length(const DOCWIN& d, int k) {
    if (k < 0 || k >= d.icon_count || d.icons == nullptr || d.text == nullptr) return -1;
    const char* p = d.icons[k].ib_ptext;
    const uintptr_t start = reinterpret_cast<uintptr_t>(d.text);
    const uintptr_t at = reinterpret_cast<uintptr_t>(p);
    if (p == nullptr || at < start || at - start >= d.text_size) return -1;
    // The search covers just what is left of the buffer from the caption on. An empty caption
    // gives 0, not -1.
    const void* nul = std::memchr(p, '\0', d.text_size - (at - start));
    return nul == nullptr ? -1 : int32_t(static_cast<const char*>(nul) - p);
}

// Icon k is object k + 1 of the tree, as object 0 is the root. Two of these alive for the same
// icon would cancel each other's conversion.
StandardFormIcon::StandardFormIcon(DOCWIN& d, int k) : d_(d), k_(k) {
    obj_to_device(vdi_handle, d_.tree, int16_t(k_ + 1));
}

// Needs the same document and tree as the constructor had, so the document must outlive this
// object.
StandardFormIcon::~StandardFormIcon() { obj_to_device(vdi_handle, d_.tree, int16_t(k_ + 1)); }

// The pointer leads into the store itself, not a copy: once this object is gone, the same bytes
// are in the display's form again.
const uint8_t* StandardFormIcon::mask() const { return reinterpret_cast<const uint8_t*>(d_.icons[k_].ib_pmask); }
const uint8_t* StandardFormIcon::data() const { return reinterpret_cast<const uint8_t*>(d_.icons[k_].ib_pdata); }
