// Undo and redo, each with the redraw it causes, read against the screen
// memset floor: one paint stroke in a full-screen editor on a 64 x 48 icon,
// and one icon moved between two 72-icon collections side by side.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_editor.h"
#include "documents/doc_drop.h"
#include "doc_windows/doc_new_window.h"
#include "documents/doc_store.h"
#include "documents/doc_undo.h"
#include "doc_windows/doc_window.h"
#include "editor/edit_tools.h"
#include "editor/edit_undo.h"
#include "editor/edit_window.h"
#include "shell/arrange.h"
#include "base/event_outputs.h"
#include "base/gem_handles.h"
#include "shell/routing.h"
#include "base/windows_util.h"
#include "tambex_rsc.h"
#include "tests/support/gem_session.h"
#include "undo/undo_history.h"

namespace {

std::vector<uint8_t> pattern_plane(int16_t w, int16_t h, unsigned seed) {
    std::vector<uint8_t> plane(size_t(w / 8) * size_t(h));
    for (size_t i = 0; i < plane.size(); ++i) plane[i] = uint8_t(i * seed + 3);
    return plane;
}

// Every waiting redraw handed to the window it names, as the event loop would.
void deliver_all_redraws() {
    for (;;) {
        int16_t msg[8], mx, my, mb, ks, kr, clicks;
        const int16_t which = evnt_multi(MU_MESAG | MU_TIMER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg, 0, 0, &mx,
                                         &my, &mb, &ks, &kr, &clicks);
        if ((which & MU_MESAG) == 0) return;
        if (msg[0] == WM_REDRAW) route_window(msg[3], &msg[4], doc_redraw, edit_redraw);
    }
}

// One press across the canvas: 24 cells on a slanting line, pen 2 over a
// patterned icon, so that every cell changes.
void BM_UndoRedoStroke64x48(benchmark::State& state) {
    BenchEditor bench(64, 48, pattern_plane(64, 48, 37), pattern_plane(64, 48, 91));
    if (!bench.ok) {
        state.SkipWithError("no editor (TAMBEX.RSC not built?)");
        return;
    }
    EDITWIN* ed = &edit_win[0];
    ed->pen = 2;
    const OBJECT& root = editor_tree[ROOT];
    const OBJECT& canvas = editor_tree[ED_CANVAS];
    const int cw = canvas.ob_width / 64, ch = canvas.ob_height / 48;
    for (int i = 0; i < 24; ++i) {
        button_still_down = int16_t(i > 0);
        mouse_x = int16_t(root.ob_x + canvas.ob_x + (10 + 2 * i) * cw + cw / 2);
        mouse_y = int16_t(root.ob_y + canvas.ob_y + (8 + i) * ch + ch / 2);
        edit_paint(ed, ED_CANVAS);
    }
    button_still_down = 0;
    deliver_redraws();
    UNDO_HISTORY* h = edit_history(0);
    int64_t taken = 0;
    for (auto _ : state) {
        taken += undo_undo(h);
        deliver_redraws();
        taken += undo_redo(h);
        deliver_redraws();
    }
    // 1 when every undo and redo took the stroke back and made it again.
    state.counters["taken"] = double(taken) / double(2 * state.iterations());
}
BENCHMARK(BM_UndoRedoStroke64x48)->Unit(benchmark::kMicrosecond);

// Two collections of the 72 desktop samples, tiled side by side; the target
// has one icon less, so that it can take one. Icon k of the source moves into
// it as a drag's Move does: appended to the target, taken out of the source,
// one step of both histories. Icon 4 is in the source's second row, so that
// every place from it to the window's bottom is drawn again; icon 36 lies
// below what the window shows.
void BM_UndoRedoMove72(benchmark::State& state) {
    GemSession gem;
    // New collections take the lowest free slots.
    const int16_t source = 0, target = 1;
    if (doc_new(1) != 0 || doc_new(1) != 0) {
        state.SkipWithError("no sample collections");
        return;
    }
    DOCWIN& s = doc_win[source];
    DOCWIN& t = doc_win[target];
    doc_remove_icon(int16_t(t.icon_count - 1), target);
    tile_windows();
    deliver_all_redraws();
    if (doc_append_icon(target, source, int16_t(state.range(0)), true) != 0) {
        state.SkipWithError("the target took no icon");
        return;
    }
    deliver_all_redraws();

    UNDO_HISTORY* h = doc_history(target);
    int64_t taken = 0;
    for (auto _ : state) {
        taken += undo_undo(h);
        deliver_all_redraws();
        taken += undo_redo(h);
        deliver_all_redraws();
    }
    state.counters["taken"] = double(taken) / double(2 * state.iterations());
    state.counters["source_icons"] = s.icon_count;
    state.counters["target_icons"] = t.icon_count;
    state.counters["work_w"] = s.work.g_w;
}
BENCHMARK(BM_UndoRedoMove72)->Unit(benchmark::kMicrosecond)->ArgName("icon")->Arg(4)->Arg(36);

}  // namespace
