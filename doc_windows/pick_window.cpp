// After a window has gone, another one current: the window the window system
// has put on top, when it is one of ours; else editors before documents, as
// they lie in their tables.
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
    } catch (const std::bad_alloc&) {}
}
}  // namespace

namespace {
// The window on top is the one the user last worked in (normally the
// collection under a closed editor): making another current would send
// Save and the editing commands to a window the user is not looking at.
bool pick_top() {
    int16_t top = 0, none = 0;
    if (wind_get(0, WF_TOP, &top, &none, &none, &none) == 0 || top <= 0) return false;
    for (int16_t e = 0; e < MAX_EDITS; ++e) {
        if (edit_win[e].in_use && edit_win[e].handle == top) {
            cur_edit = e;
            cur_doc = -1;
            return true;
        }
    }
    for (int16_t d = 0; d < MAX_DOCS; ++d) {
        if (doc_win[d].in_use && doc_win[d].handle == top) {
            cur_doc = d;
            cur_edit = -1;
            return true;
        }
    }
    return false;
}
}  // namespace

void pick_window() {
    if (cur_doc != -1 || cur_edit != -1) return;
    if (pick_top()) return;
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
