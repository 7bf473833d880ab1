// The floors every figure of these programs is read against, measured in the
// same run: a figure means little alone on a noisy machine, but its ratio to
// a floor that runs beside it does.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_inputs.h"
#include "gem/vdi/screen.h"

namespace {

// Clearing the whole screen buffer the VDI draws into: the least any redraw can cost.
void BM_Floor_ScreenMemset(benchmark::State& state) {
    std::vector<uint8_t> screen(gemscreen::W * gemscreen::H);
    uint8_t value = 0;
    for (auto _ : state) {
        std::memset(screen.data(), value++, screen.size());
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(screen.size()));
}
BENCHMARK(BM_Floor_ScreenMemset)->Unit(benchmark::kMicrosecond);

// Clearing the 32-bit window surface at scale s (s x s surface pixels for
// each screen pixel): the least any presentation of a full frame can cost.
void BM_Floor_SurfaceMemset(benchmark::State& state) {
    const size_t s = size_t(state.range(0));
    std::vector<uint32_t> surface(size_t(gemscreen::W) * s * size_t(gemscreen::H) * s);
    uint8_t value = 0;
    for (auto _ : state) {
        std::memset(surface.data(), value++, surface.size() * 4);
        benchmark::DoNotOptimize(surface.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(surface.size() * 4));
}
BENCHMARK(BM_Floor_SurfaceMemset)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// Copying a file's bytes once: the least any reader of that file can cost.
void BM_Floor_FileCopy(benchmark::State& state) {
    Bytes file = read_sample("desktop/gemxm_DESKHI.ICN");
    if (file.empty()) file = made_desktop_file();
    std::vector<uint8_t> copy(file.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), file.data(), file.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(BM_Floor_FileCopy)->Unit(benchmark::kMicrosecond);

// One pass over the pixels of a 32 x 32 image, a colour index each: the
// least any conversion of such an image can cost.
void BM_Floor_PixelPass(benchmark::State& state) {
    std::vector<uint8_t> image(32 * 32);
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint8_t(i * 7 % 16);
    for (auto _ : state) {
        unsigned sum = 0;
        for (uint8_t p : image) sum += p;
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor_PixelPass)->Unit(benchmark::kNanosecond);

}  // namespace
