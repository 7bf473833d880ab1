// The editor window's arrows and sliders move the part of the icon the
// canvas shows: a line is one cell, a page what the canvas holds less one.
#include "editor/edit_draw.h"
#include "editor/edit_table.h"
#include "editor/edit_view.h"
#include "editor/edit_window.h"
#include "base/gem_handles.h"

namespace {
// Null means there is nothing to scroll: no such slot, no open window, or no view; v may be read
// only after a non-null result. The slot is bound before its view is computed.
EDITWIN* scrolled(int16_t slot, EditView* v) {
    EDITWIN* ed = edit_slot(slot);
    if (ed == nullptr || ed->handle <= 0) return nullptr;
    edit_bind(slot);
    return edit_view(ed, v) ? ed : nullptr;
}

// One cell stays in sight across a page, so room 8 moves 7; room 1 or 0 still moves 1.
int16_t page(int16_t room) { return int16_t(room > 1 ? room - 1 : 1); }

void scroll_by(EDITWIN* ed, int dx, int dy) {
    const int16_t col0 = ed->col0, row0 = ed->row0;
    ed->col0 = int16_t(ed->col0 + dx);
    ed->row0 = int16_t(ed->row0 + dy);
    edit_clamp_scroll(ed);
    // Compared after the clamp, so a step the clamp takes back redraws nothing.
    if (ed->col0 != col0 || ed->row0 != row0) edit_show_view(ed);
}

// The first column (row) for slider position pos of 1000.
int16_t at_slider(int pos, int count, int room) {
    // Adding 500 rounds to the nearest cell: 64 columns with room for 20 at pos 330 give (14520 +
    // 500) / 1000 = 15, and pos 1000 gives 44, the last full view. An icon that fits stays at 0.
    return count > room ? int16_t((int32_t(pos) * (count - room) + 500) / 1000) : 0;
}
}  // namespace

void edit_arrowed(int16_t slot, const void* param) {
    EditView v;
    EDITWIN* ed = scrolled(slot, &v);
    if (ed == nullptr || param == nullptr) return;
    switch (static_cast<const int16_t*>(param)[0]) {
    case WA_UPPAGE: scroll_by(ed, 0, -page(v.room_rows)); break;
    case WA_DNPAGE: scroll_by(ed, 0, page(v.room_rows)); break;
    case WA_UPLINE: scroll_by(ed, 0, -1); break;
    case WA_DNLINE: scroll_by(ed, 0, 1); break;
    case WA_LFPAGE: scroll_by(ed, -page(v.room_cols), 0); break;
    case WA_RTPAGE: scroll_by(ed, page(v.room_cols), 0); break;
    case WA_LFLINE: scroll_by(ed, -1, 0); break;
    case WA_RTLINE: scroll_by(ed, 1, 0); break;
    default: break;
    }
}

void edit_hslid(int16_t slot, const void* param) {
    EditView v;
    EDITWIN* ed = scrolled(slot, &v);
    if (ed == nullptr || param == nullptr) return;
    const int16_t col = at_slider(static_cast<const int16_t*>(param)[0], ed->icon_blk.ib_wicon, v.room_cols);
    // Passed on as a difference, so sliders share the arrows' clamp and redraw test.
    scroll_by(ed, col - ed->col0, 0);
}

void edit_vslid(int16_t slot, const void* param) {
    EditView v;
    EDITWIN* ed = scrolled(slot, &v);
    if (ed == nullptr || param == nullptr) return;
    const int16_t row = at_slider(static_cast<const int16_t*>(param)[0], ed->icon_blk.ib_hicon, v.room_rows);
    scroll_by(ed, 0, row - ed->row0);
}
