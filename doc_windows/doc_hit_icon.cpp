// The cells of a document's grid on screen.
#include "doc_windows/doc_hit_icon.h"

#include <algorithm>

#include "base/windows_util.h"
#include "documents/doc_store.h"

namespace {
const DOCWIN* laid_out(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use || doc_win[doc].tree == nullptr) return nullptr;
    return &doc_win[doc];
}
}  // namespace

int16_t doc_hit_icon(int16_t doc, int16_t x, int16_t y) {
    const DOCWIN* d = laid_out(doc);
    if (d == nullptr || d->columns <= 0 || d->row_h <= 0 || d->col_w <= 0) return -1;
    const int32_t cx = int32_t(x) - d->work.g_x - DOC_MARGIN;
    const int32_t cy = int32_t(y) - d->work.g_y + d->scroll_y - DOC_MARGIN;
    if (cx < 0 || cy < 0) return -1;
    const int32_t column = cx / d->col_w, row = cy / d->row_h;
    if (column >= d->columns) return -1;
    const int32_t k = column + row * d->columns;
    return k < d->icon_count ? int16_t(k) : int16_t(-1);
}

GRECT doc_icon_cell(int16_t doc, int16_t k) {
    const DOCWIN* d = laid_out(doc);
    if (d == nullptr || k < 0 || k >= d->icon_count) return GRECT{0, 0, 0, 0};
    const OBJECT& o = d->tree[k + 1];
    int32_t y = int32_t(d->work.g_y) + o.ob_y - d->scroll_y;
    if (y < d->work.g_y) y = d->work.g_y;
    return GRECT{int16_t(d->work.g_x + o.ob_x), int16_t(y), d->col_w, d->row_h};
}

void doc_redraw_icon(int16_t doc, int16_t k) {
    const DOCWIN* d = laid_out(doc);
    if (d == nullptr || d->handle == -1 || k < 0 || k >= d->icon_count) return;
    const OBJECT& o = d->tree[k + 1];
    const ICONBLK& ib = d->icons[k];
    const int32_t x = int32_t(d->work.g_x) + o.ob_x, y = int32_t(d->work.g_y) + o.ob_y - d->scroll_y;
    int32_t x0 = x, y0 = y, x1 = x + DOC_CELL_W, y1 = y + d->row_h;
    auto take = [&](int32_t bx, int32_t by, int32_t bw, int32_t bh) {
        if (bw <= 0 || bh <= 0) return;
        x0 = std::min(x0, x + bx);
        y0 = std::min(y0, y + by);
        x1 = std::max(x1, x + bx + bw);
        y1 = std::max(y1, y + by + bh);
    };
    take(ib.ib_xicon, ib.ib_yicon, ib.ib_wicon, ib.ib_hicon);
    take(ib.ib_xtext, ib.ib_ytext, ib.ib_wtext, ib.ib_htext);
    // Only what the work area shows is drawn; the rest is cut off before it
    // could pass what a screen position holds.
    GRECT r{int16_t(std::max(x0, int32_t(d->work.g_x))), int16_t(std::max(y0, int32_t(d->work.g_y))), 0, 0};
    const int32_t right = std::min(x1, int32_t(d->work.g_x) + d->work.g_w);
    const int32_t bottom = std::min(y1, int32_t(d->work.g_y) + d->work.g_h);
    if (right <= r.g_x || bottom <= r.g_y) return;
    r.g_w = int16_t(right - r.g_x);
    r.g_h = int16_t(bottom - r.g_y);
    post_redraw(d->handle, r);
}

int16_t doc_selected_icon(int16_t doc) {
    const DOCWIN* d = laid_out(doc);
    if (d == nullptr) return -1;
    for (int16_t k = 0; k < int16_t(d->icon_count); ++k)
        if (d->tree[k + 1].ob_state & SELECTED) return k;
    return -1;
}

// At most one icon carries the selection: the one clicked or stepped to last.
void doc_deselect_others(int16_t doc, int16_t keep) {
    const DOCWIN* d = laid_out(doc);
    if (d == nullptr) return;
    for (int16_t j = 0; j < int16_t(d->icon_count); ++j) {
        if (j == keep || !(d->tree[j + 1].ob_state & SELECTED)) continue;
        d->tree[j + 1].ob_state &= uint16_t(~SELECTED);
        doc_redraw_icon(doc, j);
    }
}
