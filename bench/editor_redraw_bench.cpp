// A full redraw of a full-screen editor window on a 64 x 48 icon on the
// headless host, read against the screen memset floor.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench_editor.h"
#include "editor/edit_window.h"

namespace {

// Planes of a 64 x 48 icon in standard form: every pixel state in stripes
// that change every few pixels (a worst case for runs), or a picture as icons
// are drawn: a framed body with a darker band, clear around it.
struct Planes {
    std::vector<uint8_t> mask, data;
};

void set_bit(std::vector<uint8_t>& plane, int x, int y) {
    plane[size_t(8 * y + ((x / 8) ^ 1))] |= uint8_t(0x80 >> (x % 8));
}

Planes stripes() {
    Planes p{std::vector<uint8_t>(8 * 48), std::vector<uint8_t>(8 * 48)};
    for (size_t i = 0; i < p.mask.size(); ++i) {
        p.mask[i] = uint8_t(i * 37 + 11);
        p.data[i] = uint8_t(i * 91 + 5);
    }
    return p;
}

Planes picture() {
    Planes p{std::vector<uint8_t>(8 * 48), std::vector<uint8_t>(8 * 48)};
    for (int y = 4; y < 44; ++y)
        for (int x = 6; x < 58; ++x) {
            set_bit(p.mask, x, y);
            const bool frame = y == 4 || y == 43 || x == 6 || x == 57;
            if (frame || (y >= 30 && y < 36) || (x >= 20 && x < 24 && y < 20)) set_bit(p.data, x, y);
        }
    return p;
}

void redraw_full_screen(benchmark::State& state, Planes planes) {
    BenchEditor bench(64, 48, std::move(planes.mask), std::move(planes.data));
    if (!bench.ok) {
        state.SkipWithError("no editor (TAMBEX.RSC not built?)");
        return;
    }
    const EDITWIN& ed = edit_win[0];
    const int16_t area[4] = {ed.work.g_x, ed.work.g_y, ed.work.g_w, ed.work.g_h};
    for (auto _ : state) edit_redraw(0, area);
    state.counters["work_w"] = ed.work.g_w;
    state.counters["work_h"] = ed.work.g_h;
}

void BM_EditorRedrawFullScreen64x48Stripes(benchmark::State& state) { redraw_full_screen(state, stripes()); }
BENCHMARK(BM_EditorRedrawFullScreen64x48Stripes)->Unit(benchmark::kMicrosecond);

void BM_EditorRedrawFullScreen64x48Picture(benchmark::State& state) { redraw_full_screen(state, picture()); }
BENCHMARK(BM_EditorRedrawFullScreen64x48Picture)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
