// Opening an editor: a private copy of one icon of a document in a free slot,
// shown in a window of its own.
#include "editor/edit_open.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "documents/doc_name.h"
#include "documents/doc_store.h"
#include "editor/edit_draw.h"
#include "editor/edit_follow.h"
#include "editor/edit_pixels.h"
#include "editor/edit_shapes.h"
#include "editor/edit_store.h"
#include "editor/edit_view.h"
#include "editor/edit_swatches.h"
#include "editor/edit_table.h"
#include "editor/edit_undo.h"
#include "editor/edit_window.h"
#include "base/bitmaps.h"
#include "base/current_windows.h"
#include "base/desktop.h"
#include "base/gem_handles.h"
#include "base/memory.h"
#include "base/resource_strings.h"
#include "base/windows_util.h"
#include "tambex_rsc.h"

int16_t edit_cascade_x = 0;
int16_t edit_cascade_y = 0;

namespace {

int16_t free_slot() {
    for (int16_t i = 0; i < MAX_EDITS; ++i)
        if (!edit_win[i].in_use) return i;
    return -1;
}

// Allocates the four planes, of the size of the icon already copied into
// icon_blk, and fills them from the document's device-form planes; false when
// the block cannot be had. An icon of no size has empty planes.
bool copy_planes(EDITWIN* ed, const ICONBLK& src) {
    const size_t n = edit_plane_bytes(ed);
    auto* block = static_cast<uint8_t*>(mem_alloc(4 * n));
    if (block == nullptr) return false;
    ed->mask_dev = block;
    ed->data_dev = block + n;
    ed->mask_std = block + 2 * n;
    ed->data_std = block + 3 * n;
    if (n == 0) return true;
    if (src.ib_pmask != nullptr) std::memcpy(ed->mask_dev, src.ib_pmask, n);
    else std::memset(ed->mask_dev, 0, n);
    if (src.ib_pdata != nullptr) std::memcpy(ed->data_dev, src.ib_pdata, n);
    else std::memset(ed->data_dev, 0, n);
    const int16_t wb = edit_row_bytes(ed);
    to_standard_form(ed->mask_dev, wb, ed->mask_std, wb, src.ib_hicon);
    to_standard_form(ed->data_dev, wb, ed->data_std, wb, src.ib_hicon);
    return true;
}

void copy_caption(EDITWIN* ed, const char* text) {
    std::memset(ed->caption, 0, sizeof ed->caption);
    if (text == nullptr) return;
    for (int i = 0; i < EDIT_CAPTION_LEN - 1 && text[i] != '\0'; ++i) ed->caption[i] = text[i];
}

// The caption object's TEDINFO with this editor's text.
void copy_caption_ted(EDITWIN* ed) {
    const auto* ted = reinterpret_cast<const TEDINFO*>(editor_tree[ED_CAPTION].ob_spec);
    if (ted != nullptr) ed->caption_ted = *ted;
    ed->caption_ted.te_ptext = ed->caption;
}

void next_cascade() {
    edit_cascade_x = int16_t(edit_cascade_x + 32);
    edit_cascade_y = int16_t(edit_cascade_y + 32);
    if (edit_cascade_x >= desk_area.g_w / 2 || edit_cascade_y >= desk_area.g_h / 2) edit_cascade_x = edit_cascade_y = 0;
}

int16_t larger(int16_t a, int16_t b) { return a > b ? a : b; }

// Beside the window of the editor's collection where the desktop has room
// for the whole editor: right of it, else left of it, the work area's left
// edge on a word, its title bar level with the collection's. False where neither side has room: the
// editor then cascades, over the collection.
bool place_beside(const EDITWIN* ed, GRECT* work, int16_t* top) {
    if (ed->src_doc == nullptr || ed->src_doc->handle <= 0) return false;
    GRECT d;
    if (!wind_get(ed->src_doc->handle, WF_CURRXYWH, &d.g_x, &d.g_y, &d.g_w, &d.g_h)) return false;
    GRECT outer;
    wind_calc(WC_BORDER, EDIT_WINDOW_KIND, work->g_x, work->g_y, work->g_w, work->g_h, &outer.g_x, &outer.g_y,
              &outer.g_w, &outer.g_h);
    const int border = work->g_x - outer.g_x;
    const int left = desk_area.g_x, right = desk_area.g_x + desk_area.g_w;
    int x = word_align_x(int16_t(d.g_x + d.g_w + border));
    while (x - border < d.g_x + d.g_w) x += 16;
    if (x - border + outer.g_w > right) {
        x = (d.g_x - outer.g_w + border) & ~15;
        if (x - border < left) return false;
    }
    work->g_x = int16_t(x);
    *top = larger(d.g_y, desk_area.g_y);
    return true;
}

// The rest of the slot, once the planes are copied.
void fill_slot(EDITWIN* ed, DOCWIN* doc, int16_t index, const GRECT* rect) {
    const ICONBLK& src = doc->icons[index];
    ed->icon_blk.ib_pmask = reinterpret_cast<int16_t*>(ed->mask_dev);
    ed->icon_blk.ib_pdata = reinterpret_cast<int16_t*>(ed->data_dev);
    // The preview writes the icon's own caption under it, as the desktop
    // will, and follows it as it is edited.
    ed->icon_blk.ib_ptext = ed->caption;

    ed->src_doc = doc;
    ed->src_index = index;
    ed->icon_rect = rect != nullptr ? *rect : GRECT{};
    copy_caption(ed, src.ib_ptext);
    edit_make_title(ed);
    copy_caption_ted(ed);
    edit_set_swatches(ed->icon_blk);
    for (int k = 0; k < 4; ++k) ed->pen_spec[k] = editor_tree[PEN0 + k].ob_spec;
    // A new editor draws freehand, the right button with pen 0 until the
    // panel chooses another, fits the icon to its window and shows it from its corner.
    ed->tool = TOOL_DRAW;
    ed->pen2 = 0;
    ed->zoom = 0;
    ed->col0 = ed->row0 = ed->cur_x = ed->cur_y = ed->cursor_on = 0;
    ed->info[0] = '\0';
    ed->in_use = 1;
}

// What opening an editor changes outside its slot.
struct OpenState {
    int16_t cur_doc, cur_edit, cascade_x, cascade_y;
};

// Memory ran out in the window system on the way: the window goes, the slot
// is free again and the rest is as it was, as when the planes cannot be had.
void abandon_open(int16_t slot, const OpenState& before) {
    EDITWIN* ed = &edit_win[slot];
    if (ed->handle > 0) {
        wind_close(ed->handle);
        wind_delete(ed->handle);
    }
    ed->in_use = 1;  // the slot owns its plane block from the copy on, whichever step failed
    edit_release(slot);
    cur_doc = before.cur_doc;
    cur_edit = before.cur_edit;
    edit_cascade_x = before.cascade_x;
    edit_cascade_y = before.cascade_y;
}

}  // namespace

void edit_make_title(EDITWIN* ed) {
    const int16_t slot = edit_slot_of(ed);
    // Comparing the planes takes memory; without it the mark stays as it was.
    bool differs = ed->title[0] == ' ' && ed->title[1] == '*';
    try {
        differs = slot >= 0 && edit_differs(slot);
    } catch (const std::bad_alloc&) {}
    const char* mark = differs ? "*" : "";
    const char* doc = ed->src_doc != nullptr ? doc_shown_name(ed->src_doc) : "";
    const char* sep = ed->src_doc != nullptr ? " - " : "";
    int n;
    if (ed->caption[0] != '\0')
        n = std::snprintf(ed->title, sizeof ed->title, " %s%s%s%s ", mark, ed->caption, sep, doc);
    else n = std::snprintf(ed->title, sizeof ed->title, " %sIcon %d%s%s ", mark, int(ed->src_index) + 1, sep, doc);
    if (n < 0) ed->title[0] = '\0';
}

void edit_open(int16_t index, DOCWIN* doc, const GRECT* rect) {
    if (doc == nullptr || !doc->in_use || doc->icons == nullptr || index < 0 || index >= doc->icon_count ||
        editor_tree == nullptr)
        return;
    const ICONBLK& src = doc->icons[index];
    const int16_t slot = free_slot();
    if (slot < 0) return;  // eight editors are open: nothing happens
    EDITWIN* ed = &edit_win[slot];
    edit_follow_documents();

    ed->icon_blk = src;
    if (!copy_planes(ed, src)) return;  // the slot stays free
    const OpenState before{cur_doc, cur_edit, edit_cascade_x, edit_cascade_y};
    try {
        fill_slot(ed, doc, index, rect);
        // Its history starts from the icon as it opens.
        edit_undo_open(slot);
        edit_open_window(slot);
    } catch (const std::bad_alloc&) {
        abandon_open(slot, before);
    }
}

int16_t edit_open_window(int16_t slot) {
    EDITWIN* ed = edit_slot(slot);
    if (ed == nullptr || editor_tree == nullptr) return -1;
    const OBJECT& panel = editor_tree[ED_PANEL];
    GRECT work;
    work.g_x = word_align_x(int16_t(desk_area.g_x + edit_cascade_x));
    work.g_y = int16_t(desk_area.g_y + edit_cascade_y);
    work.g_w = word_align_x(larger(int16_t(desk_area.g_w / 2), edit_min_work_w()));
    work.g_h = larger(int16_t(desk_area.g_h / 2), panel.ob_height);

    ed->handle = wind_create(EDIT_WINDOW_KIND, desk_area.g_x, desk_area.g_y, desk_area.g_w, desk_area.g_h);
    if (ed->handle < 0) {
        ed->handle = -1;
        alert_rsrc(AL_NO_WINDOW, 1);
        edit_release(slot);
        return -1;
    }
    wind_set_str(ed->handle, WF_NAME, ed->title);
    wind_set_str(ed->handle, WF_INFO, ed->info);

    int16_t top = int16_t(desk_area.g_y + edit_cascade_y);
    place_beside(ed, &work, &top);
    GRECT outer;
    wind_calc(WC_BORDER, EDIT_WINDOW_KIND, work.g_x, work.g_y, work.g_w, work.g_h, &outer.g_x, &outer.g_y, &outer.g_w,
              &outer.g_h);
    // The title bar, not the work area, stands at the cascade position (or
    // level with the collection's), but no lower than keeps the whole window
    // (its panel above all) on the desktop.
    outer.g_y = top;
    const int16_t lowest = int16_t(desk_area.g_y + desk_area.g_h - outer.g_h);
    if (outer.g_y > lowest) outer.g_y = lowest > desk_area.g_y ? lowest : desk_area.g_y;
    graf_growbox(ed->icon_rect.g_x, ed->icon_rect.g_y, ed->icon_rect.g_w, ed->icon_rect.g_h, outer.g_x, outer.g_y,
                 outer.g_w, outer.g_h);
    wind_open(ed->handle, outer.g_x, outer.g_y, outer.g_w, outer.g_h);
    cur_edit = slot;
    cur_doc = -1;
    edit_layout(slot);
    edit_sync_sliders(ed);
    edit_show_info(ed, 0, 0);

    next_cascade();
    return 0;
}
