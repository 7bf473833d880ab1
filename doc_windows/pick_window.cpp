// After a window has gone, another one current: editors before documents,
// as they lie in their tables.
#include "doc_windows/pick_window.h"

#include <new>

#include "base/current_windows.h"
#include "base/windows_util.h"
#include "documents/doc_store.h"
#include "editor/edit_window.h"
#include "gem/gem.h"

namespace {
// Runs after a window has closed, also on the way out of a failed operation,
// so it must not fail itself: the window topped is on top even when the
// window system had no memory to draw it there (it mends what it can).
void top_window(int16_t handle) {
    try {
        wind_set_str(handle, WF_TOP, nullptr);
    } catch (const std::bad_alloc&) {
    }
}
}  // namespace

void pick_window() {
    if (cur_doc != -1 || cur_edit != -1) return;
    for (int16_t e = 0; e < MAX_EDITS; ++e) {
        if (edit_win[e].in_use && edit_win[e].handle >= 0) {
            top_window(edit_win[e].handle);
            cur_edit = e;
            cur_doc = -1;
            return;
        }
    }
    for (int16_t d = 0; d < MAX_DOCS; ++d) {
        if (doc_win[d].in_use && doc_win[d].handle >= 0) {
            top_window(doc_win[d].handle);
            cur_doc = d;
            cur_edit = -1;
            return;
        }
    }
}
