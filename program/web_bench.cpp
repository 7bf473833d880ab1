// Figures measured on the page itself, in the browser that shows it
// (bench/web_bench.mjs calls these): the full redraw of a full-screen window
// of 72 icons that bench/redraw_bench.cpp times on the desktop, the
// presentation of a whole screen on the canvas, and the memset of the screen
// both are read against. Each returns milliseconds an iteration.
#include <emscripten.h>

#include <cstring>
#include <vector>

#include "base/current_windows.h"
#include "documents/doc_store.h"
#include "doc_windows/doc_window.h"
#include "gem/gem.h"
#include "gem/host/host.h"
#include "gem/vdi/screen.h"

namespace {
// Tells the compiler that the buffer is read after its stores, as Google
// Benchmark's DoNotOptimize and ClobberMemory do for the desktop's floors.
void keep(const void* p) { __asm__ volatile("" : : "r"(p) : "memory"); }
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE double tambex_bench_memset(int iterations) {
    std::vector<uint8_t> screen(size_t(gemscreen::W) * gemscreen::H);
    const double start = emscripten_get_now();
    for (int i = 0; i < iterations; ++i) {
        std::memset(screen.data(), i & 0xFF, screen.size());
        keep(screen.data());
    }
    return (emscripten_get_now() - start) / iterations;
}

// The current document window made full-screen as the desktop figure makes
// it, then redrawn whole; -1 when no document window is current.
EMSCRIPTEN_KEEPALIVE double tambex_bench_redraw(int iterations) {
    if (cur_doc < 0 || doc_win[cur_doc].handle <= 0) return -1;
    DOCWIN& d = doc_win[cur_doc];
    int16_t full[4];
    wind_get(d.handle, WF_FULLXYWH, &full[0], &full[1], &full[2], &full[3]);
    wind_set(d.handle, WF_CURRXYWH, full[0], full[1], full[2], full[3]);
    doc_layout(cur_doc);
    const int16_t area[4] = {d.work.g_x, d.work.g_y, d.work.g_w, d.work.g_h};
    const double start = emscripten_get_now();
    for (int i = 0; i < iterations; ++i) doc_redraw(cur_doc, area);
    const double ms = (emscripten_get_now() - start) / iterations;
    gemscreen::flush();
    return ms;
}

// The whole screen handed to the host, which converts it and puts it on the canvas.
EMSCRIPTEN_KEEPALIVE double tambex_bench_present(int iterations) {
    if (!gemhost::installed()) return -1;
    const gemhost::ScreenRect all{0, 0, gemscreen::W, gemscreen::H};
    const double start = emscripten_get_now();
    for (int i = 0; i < iterations; ++i) gemhost::current().present_changes(gemscreen::pixels(), &all, 1);
    return (emscripten_get_now() - start) / iterations;
}

}  // extern "C"
