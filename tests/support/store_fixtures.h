// Icons made in memory for the store tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "documents/doc_store.h"

// An icon in standard form whose planes carry a pattern of its own.
struct TestIcon {
    std::vector<uint8_t> mask, data;
    std::string caption;
    ICONBLK ib{};

    TestIcon(int16_t w, int16_t h, uint8_t seed, std::string text = "Icon") : caption(std::move(text)) {
        const size_t n = size_t(w / 16) * 2 * size_t(h);
        for (size_t i = 0; i < n; ++i) {
            mask.push_back(uint8_t(seed + i));
            data.push_back(uint8_t(seed * 3 + i * 5));
        }
        ib.ib_char = 0x1041;
        ib.ib_xicon = 5;
        ib.ib_yicon = 7;
        ib.ib_wicon = w;
        ib.ib_hicon = h;
        ib.ib_xtext = 3;
        ib.ib_ytext = 99;
        ib.ib_wtext = 72;
        ib.ib_htext = 10;
    }
    // The template, pointing at this icon's planes and caption where they are now.
    const ICONBLK* blk() {
        ib.ib_pmask = reinterpret_cast<int16_t*>(mask.data());
        ib.ib_pdata = reinterpret_cast<int16_t*>(data.data());
        ib.ib_ptext = caption.data();
        return &ib;
    }
};

// The store keeps planes in device form: the two bytes of each word swapped.
inline std::vector<uint8_t> stored(const int16_t* plane, size_t n) {
    const auto* p = reinterpret_cast<const uint8_t*>(plane);
    std::vector<uint8_t> out(p, p + n);
    for (size_t i = 0; i + 1 < n; i += 2) std::swap(out[i], out[i + 1]);
    return out;
}

inline int16_t fresh_doc() {
    for (int16_t i = 0; i < MAX_DOCS; ++i) doc_free(i);
    return doc_alloc();
}
