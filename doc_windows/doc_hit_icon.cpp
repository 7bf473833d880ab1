// The cells of a document's grid on screen.
#include "doc_windows/doc_hit_icon.h"

#include "base/windows_util.h"
#include "documents/doc_store.h"

namespace {
// Null unless the slot is in use and has its object tree, so a caller that gets a record may index
// the tree.
const DOCWIN* laid_out(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use || doc_win[doc].tree == nullptr) return nullptr;
    return &doc_win[doc];
}
}  // namespace

int16_t doc_hit_icon(int16_t doc, int16_t x, int16_t y) {
    const DOCWIN* d = laid_out(doc);
    if (d == nullptr || d->columns <= 0 || d->row_h <= 0) return -1;
    const int32_t cx = int32_t(x) - d->work.g_x - DOC_MARGIN;
    // The grid is drawn moved up by the scroll offset, so adding it turns a screen height into a
    // grid height.
    const int32_t cy = int32_t(y) - d->work.g_y + d->scroll_y - DOC_MARGIN;
    // Division rounds toward zero: without this test a point in the left or top margin would count
    // as column or row 0.
    if (cx < 0 || cy < 0) return -1;
    const int32_t column = cx / DOC_CELL_W, row = cy / d->row_h;
    // Past the last column the sum below would name an icon of the next row: with 4 columns,
    // column 4 of row 0 gives 4, the first icon of row 1.
    if (column >= d->columns) return -1;
    const int32_t k = column + row * d->columns;
    return k < d->icon_count ? int16_t(k) : int16_t(-1);
}

GRECT doc_icon_cell(int16_t doc, int16_t k) {
    const DOCWIN* d = laid_out(doc);
    if (d == nullptr || k < 0 || k >= d->icon_count) return GRECT{0, 0, 0, 0};
    // Object 0 is the root, so icon k is object k + 1.
    const OBJECT& o = d->tree[k + 1];
    int32_t y = int32_t(d->work.g_y) + o.ob_y - d->scroll_y;
    if (y < d->work.g_y) y = d->work.g_y;
    return GRECT{int16_t(d->work.g_x + o.ob_x), int16_t(y), DOC_CELL_W, d->row_h};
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
        // A keep of -1 matches no icon, which clears the whole selection.
        if (j == keep || !(d->tree[j + 1].ob_state & SELECTED)) continue;
        d->tree[j + 1].ob_state &= uint16_t(~SELECTED);
        post_redraw(d->handle, doc_icon_cell(doc, j));
    }
}
