// Our GEM started on a headless host without the program: for tests that call
// the program's own functions directly and need real windows, objects and a
// VDI workstation (the icon store keeps its planes in the workstation's device form).
#pragma once
#include "documents/doc_store.h"
#include "gem/gem.h"
#include "gem/host/headless.h"
#include "base/gem_handles.h"
#include "base/desktop.h"

class GemSession {
public:
    GemSession() {
        gemhost::install(&host);
        ap_id = appl_init();
        int16_t wchar, hchar, wbox, hbox;
        vdi_handle = graf_handle(&wchar, &hchar, &wbox, &hbox);
        int16_t work_in[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, work_out[57];
        v_opnvwk(work_in, &vdi_handle, work_out);
        wind_get(0, WF_WORKXYWH, &desk_work.g_x, &desk_work.g_y, &desk_work.g_w, &desk_work.g_h);
        desk_area = desk_work;
    }
    ~GemSession() {
        // Documents a test left behind would outlive the session (and the
        // program's next start clears the table without freeing them).
        for (int16_t d = 0; d < MAX_DOCS; ++d) doc_free(d);
        v_clsvwk(vdi_handle);
        appl_exit();
    }
    GemSession(const GemSession&) = delete;
    GemSession& operator=(const GemSession&) = delete;

    gemhost::HeadlessHost host;
};
