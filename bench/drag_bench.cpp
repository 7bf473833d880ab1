// What a drop costs on the headless host, read against the screen memset
// floor: a copy, a move and a delete with a 72-icon collection, each with the
// layout and the redraws it asks for; and one step of the drag outline.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_inputs.h"
#include "documents/doc_drop.h"
#include "documents/doc_store.h"
#include "doc_windows/doc_window.h"
#include "formats/icon_readers.h"
#include "gem/aes/wm_core.h"
#include "gem/gem.h"
#include "tests/support/gem_session.h"

namespace {

// A document's record and the contents of its four buffers, put back
// between the timed runs so that every run starts from the same collection.
class DocImage {
public:
    explicit DocImage(int16_t doc) : doc_(doc), rec_(doc_win[doc]) {
        const DOCWIN& d = doc_win[doc];
        icons_.assign(reinterpret_cast<const uint8_t*>(d.icons),
                      reinterpret_cast<const uint8_t*>(d.icons) + d.icons_size);
        text_.assign(d.text, d.text + d.text_size);
        bits_.assign(d.bits, d.bits + d.bits_size);
        tree_.assign(reinterpret_cast<const uint8_t*>(d.tree), reinterpret_cast<const uint8_t*>(d.tree) + d.tree_size);
    }
    // False when a buffer has moved, which would leave the image's pointers stale.
    bool restore() const {
        DOCWIN& d = doc_win[doc_];
        if (d.icons != rec_.icons || d.text != rec_.text || d.bits != rec_.bits || d.tree != rec_.tree) return false;
        std::memcpy(d.icons, icons_.data(), icons_.size());
        std::memcpy(d.text, text_.data(), text_.size());
        std::memcpy(d.bits, bits_.data(), bits_.size());
        std::memcpy(d.tree, tree_.data(), tree_.size());
        d = rec_;
        return true;
    }

private:
    int16_t doc_;
    DOCWIN rec_;
    std::vector<uint8_t> icons_, text_, bits_, tree_;
};

// A collection of 72 icons read from a desktop file in a window of the given size.
int16_t open_collection(const Bytes& file, const GRECT& outer) {
    const int16_t doc = doc_alloc();
    if (doc < 0 || doc_open_window(doc) != 0) return -1;
    FILE* f = stream_of(file);
    const int16_t loaded = read_desktop_icons(doc, f);
    std::fclose(f);
    if (loaded != 0 || doc_win[doc].icon_count != 72) return -1;
    wind_set(doc_win[doc].handle, WF_CURRXYWH, outer.g_x, outer.g_y, outer.g_w, outer.g_h);
    doc_layout(doc);
    return doc;
}

// Draws what the operation asked to be redrawn, as the event loop would.
void answer_redraws() {
    int16_t msg[8], d = 0;
    for (;;) {
        const int16_t which =
            evnt_multi(MU_MESAG | MU_TIMER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg, 0, 0, &d, &d, &d, &d, &d, &d);
        if (!(which & MU_MESAG)) return;
        if (msg[0] != WM_REDRAW) continue;
        for (int16_t doc = 0; doc < MAX_DOCS; ++doc)
            if (doc_win[doc].in_use && doc_win[doc].handle == msg[3]) doc_redraw(doc, &msg[4]);
    }
}

enum class Op { COPY, MOVE, DELETE };

// The source behind, the target in front filling the screen: a target of 71
// icons takes a copy or a move from the 72 of the source and has 72 after
// it; a delete takes one of the target's 72.
void drop(benchmark::State& state, Op op) {
    GemSession gem;
    Bytes file = read_sample("desktop/gemxm_DESKHI.ICN");
    if (file.empty()) file = made_desktop_file();
    GRECT full{};
    wind_get(0, WF_WORKXYWH, &full.g_x, &full.g_y, &full.g_w, &full.g_h);
    const int16_t source = open_collection(file, full);
    const int16_t target = open_collection(file, full);
    if (source < 0 || target < 0) {
        state.SkipWithError("no collection");
        return;
    }
    if (op != Op::DELETE) doc_delete_icon(71, target);
    answer_redraws();
    const DocImage source_image(source), target_image(target);

    for (auto _ : state) {
        switch (op) {
        case Op::COPY: doc_append_icon(target, source, 5, false); break;
        case Op::MOVE: doc_append_icon(target, source, 5, true); break;
        case Op::DELETE: doc_delete_icon(5, target); break;
        }
        answer_redraws();
        state.PauseTiming();
        const bool same = source_image.restore() && target_image.restore();
        state.ResumeTiming();
        if (!same) {
            state.SkipWithError("a buffer moved");
            break;
        }
    }
    state.counters["work_w"] = doc_win[target].work.g_w;
    state.counters["work_h"] = doc_win[target].work.g_h;
}

void BM_DropCopyToMake72(benchmark::State& state) { drop(state, Op::COPY); }
BENCHMARK(BM_DropCopyToMake72)->Unit(benchmark::kMicrosecond);

void BM_DropMoveToMake72(benchmark::State& state) { drop(state, Op::MOVE); }
BENCHMARK(BM_DropMoveToMake72)->Unit(benchmark::kMicrosecond);

void BM_DropDeleteFrom72(benchmark::State& state) { drop(state, Op::DELETE); }
BENCHMARK(BM_DropDeleteFrom72)->Unit(benchmark::kMicrosecond);

// One step of the outline that follows the pointer: erased where it was,
// drawn one pixel further, as graf_dragbox does for each pointer report.
void BM_DragOutlineStep32x32(benchmark::State& state) {
    GemSession gem;
    GRECT box{200, 200, 32, 32};
    aes::xor_outline(box);
    for (auto _ : state) {
        aes::xor_outline(box);
        box.g_x = int16_t(box.g_x == 200 ? 201 : 200);
        aes::xor_outline(box);
    }
    aes::xor_outline(box);
}
BENCHMARK(BM_DragOutlineStep32x32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
