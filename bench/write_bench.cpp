// Writing documents of 72 icons in the three formats, into memory, with the
// real conversion of every icon's planes to standard form and back.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_inputs.h"
#include "documents/doc_store.h"
#include "formats/icon_readers.h"
#include "formats/icon_writers.h"
#include "gem/gem.h"
#include "tests/support/gem_session.h"

namespace {

// A headless GEM with its workstation, and one document read from a desktop file.
struct Session {
    GemSession gem;
    int16_t doc = -1;
    int16_t near_twins = -1;
    std::vector<uint8_t> out = std::vector<uint8_t>(1 << 20);

    Session() {
        Bytes file = read_sample("desktop/gemxm_DESKHI.ICN");
        if (file.empty()) file = made_desktop_file();
        doc = doc_alloc();
        FILE* f = stream_of(file);
        if (read_desktop_icons(doc, f) != 0) doc = -1;
        std::fclose(f);
        near_twins = make_near_twins();
    }

    // 72 icons of 32 x 32 whose planes differ only in their last byte: every
    // comparison runs to the end of the plane and none finds a match.
    static int16_t make_near_twins() {
        const int16_t d = doc_alloc();
        std::vector<uint8_t> mask(128, 0xA5), data(128, 0x5A);
        char caption[] = "Twin";
        for (int i = 0; i < 72; ++i) {
            mask[127] = uint8_t(i);
            data[127] = uint8_t(i);
            ICONBLK ib{};
            ib.ib_pmask = reinterpret_cast<int16_t*>(mask.data());
            ib.ib_pdata = reinterpret_cast<int16_t*>(data.data());
            ib.ib_ptext = caption;
            ib.ib_char = 0x1000;
            ib.ib_wicon = 32;
            ib.ib_hicon = 32;
            ib.ib_wtext = 72;
            ib.ib_htext = 10;
            if (doc_add_icon(d, &ib) != 0) return -1;
        }
        return d;
    }
};

Session& session() {
    static Session s;
    return s;
}

template <typename Write>
void write_loop(benchmark::State& state, Write write, bool twins = false) {
    Session& s = session();
    const int16_t doc = twins ? s.near_twins : s.doc;
    if (doc < 0) {
        state.SkipWithError("no document");
        return;
    }
    FILE* f = fmemopen(s.out.data(), s.out.size(), "wb");
    long bytes = 0;
    for (auto _ : state) {
        std::rewind(f);
        if (write(doc, f) != 0) state.SkipWithError("write failed");
        std::fflush(f);
        bytes = std::ftell(f);
    }
    std::fclose(f);
    state.counters["file_bytes"] = double(bytes);
}

void BM_WriteDesktop72(benchmark::State& state) { write_loop(state, write_desktop_icons); }
BENCHMARK(BM_WriteDesktop72)->Unit(benchmark::kMicrosecond);

void BM_WriteDesktop72NoneShared(benchmark::State& state) { write_loop(state, write_desktop_icons, true); }
BENCHMARK(BM_WriteDesktop72NoneShared)->Unit(benchmark::kMicrosecond);

void BM_WriteIco72(benchmark::State& state) { write_loop(state, write_ico_file); }
BENCHMARK(BM_WriteIco72)->Unit(benchmark::kMicrosecond);

// All 72 icons as RCS source (the question before several icons answered yes).
void BM_WriteRcs72(benchmark::State& state) { write_loop(state, write_rcs_definitions); }
BENCHMARK(BM_WriteRcs72)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
