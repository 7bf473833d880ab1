// Loading icon files held in memory into a document, and dithering. GEM runs
// with the program's VDI workstation open, as it does when the program loads
// a file: the store converts every icon to the display's form as it takes it.
#include <benchmark/benchmark.h>

#include "bench_inputs.h"
#include "documents/doc_store.h"
#include "formats/icon_readers.h"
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

// The conversion of one 16-colour 32 x 32 image, dithering included.
void BM_Dither16Colour32(benchmark::State& state) {
    const Bytes file = made_ico16_file();
    FILE* f = stream_of(file);
    for (auto _ : state) {
        std::fseek(f, 22, SEEK_SET);
        ICONBLK ib{};
        ib.ib_wicon = ib.ib_hicon = 32;
        SkipReason why;
        if (read_ico_image(f, &ib, 4, &why) != 0) state.SkipWithError("conversion failed");
        benchmark::DoNotOptimize(ib.ib_pdata);
        mem_free(ib.ib_pdata);
        mem_free(ib.ib_pmask);
    }
    std::fclose(f);
}
BENCHMARK(BM_Dither16Colour32);

}  // namespace

BENCHMARK_MAIN();
