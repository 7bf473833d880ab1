// The drawing tools on a 64 x 48 icon in a full-screen editor, each with what
// it redraws, read against the screen memset floor: a line or an ellipse shown
// live at each pointer move, a flood fill of the whole icon, and the canvas
// alone redrawn over cells of random states.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench_editor.h"
#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_shapes.h"
#include "editor/edit_tools.h"
#include "editor/edit_view.h"
#include "editor/edit_window.h"
#include "base/event_outputs.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {

constexpr int16_t W = 64, H = 48;

std::vector<uint8_t> random_plane(unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<uint8_t> plane(size_t(W / 8) * size_t(H));
    for (uint8_t& b : plane) b = uint8_t(gen());
    return plane;
}

// The pointer over the middle of cell (x, y) of the canvas as it is shown.
void point_at(const EDITWIN* ed, int x, int y) {
    EditView v;
    if (!edit_view(ed, &v)) return;
    mouse_x = int16_t(v.ox + (x - v.col0) * v.cell + v.cell / 2);
    mouse_y = int16_t(v.oy + (y - v.row0) * v.cell + v.cell / 2);
}

// A press in one corner, then the far end of the shape moved back and forth
// between two cells with the button held: one figure per pointer move.
void live_shape(benchmark::State& state, int16_t tool) {
    BenchEditor bench(W, H, random_plane(1), random_plane(2));
    if (!bench.ok) {
        state.SkipWithError("no editor (TAMBEX.RSC not built?)");
        return;
    }
    EDITWIN* ed = &edit_win[0];
    ed->tool = tool;
    ed->pen = 0;
    button_still_down = 0;
    point_at(ed, 3, 2);
    edit_paint(ed, ED_CANVAS);
    deliver_redraws();
    button_still_down = 1;
    int k = 0;
    for (auto _ : state) {
        point_at(ed, (k & 1) ? 60 : 50, (k & 1) ? 44 : 36);
        edit_paint(ed, ED_CANVAS);
        deliver_redraws();
        ++k;
    }
    button_still_down = 0;
}

void BM_EditorLiveLine64x48(benchmark::State& state) { live_shape(state, TOOL_LINE); }
BENCHMARK(BM_EditorLiveLine64x48)->Unit(benchmark::kMicrosecond);

void BM_EditorLiveEllipse64x48(benchmark::State& state) { live_shape(state, TOOL_OVAL); }
BENCHMARK(BM_EditorLiveEllipse64x48)->Unit(benchmark::kMicrosecond);

// An icon of one state filled from one cell with another state, turn about:
// every cell changes each time, and the canvas and preview are redrawn.
void BM_EditorFloodFillAll64x48(benchmark::State& state) {
    BenchEditor bench(W, H, std::vector<uint8_t>(size_t(W / 8) * H, 0), std::vector<uint8_t>(size_t(W / 8) * H, 0));
    if (!bench.ok) {
        state.SkipWithError("no editor (TAMBEX.RSC not built?)");
        return;
    }
    EDITWIN* ed = &edit_win[0];
    ed->tool = TOOL_FILL;
    int k = 0;
    for (auto _ : state) {
        ed->pen = int16_t(k & 1);
        button_still_down = 0;
        point_at(ed, 30, 20);
        edit_paint(ed, ED_CANVAS);
        deliver_redraws();
        ++k;
    }
}
BENCHMARK(BM_EditorFloodFillAll64x48)->Unit(benchmark::kMicrosecond);

// The canvas alone redrawn, every cell of a random state.
void BM_EditorCanvasRedrawRandom64x48(benchmark::State& state) {
    BenchEditor bench(W, H, random_plane(3), random_plane(4));
    if (!bench.ok) {
        state.SkipWithError("no editor (TAMBEX.RSC not built?)");
        return;
    }
    edit_bind(0);
    const GRECT c = edit_object_rect(ED_CANVAS);
    const int16_t area[4] = {c.g_x, c.g_y, c.g_w, c.g_h};
    for (auto _ : state) edit_redraw(0, area);
    state.counters["canvas_w"] = c.g_w;
    state.counters["canvas_h"] = c.g_h;
}
BENCHMARK(BM_EditorCanvasRedrawRandom64x48)->Unit(benchmark::kMicrosecond);

}  // namespace
