#include "formats/dither_row.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TAMBEX_SHUFFLES 1
#endif

void dither_row_plain(const uint8_t* in, int32_t groups, const uint8_t set[16], uint8_t* out) {
    for (int32_t b = 0; b < groups; ++b, in += 4)
        out[b ^ 1] = uint8_t((set[in[0] >> 4] & 0x80) | (set[in[0] & 15] & 0x40) | (set[in[1] >> 4] & 0x20) |
                             (set[in[1] & 15] & 0x10) | (set[in[2] >> 4] & 0x08) | (set[in[2] & 15] & 0x04) |
                             (set[in[3] >> 4] & 0x02) | (set[in[3] & 15] & 0x01));
}

#ifdef TAMBEX_SHUFFLES
namespace {

// Sixteen pixels a step: the colours of 8 bytes looked up at once in the 16
// pattern bytes, each pattern tested at its pixel's column, and the results
// gathered into one plane word. The pixels go in right to left within each
// eight, so that the gathered bits come out with the left pixel highest.
__attribute__((target("ssse3"))) int32_t dither_16(const uint8_t* in, int32_t groups, const uint8_t set[16],
                                                   uint8_t* out) {
    const __m128i table = _mm_loadu_si128(reinterpret_cast<const __m128i*>(set));
    const __m128i low = _mm_set1_epi8(15);
    const __m128i reverse = _mm_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
    const __m128i column = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
    int32_t b = 0;
    for (; b + 2 <= groups; b += 2, in += 8) {
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in));
        const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), low);
        const __m128i colours = _mm_shuffle_epi8(_mm_unpacklo_epi8(high, _mm_and_si128(bytes, low)), reverse);
        const __m128i pattern = _mm_and_si128(_mm_shuffle_epi8(table, colours), column);
        // Group b in the low byte: it goes second in the little-endian word.
        const uint16_t word = __builtin_bswap16(uint16_t(_mm_movemask_epi8(_mm_cmpeq_epi8(pattern, column))));
        std::memcpy(out + b, &word, 2);
    }
    return b;
}

bool has_shuffles() {
    static const bool yes = __builtin_cpu_supports("ssse3");
    return yes;
}

}  // namespace
#endif

void dither_row(const uint8_t* in, int32_t groups, const uint8_t set[16], uint8_t* out) {
    int32_t done = 0;
#ifdef TAMBEX_SHUFFLES
    if (has_shuffles()) done = dither_16(in, groups, set, out);
#endif
    // done is even, so the rest keeps its places in the words.
    dither_row_plain(in + 4 * done, groups - done, set, out + done);
}

namespace {

// Gathers eight pixels into a plane byte: bit(j) is pixel j's bit in its column's place.
template <typename Bit>
void gather_row(int32_t w, uint8_t* out, Bit bit) {
    for (int32_t x = 0, b = 0; x < w; x += 8, ++b) {
        const int32_t n = w - x < 8 ? w - x : 8;
        uint8_t byte = 0;
        for (int32_t j = 0; j < n; ++j) byte = uint8_t(byte | bit(x + j, j));
        out[b ^ 1] = byte;
    }
}

}  // namespace

void dither_index_row(const uint8_t* px, int32_t w, const uint8_t set[256], uint8_t* out) {
    gather_row(w, out, [&](int32_t x, int32_t j) { return set[px[x]] & (0x80 >> j); });
}

void dither_colour_row(const uint8_t* px, int32_t w, int32_t step, int32_t blue, const uint8_t pattern[64],
                       uint8_t* out) {
    const int32_t red = 2 - blue;
    gather_row(w, out, [&](int32_t x, int32_t j) {
        const uint8_t* p = px + x * step;
        return pattern[dither_lightness(p[blue], p[1], p[red])] & (0x80 >> j);
    });
}

void alpha_row(const uint8_t* px, int32_t w, int32_t step, int32_t alpha, uint8_t* out) {
    gather_row(w, out, [&](int32_t x, int32_t j) { return (px[x * step + alpha] >> 7) << (7 - j); });
}
