// Loading icon files held in memory into a document, and dithering. GEM runs
// with the program's VDI workstation open, as it does when the program loads
// a file: the store converts every icon to the display's form as it takes it.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstring>

#include "bench_inputs.h"
#include "documents/doc_store.h"
#include "formats/icon_readers.h"
#include "formats/png_file.h"
#include "base/memory.h"
#include "tests/support/gem_session.h"

namespace {

template <typename Reader>
void load_loop(benchmark::State& state, const Bytes& file, Reader reader, int want_icons) {
    GemSession gem;
    for (auto _ : state) {
        FILE* f = stream_of(file);
        const int16_t doc = doc_alloc();
        if (reader(doc, f) != 0 || doc_win[doc].icon_count != want_icons) state.SkipWithError("load failed");
        doc_free(doc);
        std::fclose(f);
    }
}

void BM_LoadDesktop72(benchmark::State& state) {
    Bytes file = read_sample("desktop/gemxm_DESKHI.ICN");
    if (file.empty()) file = made_desktop_file();
    load_loop(state, file, read_desktop_icons, 72);
}
BENCHMARK(BM_LoadDesktop72);

void BM_LoadDesktop72FromTempFile(benchmark::State& state) {
    Bytes file = read_sample("desktop/gemxm_DESKHI.ICN");
    if (file.empty()) file = made_desktop_file();
    GemSession gem;
    FILE* f = temp_stream_of(file);
    for (auto _ : state) {
        std::rewind(f);
        const int16_t doc = doc_alloc();
        if (read_desktop_icons(doc, f) != 0) state.SkipWithError("load failed");
        doc_free(doc);
    }
    std::fclose(f);
}
BENCHMARK(BM_LoadDesktop72FromTempFile);

void BM_LoadRcs(benchmark::State& state) { load_loop(state, made_rcs_file(), read_rcs_icon, 1); }
BENCHMARK(BM_LoadRcs);

void BM_LoadIco16Colour32(benchmark::State& state) { load_loop(state, made_ico16_file(), read_ico_file, 1); }
BENCHMARK(BM_LoadIco16Colour32);

// One image converted at its offset, as the reader converts each entry.
void convert_loop(benchmark::State& state, const Bytes& file, int16_t w, int16_t h, int32_t listed_bits = 0) {
    FILE* f = stream_of(file);
    for (auto _ : state) {
        std::fseek(f, 22, SEEK_SET);
        ICONBLK ib{};
        ib.ib_wicon = w, ib.ib_hicon = h;
        SkipReason why;
        if (read_ico_image(f, &ib, listed_bits, &why) != 0) state.SkipWithError("conversion failed");
        benchmark::DoNotOptimize(ib.ib_pdata);
        mem_free(ib.ib_pdata);
        mem_free(ib.ib_pmask);
    }
    std::fclose(f);
}

// The conversion of one 16-colour 32 x 32 image, dithering included.
void BM_Dither16Colour32(benchmark::State& state) { convert_loop(state, made_ico16_file(), 32, 32, 4); }
BENCHMARK(BM_Dither16Colour32);

// ---- True-colour and PNG images, each beside a pass over its own pixels.

// A w x h picture as icons are drawn: a disc of a few shades on a clear ground.
RgbaImage disc_picture(int w, int h) {
    RgbaImage im;
    im.width = w, im.height = h;
    im.pixels.assign(size_t(w * h * 4), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = 2 * x - w, dy = 2 * y - h;
            if (dx * dx + dy * dy > w * h) continue;
            uint8_t* p = &im.pixels[size_t(y * w + x) * 4];
            p[0] = uint8_t(40 + (x * 200) / w), p[1] = uint8_t(90 + (y * 100) / h), p[2] = uint8_t(200 - (x * 150) / w);
            p[3] = 255;
        }
    return im;
}

// A one-image ICO file holding `image` (a bitmap or PNG of w x h pixels).
Bytes ico_holding(const Bytes& image, int w, int h) {
    Bytes b = {0, 0, 1, 0, 1, 0, uint8_t(w), uint8_t(h), 0, 0, 1, 0, 32, 0};
    const uint32_t n = uint32_t(image.size());
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(n >> (8 * i)));
    for (const uint8_t v : {22, 0, 0, 0}) b.push_back(v);
    b.insert(b.end(), image.begin(), image.end());
    return b;
}

// The picture as a 32-bit bitmap image (blue, green, red, alpha; bottom row
// first) with an AND bitmap, as ImageMagick writes one.
Bytes bitmap32_image(const RgbaImage& im) {
    Bytes b(40, 0);
    const auto put32 = [&b](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, uint32_t(im.width));
    put32(8, uint32_t(2 * im.height));
    b[12] = 1, b[14] = 32;
    for (int y = im.height - 1; y >= 0; --y)
        for (int x = 0; x < im.width; ++x) {
            const uint8_t* p = &im.pixels[size_t(y * im.width + x) * 4];
            b.insert(b.end(), {p[2], p[1], p[0], p[3]});
        }
    b.insert(b.end(), size_t((im.width + 31) / 32 * 4 * im.height), 0);
    return b;
}

Bytes png_bytes(const RgbaImage& im) {
    FILE* f = std::tmpfile();
    std::string error;
    Bytes b;
    if (f != nullptr && png_write_rgba(f, im, error)) {
        b.resize(size_t(std::ftell(f)));
        std::rewind(f);
        if (std::fread(b.data(), 1, b.size(), f) != b.size()) b.clear();
    }
    if (f != nullptr) std::fclose(f);
    return b;
}

// One pass over w x h pixels of 4 bytes: the least any conversion of them can cost.
void pixel_pass(benchmark::State& state, int w, int h) {
    const RgbaImage im = disc_picture(w, h);
    for (auto _ : state) {
        unsigned sum = 0;
        for (const uint8_t v : im.pixels) sum += v;
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
}

void BM_Floor_Pixel32Pass32(benchmark::State& state) { pixel_pass(state, 32, 32); }
BENCHMARK(BM_Floor_Pixel32Pass32)->Unit(benchmark::kNanosecond);

void BM_Read32Bit32(benchmark::State& state) {
    convert_loop(state, ico_holding(bitmap32_image(disc_picture(32, 32)), 32, 32), 32, 32);
}
BENCHMARK(BM_Read32Bit32)->Unit(benchmark::kNanosecond);

void BM_Floor_Pixel32Pass256(benchmark::State& state) { pixel_pass(state, 256, 256); }
BENCHMARK(BM_Floor_Pixel32Pass256)->Unit(benchmark::kMicrosecond);

// libpng's own decode of the same bytes to RGBA, through its simplified interface.
void BM_Floor_LibpngDecode256(benchmark::State& state) {
    const Bytes png = png_bytes(disc_picture(256, 256));
    std::vector<uint8_t> out(256 * 256 * 4);
    for (auto _ : state) {
        png_image img{};
        img.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&img, png.data(), png.size())) state.SkipWithError("no PNG");
        img.format = PNG_FORMAT_RGBA;
        if (!png_image_finish_read(&img, nullptr, out.data(), 0, nullptr)) state.SkipWithError("no PNG");
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Floor_LibpngDecode256)->Unit(benchmark::kMicrosecond);

void BM_ReadPng256(benchmark::State& state) {
    convert_loop(state, ico_holding(png_bytes(disc_picture(256, 256)), 0, 0), 256, 256);
}
BENCHMARK(BM_ReadPng256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
