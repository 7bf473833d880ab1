/*
 * Builds the editor the benchmarks work on, in dependent steps: GEM session, resource, document,
 * icon, then editor slot 0. A step that fails returns early and leaves ok false, so callers test
 * ok before they use edit_win[0]. The constructor and the timed loops share deliver_redraws to
 * empty the message queue.
 */
#include "bench_editor.h"

#include "documents/doc_store.h"
#include "editor/edit_draw.h"
#include "editor/edit_open.h"
#include "editor/edit_table.h"
#include "editor/edit_window.h"
#include "gem/gem.h"
#include "base/gem_handles.h"

BenchEditor::BenchEditor(int16_t w, int16_t h, std::vector<uint8_t> mask_plane, std::vector<uint8_t> data_plane)
    : gem(std::make_unique<GemSession>()), mask(std::move(mask_plane)), data(std::move(data_plane)) {
    if (rsrc_load(TAMBEX_RSC_PATH) == 0 || rsrc_gaddr(R_TREE, 4, &editor_tree) == 0) return;
    ICONBLK ib{};
    ib.ib_pmask = reinterpret_cast<int16_t*>(mask.data());
    ib.ib_pdata = reinterpret_cast<int16_t*>(data.data());
    ib.ib_ptext = caption;
    ib.ib_char = 0x1000;
    ib.ib_wicon = w;
    ib.ib_hicon = h;
    ib.ib_wtext = 72;
    ib.ib_htext = 10;
    const int16_t doc = doc_alloc();
    const GRECT cell{0, 0, 0, 0};
    if (doc < 0 || doc_add_icon(doc, &ib) != 0) return;
    edit_open(0, &doc_win[doc], &cell);
    EDITWIN& ed = edit_win[0];
    if (!ed.in_use) return;
    int16_t full[4];
    wind_get(ed.handle, WF_FULLXYWH, &full[0], &full[1], &full[2], &full[3]);
    wind_set(ed.handle, WF_CURRXYWH, full[0], full[1], full[2], full[3]);
    edit_layout(0);
    // Drains the redraws still queued from set-up, so that they don't fall into a benchmark's
    // first timed pass.
    deliver_redraws();
    ok = true;
}

BenchEditor::~BenchEditor() {
    // Members are destroyed after this body, so editors and resource go while the GEM session
    // still exists.
    edit_discard_all();
    rsrc_free();
}

void deliver_redraws() {
    for (;;) {
        int16_t msg[8], mx, my, mb, ks, kr, clicks;
        // The timer of 0 ms makes the call return even when no message waits; a result without
        // MU_MESAG means the queue is empty.
        const int16_t which = evnt_multi(MU_MESAG | MU_TIMER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg, 0, 0, &mx,
                                         &my, &mb, &ks, &kr, &clicks);
        if ((which & MU_MESAG) == 0) return;
        if (msg[0] != WM_REDRAW) continue;
        for (int16_t slot = 0; slot < MAX_EDITS; ++slot)
            if (edit_win[slot].in_use && edit_win[slot].handle == msg[3]) edit_redraw(slot, &msg[4]);
    }
}
