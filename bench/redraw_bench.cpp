// A full redraw of a full-screen document window of 72 icons on the headless host.
#include <benchmark/benchmark.h>

#include "bench_inputs.h"
#include "documents/doc_store.h"
#include "doc_windows/doc_window.h"
#include "formats/icon_readers.h"
#include "gem/gem.h"
#include "tests/support/gem_session.h"

namespace {

// Times doc_redraw over the whole work area of an enlarged document window. The document is filled
// from the sample file, or from made_desktop_file() when the sample reads empty, and only the
// redraw call sits inside the timed loop.
void BM_RedrawFullScreen72(benchmark::State& state) {
    GemSession gem;

    Bytes file = read_sample("desktop/gemxm_DESKHI.ICN");
    if (file.empty()) file = made_desktop_file();
    const int16_t doc = doc_alloc();
    if (doc < 0 || doc_open_window(doc) != 0) {
        state.SkipWithError("no document window");
        return;
    }
    FILE* f = stream_of(file);
    const int16_t loaded = read_desktop_icons(doc, f);
    std::fclose(f);
    DOCWIN& d = doc_win[doc];
    int16_t full[4];
    wind_get(d.handle, WF_FULLXYWH, &full[0], &full[1], &full[2], &full[3]);
    wind_set(d.handle, WF_CURRXYWH, full[0], full[1], full[2], full[3]);
    // Runs after the window has taken its full rectangle, and before the work area is read from
    // d.work.
    doc_layout(doc);
    // No return is needed here: after SkipWithError the loop over state runs no iterations.
    if (loaded != 0 || d.icon_count != 72) state.SkipWithError("load failed");

    const int16_t area[4] = {d.work.g_x, d.work.g_y, d.work.g_w, d.work.g_h};
    for (auto _ : state) doc_redraw(doc, area);
    state.counters["work_w"] = d.work.g_w;
    state.counters["work_h"] = d.work.g_h;
}
BENCHMARK(BM_RedrawFullScreen72)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
