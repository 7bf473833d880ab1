// Converting screen rows to surface pixels: a table of the 16 colours in the
// surface's format, a row at a time. On 32-bit surfaces a row is converted
// 16 pixels a step where the processor has byte shuffles, each pixel widened
// to the scale as it goes and stored into all scale rows at once; the few
// pixels past the vectors are copied into the other rows.
#include "gem/host/sdl_paint.h"

#include <algorithm>
#include <cstring>

#include "gem/host/screen_format.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TAMBEX_SHUFFLES 1
#endif

namespace gemhost {
namespace {

// n screen pixels from src as n * S surface pixels from dst.
template <int S>
void convert_row_at(const uint8_t* src, int n, uint32_t* dst, const uint32_t* colour) {
    for (int i = 0; i < n; ++i) {
        const uint32_t c = colour[src[i] & 15];
        for (int j = 0; j < S; ++j) dst[i * S + j] = c;
    }
}

void convert_row(const uint8_t* src, int n, uint32_t* dst, int s, const uint32_t* colour) {
    switch (s) {
    case 1: convert_row_at<1>(src, n, dst, colour); break;
    case 2: convert_row_at<2>(src, n, dst, colour); break;
    case 3: convert_row_at<3>(src, n, dst, colour); break;
    default:
        for (int i = 0; i < n; ++i) {
            const uint32_t c = colour[src[i] & 15];
            for (int j = 0; j < s; ++j) dst[i * s + j] = c;
        }
        break;
    }
}

#ifdef TAMBEX_SHUFFLES
// The 16 pixels of idx (colour indices) as four vectors of four surface
// pixels, in order: each byte of the 16 colours looked up at once, then the
// four bytes of each pixel put together.
struct Sixteen {
    __m128i px[4];
};

__attribute__((target("ssse3"))) inline Sixteen look_up_16(__m128i idx, const __m128i* t) {
    const __m128i b0 = _mm_shuffle_epi8(t[0], idx), b1 = _mm_shuffle_epi8(t[1], idx);
    const __m128i b2 = _mm_shuffle_epi8(t[2], idx), b3 = _mm_shuffle_epi8(t[3], idx);
    const __m128i lo01 = _mm_unpacklo_epi8(b0, b1), hi01 = _mm_unpackhi_epi8(b0, b1);
    const __m128i lo23 = _mm_unpacklo_epi8(b2, b3), hi23 = _mm_unpackhi_epi8(b2, b3);
    return {{_mm_unpacklo_epi16(lo01, lo23), _mm_unpackhi_epi16(lo01, lo23), _mm_unpacklo_epi16(hi01, hi23),
             _mm_unpackhi_epi16(hi01, hi23)}};
}

// The whole groups of 16 of n screen pixels at scales 1 to 3, from pixel
// `from` on. Returns the pixels done.
__attribute__((target("ssse3"))) int convert_16(const uint8_t* src, int from, int n, uint32_t* dst, int s, size_t pitch,
                                                const uint8_t (*channel)[16]) {
    const __m128i low = _mm_set1_epi8(15);
    __m128i t[4];
    for (int k = 0; k < 4; ++k) t[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(channel[k]));
    int i = from;
    for (; i + 16 <= n; i += 16) {
        const Sixteen g = look_up_16(_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), low), t);
        uint8_t* row = reinterpret_cast<uint8_t*>(dst + size_t(i) * size_t(s));
        for (int k = 0; k < s; ++k, row += pitch) {
            __m128i* out = reinterpret_cast<__m128i*>(row);
            for (int q = 0; q < 4; ++q) {
                const __m128i p = g.px[q];
                if (s == 1) {
                    _mm_storeu_si128(out + q, p);
                } else if (s == 2) {
                    _mm_storeu_si128(out + 2 * q, _mm_unpacklo_epi32(p, p));
                    _mm_storeu_si128(out + 2 * q + 1, _mm_unpackhi_epi32(p, p));
                } else {
                    _mm_storeu_si128(out + 3 * q, _mm_shuffle_epi32(p, _MM_SHUFFLE(1, 0, 0, 0)));
                    _mm_storeu_si128(out + 3 * q + 1, _mm_shuffle_epi32(p, _MM_SHUFFLE(2, 2, 1, 1)));
                    _mm_storeu_si128(out + 3 * q + 2, _mm_shuffle_epi32(p, _MM_SHUFFLE(3, 3, 3, 2)));
                }
            }
        }
    }
    return i;
}

// The same 32 pixels a step with 256-bit vectors. The look-ups and the
// joining of bytes work within each half, so the halves are put back in
// order before the stores.
__attribute__((target("avx2"))) int convert_32(const uint8_t* src, int n, uint32_t* dst, int s, size_t pitch,
                                               const uint8_t (*channel)[16]) {
    const __m256i low = _mm256_set1_epi8(15);
    __m256i t[4];
    for (int k = 0; k < 4; ++k)
        t[k] = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(channel[k])));
    const __m256i triple[3] = {_mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2), _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5),
                               _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7)};
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i idx = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)), low);
        const __m256i b0 = _mm256_shuffle_epi8(t[0], idx), b1 = _mm256_shuffle_epi8(t[1], idx);
        const __m256i b2 = _mm256_shuffle_epi8(t[2], idx), b3 = _mm256_shuffle_epi8(t[3], idx);
        const __m256i lo01 = _mm256_unpacklo_epi8(b0, b1), hi01 = _mm256_unpackhi_epi8(b0, b1);
        const __m256i lo23 = _mm256_unpacklo_epi8(b2, b3), hi23 = _mm256_unpackhi_epi8(b2, b3);
        // Pixels 0-3 and 16-19, 4-7 and 20-23, 8-11 and 24-27, 12-15 and 28-31.
        const __m256i a = _mm256_unpacklo_epi16(lo01, lo23), b = _mm256_unpackhi_epi16(lo01, lo23);
        const __m256i c = _mm256_unpacklo_epi16(hi01, hi23), d = _mm256_unpackhi_epi16(hi01, hi23);
        const __m256i px[4] = {_mm256_permute2x128_si256(a, b, 0x20), _mm256_permute2x128_si256(c, d, 0x20),
                               _mm256_permute2x128_si256(a, b, 0x31), _mm256_permute2x128_si256(c, d, 0x31)};
        uint8_t* row = reinterpret_cast<uint8_t*>(dst + size_t(i) * size_t(s));
        for (int q = 0; q < 4; ++q) {
            const __m256i p = px[q];
            if (s == 1) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row) + q, p);
            } else if (s == 2) {
                const __m256i l = _mm256_unpacklo_epi32(p, p), h = _mm256_unpackhi_epi32(p, p);
                const __m256i a = _mm256_permute2x128_si256(l, h, 0x20), b = _mm256_permute2x128_si256(l, h, 0x31);
                for (int k = 0; k < 2; ++k) {
                    __m256i* out = reinterpret_cast<__m256i*>(row + size_t(k) * pitch);
                    _mm256_storeu_si256(out + 2 * q, a);
                    _mm256_storeu_si256(out + 2 * q + 1, b);
                }
            } else {
                const __m256i v[3] = {_mm256_permutevar8x32_epi32(p, triple[0]),
                                      _mm256_permutevar8x32_epi32(p, triple[1]),
                                      _mm256_permutevar8x32_epi32(p, triple[2])};
                for (int k = 0; k < 3; ++k) {
                    __m256i* out = reinterpret_cast<__m256i*>(row + size_t(k) * pitch);
                    for (int j = 0; j < 3; ++j) _mm256_storeu_si256(out + 3 * q + j, v[j]);
                }
            }
        }
    }
    return i;
}

enum class Vectors { None, Sse, Avx };
Vectors vectors() {
    static const Vectors v = __builtin_cpu_supports("avx2")    ? Vectors::Avx
                             : __builtin_cpu_supports("ssse3") ? Vectors::Sse
                                                               : Vectors::None;
    return v;
}

// The pixels of n at scales 1 to 3 that the vector paths convert, written
// into all s surface rows from dst on (pitch bytes apart); returns how many.
int convert_vectors(const uint8_t* src, int n, uint32_t* dst, int s, size_t pitch, const uint8_t (*channel)[16]) {
    if (s > 3) return 0;
    switch (vectors()) {
    case Vectors::Avx: return convert_16(src, convert_32(src, n, dst, s, pitch, channel), n, dst, s, pitch, channel);
    case Vectors::Sse: return convert_16(src, 0, n, dst, s, pitch, channel);
    default: return 0;
    }
}
#endif

uint8_t* surface_row(SDL_Surface* surface, int y) {
    return static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
}

// A part fewer than 16 pixels wide (the edges of an outline): a few pixels
// a row, the scale known, each surface row written without a call.
template <int S>
void paint_narrow(SDL_Surface* surface, const uint8_t* pixels, const ScreenRect& r, const uint32_t* colour) {
    const int w = r.w, y1 = r.y + r.h;
    const size_t pitch = size_t(surface->pitch);
    const uint8_t* src = pixels + size_t(r.y) * gemscreen::W + size_t(r.x);
    uint8_t* out = surface_row(surface, r.y * S) + size_t(r.x) * S * 4;
    for (int y = r.y; y < y1; ++y, src += gemscreen::W, out += S * pitch) {
        int i = 0;
#ifdef TAMBEX_SHUFFLES
        // Four pixels a step as S vectors a surface row: the stores, not the
        // look-ups, are what such a part costs.
        for (; i + 4 <= w; i += 4) {
            const __m128i p = _mm_setr_epi32(int(colour[src[i] & 15]), int(colour[src[i + 1] & 15]),
                                             int(colour[src[i + 2] & 15]), int(colour[src[i + 3] & 15]));
            __m128i v[S];
            if constexpr (S == 1) {
                v[0] = p;
            } else if constexpr (S == 2) {
                v[0] = _mm_unpacklo_epi32(p, p);
                v[1] = _mm_unpackhi_epi32(p, p);
            } else {
                v[0] = _mm_shuffle_epi32(p, _MM_SHUFFLE(1, 0, 0, 0));
                v[1] = _mm_shuffle_epi32(p, _MM_SHUFFLE(2, 2, 1, 1));
                v[2] = _mm_shuffle_epi32(p, _MM_SHUFFLE(3, 3, 3, 2));
            }
            for (int k = 0; k < S; ++k) {
                auto* dst = reinterpret_cast<__m128i*>(reinterpret_cast<uint32_t*>(out + size_t(k) * pitch) + i * S);
                for (int j = 0; j < S; ++j) _mm_storeu_si128(dst + j, v[j]);
            }
        }
#endif
        // Each colour looked up once and written into all S rows.
        for (; i < w; ++i) {
            const uint32_t c = colour[src[i] & 15];
            for (int k = 0; k < S; ++k) {
                uint32_t* dst = reinterpret_cast<uint32_t*>(out + size_t(k) * pitch) + i * S;
                for (int j = 0; j < S; ++j) dst[j] = c;
            }
        }
    }
}

#ifdef TAMBEX_SHUFFLES
bool has_masked_stores() {
    static const bool v = __builtin_cpu_supports("avx512f");
    return v;
}

// The colours of the 16 screen pixels from src on. (The zero-masked forms
// here and below: GCC 12 warns of the plain ones' undefined vector.)
__attribute__((target("avx512f"), always_inline)) inline __m512i colours_of_16(const uint8_t* src, __m512i table) {
    const __m512i index = _mm512_maskz_cvtepu8_epi32(0xFFFF, _mm_loadu_si128(reinterpret_cast<const __m128i*>(src)));
    return _mm512_maskz_permutexvar_epi32(0xFFFF, index, table);  // vpermd reads the low 4 bits of each index
}

// The same parts where stores can be masked to the dword: a surface row of
// up to 16 pixels is one store, however it falls on cache lines, and the
// lines it touches are what such a part costs. The 16 screen bytes read for
// a row start at `from`, inside the screen row even against its right edge;
// the part's pixels begin `skip` into them.
template <int S>
__attribute__((target("avx512f"))) void paint_narrow_masked(SDL_Surface* surface, const uint8_t* pixels,
                                                            const ScreenRect& r, const uint32_t* colour) {
    const int from = std::min(r.x, gemscreen::W - 16), skip = r.x - from;
    const int n = r.w * S;  // surface pixels a row: at most 45
    const int stores = (n + 15) / 16;
    __m512i pick[3];  // for each store: which of the 16 screen pixels each of its surface pixels shows
    __mmask16 keep[3];
    for (int c = 0; c < stores; ++c) {
        alignas(64) int32_t k[16];
        for (int j = 0; j < 16; ++j) k[j] = skip + std::min(16 * c + j, n - 1) / S;
        pick[c] = _mm512_load_si512(k);
        keep[c] = __mmask16((1u << std::min(16, n - 16 * c)) - 1);
    }
    const __m512i table = _mm512_loadu_si512(colour);
    const size_t pitch = size_t(surface->pitch);
    const uint8_t* src = pixels + size_t(r.y) * gemscreen::W + size_t(from);
    uint8_t* out = surface_row(surface, r.y * S) + size_t(r.x) * S * 4;
    if (stores == 1) {
        // The usual case (up to 5 pixels at scale 3), with nothing to look up in memory.
        const __m512i p = pick[0];
        const __mmask16 m = keep[0];
        for (int y = 0; y < r.h; ++y, src += gemscreen::W, out += S * pitch) {
            const __m512i v = _mm512_maskz_permutexvar_epi32(0xFFFF, p, colours_of_16(src, table));
            uint8_t* at = out;
            for (int k = 0; k < S; ++k, at += pitch) _mm512_mask_storeu_epi32(at, m, v);
        }
        return;
    }
    for (int y = 0; y < r.h; ++y, src += gemscreen::W, out += S * pitch) {
        const __m512i row = colours_of_16(src, table);
        for (int c = 0; c < stores; ++c) {
            const __m512i v = _mm512_maskz_permutexvar_epi32(0xFFFF, pick[c], row);
            uint8_t* at = out + size_t(c) * 64;
            for (int k = 0; k < S; ++k, at += pitch) _mm512_mask_storeu_epi32(at, keep[c], v);
        }
    }
}
#endif

}  // namespace

void SurfacePainter::prepare(const SDL_PixelFormat* format) {
    if (format->format == format_) return;
    for (int i = 0; i < 16; ++i) {
        colour_[i] = SDL_MapRGB(format, gemscreen::palette[i][0], gemscreen::palette[i][1], gemscreen::palette[i][2]);
        for (int k = 0; k < 4; ++k) channel_[k][i] = uint8_t(colour_[i] >> (8 * k));  // little-endian bytes
    }
    format_ = format->format;
}

void SurfacePainter::paint_rect_32(SDL_Surface* surface, const uint8_t* pixels, const ScreenRect& r, int s) const {
    const size_t row_bytes = size_t(r.w) * size_t(s) * 4, at = size_t(r.x) * size_t(s) * 4;
    if (r.w < 16) {
#ifdef TAMBEX_SHUFFLES
        if (has_masked_stores()) {
            switch (s) {
            case 1: paint_narrow_masked<1>(surface, pixels, r, colour_); return;
            case 2: paint_narrow_masked<2>(surface, pixels, r, colour_); return;
            case 3: paint_narrow_masked<3>(surface, pixels, r, colour_); return;
            default: break;
            }
        }
#endif
        switch (s) {
        case 1: paint_narrow<1>(surface, pixels, r, colour_); return;
        case 2: paint_narrow<2>(surface, pixels, r, colour_); return;
        case 3: paint_narrow<3>(surface, pixels, r, colour_); return;
        default: break;
        }
    }
    for (int y = r.y; y < r.y + r.h; ++y) {
        const uint8_t* src = pixels + size_t(y) * gemscreen::W + size_t(r.x);
        uint8_t* first = surface_row(surface, y * s) + at;
        uint32_t* dst = reinterpret_cast<uint32_t*>(first);
        int done = 0;
#ifdef TAMBEX_SHUFFLES
        // The vectors go straight into every surface row of the screen row.
        done = convert_vectors(src, r.w, dst, s, size_t(surface->pitch), channel_);
#endif
        // The rest into the first row, then copied into the others.
        const size_t rest_at = size_t(done) * size_t(s) * 4;
        convert_row(src + done, r.w - done, dst + size_t(done) * size_t(s), s, colour_);
        if (rest_at < row_bytes)
            for (int k = 1; k < s; ++k)
                std::memcpy(surface_row(surface, y * s + k) + at + rest_at, first + rest_at, row_bytes - rest_at);
    }
}

void SurfacePainter::paint_rect_any(SDL_Surface* surface, const uint8_t* pixels, const ScreenRect& r, int s) const {
    const int bpp = surface->format->BytesPerPixel;
    for (int y = r.y; y < r.y + r.h; ++y) {
        const uint8_t* src = pixels + size_t(y) * gemscreen::W;
        for (int k = 0; k < s; ++k) {
            uint8_t* dst = surface_row(surface, y * s + k);
            for (int x = r.x; x < r.x + r.w; ++x) {
                const uint32_t c = colour_[src[x] & 15];
                for (int j = 0; j < s; ++j) {
                    uint8_t* p = dst + size_t(x * s + j) * size_t(bpp);
                    if (bpp == 2) {
                        const uint16_t c16 = uint16_t(c);
                        std::memcpy(p, &c16, 2);
                    } else {
                        std::memcpy(p, &c, size_t(bpp));  // little-endian host: low bytes first
                    }
                }
            }
        }
    }
}

void SurfacePainter::paint(SDL_Surface* surface, const uint8_t* pixels, const ScreenRect* rects, int count, int scale) {
    if (surface == nullptr || pixels == nullptr || count <= 0) return;
    const int s = std::min({scale, surface->w / gemscreen::W, surface->h / gemscreen::H});
    const int bpp = surface->format->BytesPerPixel;
    if (s < 1 || bpp < 1 || bpp > 4) return;
    prepare(surface->format);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    for (int i = 0; i < count; ++i) {
        // Cut to the screen: a caller's rectangle never reaches outside it here.
        ScreenRect r = rects[i];
        const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
        const int x1 = std::min(gemscreen::W, r.x + r.w), y1 = std::min(gemscreen::H, r.y + r.h);
        if (x0 >= x1 || y0 >= y1) continue;
        r = ScreenRect{x0, y0, x1 - x0, y1 - y0};
        if (bpp == 4) paint_rect_32(surface, pixels, r, s);
        else paint_rect_any(surface, pixels, r, s);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace gemhost
