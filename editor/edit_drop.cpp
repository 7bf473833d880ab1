// An icon dropped on an open editor becomes the new content of the icon
// being edited, as far as the two overlap.
#include "documents/doc_store.h"
#include "editor/edit_draw.h"
#include "editor/edit_open.h"
#include "editor/edit_table.h"
#include "editor/edit_undo.h"
#include "editor/edit_window.h"
#include "editor/plane_bits.h"
#include "base/bitmaps.h"
#include "base/windows_util.h"

namespace {

bool open_doc(const DOCWIN* doc) {
    for (const DOCWIN& d : doc_win)
        if (doc == &d) return d.in_use != 0;
    return false;
}

int16_t smaller(int16_t a, int16_t b) { return a < b ? a : b; }

// The store keeps its planes in device form; for one plane the conversion is
// its own inverse, so the same call turns them to standard form and back.
void flip_form(ICONBLK& s) {
    const int16_t wb = int16_t(s.ib_wicon / 8);
    if (wb <= 0 || s.ib_hicon <= 0 || s.ib_pmask == nullptr || s.ib_pdata == nullptr) return;
    to_standard_form(s.ib_pmask, wb, s.ib_pmask, wb, s.ib_hicon);
    to_standard_form(s.ib_pdata, wb, s.ib_pdata, wb, s.ib_hicon);
}

}  // namespace

void edit_drop_icon(DOCWIN* doc, EDITWIN* ed, int16_t index) {
    const int16_t slot = edit_slot_of(ed);
    if (!open_doc(doc) || doc->icons == nullptr || index < 0 || index >= doc->icon_count ||
        edit_slot(slot) == nullptr || ed->mask_std == nullptr)
        return;
    ICONBLK& s = doc->icons[index];
    ICONBLK& e = ed->icon_blk;
    edit_undo_before(ed);

    flip_form(s);
    const auto* s_mask = reinterpret_cast<const uint8_t*>(s.ib_pmask);
    const auto* s_data = reinterpret_cast<const uint8_t*>(s.ib_pdata);
    const int16_t s_wb = int16_t(s.ib_wicon / 8), e_wb = int16_t(e.ib_wicon / 8);
    const int16_t w = smaller(s.ib_wicon, e.ib_wicon), h = smaller(s.ib_hicon, e.ib_hicon);
    for (int16_t x = 0; x < w; ++x)
        for (int16_t y = 0; y < h; ++y) {
            plane_put(ed->data_std, e_wb, x, y, plane_get(s_data, s_wb, x, y));
            plane_put(ed->mask_std, e_wb, x, y, plane_get(s_mask, s_wb, x, y));
        }
    flip_form(s);

    // Size, vertical positions, planes and text stay the editor's own.
    e.ib_char = s.ib_char;
    e.ib_xchar = s.ib_xchar;
    e.ib_xicon = s.ib_xicon;
    e.ib_xtext = s.ib_xtext;
    e.ib_ytext = s.ib_ytext;
    e.ib_wtext = s.ib_wtext;
    e.ib_htext = s.ib_htext;
    edit_undo_after(ed, "drop icon");

    edit_bind(slot);
    edit_refresh(ed);
    post_redraw(ed->handle, ed->work);
}
