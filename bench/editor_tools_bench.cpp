// Painting one cell and carrying out each Image and Text command in an
// editor, each with what it redraws, read against the screen memset floor.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench_editor.h"
#include "editor/edit_tools.h"
#include "editor/edit_window.h"
#include "base/event_outputs.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {

std::vector<uint8_t> pattern_plane(int16_t w, int16_t h, unsigned seed) {
    std::vector<uint8_t> plane(size_t(w / 8) * size_t(h));
    for (size_t i = 0; i < plane.size(); ++i) plane[i] = uint8_t(i * seed + 3);
    return plane;
}

// One click of a pen on a cell of a 32 x 32 icon: the cell drawn, the preview
// and the swatches refreshed and redrawn.
void BM_EditorPaintOneCell32(benchmark::State& state) {
    BenchEditor bench(32, 32, pattern_plane(32, 32, 37), pattern_plane(32, 32, 91));
    if (!bench.ok) {
        state.SkipWithError("no editor (TAMBEX.RSC not built?)");
        return;
    }
    EDITWIN* ed = &edit_win[0];
    const OBJECT& root = editor_tree[ROOT];
    const OBJECT& canvas = editor_tree[ED_CANVAS];
    const int cw = canvas.ob_width / 32, ch = canvas.ob_height / 32;
    int k = 0;
    for (auto _ : state) {
        // A new press each time, on cells that change, with every pen in turn.
        button_still_down = 0;
        ed->pen = int16_t(k % 4);
        mouse_x = int16_t(root.ob_x + canvas.ob_x + (k % 32) * cw + cw / 2);
        mouse_y = int16_t(root.ob_y + canvas.ob_y + (k / 32 % 32) * ch + ch / 2);
        edit_paint(ed, ED_CANVAS);
        deliver_redraws();
        ++k;
    }
}
BENCHMARK(BM_EditorPaintOneCell32)->Unit(benchmark::kMicrosecond);

// A drawn 64 x 64 icon: a framed body with a darker band, clear around it,
// as icons are drawn (runs of cells of one state along each row).
void picture_planes(std::vector<uint8_t>& mask, std::vector<uint8_t>& data) {
    mask.assign(8 * 64, 0);
    data.assign(8 * 64, 0);
    auto set = [](std::vector<uint8_t>& plane, int x, int y) {
        plane[size_t(8 * y + ((x / 8) ^ 1))] |= uint8_t(0x80 >> (x % 8));
    };
    for (int y = 6; y < 58; ++y)
        for (int x = 6; x < 58; ++x) {
            set(mask, x, y);
            if (y == 6 || y == 57 || x == 6 || x == 57 || (y >= 40 && y < 48) || (x >= 20 && x < 26 && y < 30))
                set(data, x, y);
        }
}

// Each command on a 64 x 64 icon, the canvas redrawn with it: on planes of
// noise, where every cell is a run of its own (the worst case), and on a
// drawn picture.
void BM_EditorCommand64(benchmark::State& state) {
    const int16_t item = int16_t(state.range(0));
    std::vector<uint8_t> mask = pattern_plane(64, 64, 37), data = pattern_plane(64, 64, 91);
    if (state.range(1) != 0) picture_planes(mask, data);
    BenchEditor bench(64, 64, std::move(mask), std::move(data));
    if (!bench.ok) {
        state.SkipWithError("no editor (TAMBEX.RSC not built?)");
        return;
    }
    if (item == PASTE) edit_command(0, COPY);
    for (auto _ : state) {
        edit_command(0, item);
        deliver_redraws();
    }
}
BENCHMARK(BM_EditorCommand64)
    ->Unit(benchmark::kMicrosecond)
    ->ArgNames({"item", "picture"})
    ->ArgsProduct({{COPY, PASTE, CUT, MIRROR, FLIP, ROTATE_CW, ROTATE_ACW, SHIFT_UP, SHIFT_DOWN, SHIFT_LEFT,
                    SHIFT_RIGHT, SWAP, TEXT_UP, TEXT_DOWN, LETTER_UP, LETTER_DOWN, LETTER_LEFT, LETTER_RIGHT},
                   {0, 1}});

}  // namespace
