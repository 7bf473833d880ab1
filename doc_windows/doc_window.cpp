// The document window: a scrollable grid of icon cells drawn from the
// document's own object tree, and its answers to the window messages.
#include "doc_windows/doc_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "doc_windows/doc_title.h"
#include "documents/caption_pairs.h"
#include "documents/doc_store.h"
#include "editor/edit_window.h"
#include "tambex_rsc.h"
#include "base/gem_handles.h"
#include "base/desktop.h"
#include "base/current_windows.h"
#include "base/resource_strings.h"
#include "base/windows_util.h"
#include "base/rects.h"

int16_t cascade_x = 0;
int16_t cascade_y = 0;

namespace {

constexpr int16_t MARGIN = DOC_MARGIN;
// The smallest work area width: one cell and its margin.
constexpr int16_t MIN_WORK_W = MARGIN + DOC_CELL_W;
// Room left under the tallest icon of a document whose icons outgrow the cell.
constexpr int16_t ROW_SPARE = 2;
// Side of the box that grows out of (and shrinks into) the middle of the desktop.
constexpr int16_t ZOOM_BOX = 21;

DOCWIN* window_doc(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use) return nullptr;
    return &doc_win[doc];
}

const char* info_template(int16_t format) {
    switch (format) {
    case FMT_DESKTOP: return "GEM desktop format. %d icon%s.";
    case FMT_ICO: return "Windows ICO format. %d image%s.";
    case FMT_RCS: return "GEM RCS format. %d icon%s.";
    default: return "No default format. %d icon%s.";
    }
}

// Whether a document's window shows the info line and slider its last
// layout told it of. Telling the window draws the part, even when nothing in
// it changed, so a layout tells only what changed; one that ran out of
// memory half way leaves this false, and the next tells every part again.
bool frame_told[MAX_DOCS];

// Writes the info line's text; true when it changed.
bool format_info(DOCWIN* d) {
    char text[sizeof d->info];
    std::snprintf(text, sizeof text, info_template(d->format), int(d->icon_count), d->icon_count == 1 ? "" : "s");
    // A caption set on one icon of a pair shows on both: the line says why.
    if (doc_caption_partner(d, DOC_PAIRED_FROM) >= 0) {
        const size_t used = std::strlen(text);
        std::snprintf(text + used, sizeof text - used, " Icons %d-%d share captions with %d-%d.", DOC_PAIRED_FROM + 1,
                      DOC_PAIRED_FROM + DOC_PAIR_STRIDE, DOC_PAIRED_FROM + DOC_PAIR_STRIDE + 1,
                      DOC_PAIRED_FROM + 2 * DOC_PAIR_STRIDE);
    }
    if (std::strcmp(text, d->info) == 0) return false;
    // The AES keeps the text's address: the window shows the record's own text.
    std::memcpy(d->info, text, sizeof text);
    return true;
}

void set_info_text(DOCWIN* d) {
    if (format_info(d) && d->handle != -1) wind_set_str(d->handle, WF_INFO, d->info);
}

// The cell was made for icons of at most 32 pixels with their caption below;
// taller pictures or captions would be drawn over the next row. A document's
// rows are therefore as tall as its tallest icon reaches (picture or caption
// box) and a little more, while icons that fit the cell keep it as it is.
int16_t row_height(const DOCWIN* d) {
    int32_t tallest = 0;
    if (d->icons != nullptr) {
        for (uint16_t k = 0; k < d->icon_count; ++k) {
            tallest = std::max(tallest, doc_icon_reach(d->icons[k]));
        }
    }
    if (tallest <= DOC_CELL_H) return DOC_CELL_H;
    return int16_t(std::min<int32_t>(tallest + ROW_SPARE, DOC_ROW_MAX));
}

// Likewise across: icons of ICO files reach 256 pixels, which an 80-pixel
// column would draw over their neighbours (and clicks would hit the wrong
// icon). Columns are as wide as the widest icon reaches and a little more;
// icons that fit the cell keep it.
int16_t column_width(const DOCWIN* d) {
    int32_t widest = 0;
    if (d->icons != nullptr)
        for (uint16_t k = 0; k < d->icon_count; ++k) widest = std::max(widest, doc_icon_span(d->icons[k]));
    if (widest <= DOC_CELL_W) return DOC_CELL_W;
    return int16_t(std::min<int32_t>(widest + ROW_SPARE, INT16_MAX / 2));
}

// Places the icon objects row by row; returns the height of the grid.
int16_t place_icons(DOCWIN* d) {
    int32_t x = MARGIN, y = MARGIN;
    int16_t in_row = 0, most = 0;
    if (d->tree != nullptr) {
        OBJECT* root = &d->tree[ROOT];
        root->ob_x = d->work.g_x;
        root->ob_y = d->work.g_y;
        root->ob_width = d->work.g_w;
        root->ob_height = d->work.g_h;
        for (uint16_t k = 0; k < d->icon_count; ++k) {
            OBJECT* o = &d->tree[k + 1];
            o->ob_x = int16_t(x);
            o->ob_y = int16_t(y);
            // The whole cell is the object, so that a redraw of any part of it draws the icon.
            o->ob_width = d->col_w;
            o->ob_height = d->row_h;
            x += d->col_w;
            ++in_row;
            if (in_row > most) most = in_row;
            if (x + d->col_w > d->work.g_w) {
                x = MARGIN;
                y += d->row_h;
                in_row = 0;
            }
        }
    }
    d->columns = most;
    int32_t height = y + (x > MARGIN ? d->row_h : 0) + MARGIN;
    return int16_t(height);
}

void set_scroll(DOCWIN* d, int32_t s) {
    const int32_t h = d->content_h, w = d->work.g_h;
    if (s < 0) s = 0;
    d->scroll_y = h > w ? int16_t(s < h - w ? s : h - w) : 0;
}

int16_t slider_position(const DOCWIN* d) {
    int16_t pos = 0, unused = 0;
    wind_get(d->handle, WF_VSLIDE, &pos, &unused, &unused, &unused);
    return pos;
}

// On a grid more than 1000 pixels taller than the window several offsets share
// one slider position: the grid must be redrawn whenever it moved, even when
// the slider stays put, or the window shows rows that are no longer there.
void sync_after_scroll(DOCWIN* d, int16_t old_scroll) {
    if (d->handle == -1) return;
    const int16_t before = slider_position(d);
    doc_sync_slider(d);
    if (slider_position(d) == before && d->scroll_y != old_scroll) post_redraw(d->handle, d->work);
}
}  // namespace

int16_t doc_open_window(int16_t doc) {
    DOCWIN* d = window_doc(doc);
    if (d == nullptr) return -1;
    doc_windows_follow();
    const int16_t x = int16_t(word_align_x(int16_t(desk_area.g_x + cascade_x)) - 1);
    const int16_t y = int16_t(desk_area.g_y + cascade_y);
    const int16_t w = int16_t(desk_area.g_w / 2);
    const int16_t h = int16_t(desk_area.g_h / 2);

    d->handle = wind_create(DOC_WINDOW_KIND, desk_area.g_x, desk_area.g_y, desk_area.g_w, desk_area.g_h);
    if (d->handle == -1) {
        alert_rsrc(AL_NO_WINDOW, 1);
        return -1;
    }
    frame_told[doc] = false;
    doc_make_title(doc, w);
    wind_set_str(d->handle, WF_NAME, d->title);
    wind_set_str(d->handle, WF_INFO, d->info);
    graf_growbox(int16_t(desk_area.g_w / 2), int16_t(desk_area.g_h / 2), ZOOM_BOX, ZOOM_BOX, x, y, w, h);
    wind_open(d->handle, x, y, w, h);
    cur_doc = doc;

    cascade_x = int16_t(cascade_x + 32);
    cascade_y = int16_t(cascade_y + 32);
    if (cascade_x >= desk_area.g_w / 2 || cascade_y >= desk_area.g_h / 2) cascade_x = cascade_y = 0;
    return 0;
}

void doc_close_window(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS) return;
    DOCWIN* d = &doc_win[doc];
    if (d->handle == -1) return;
    // Closing is how a failed load or New is cleaned up, so it must not fail
    // itself: the layout only places the closing box, and the window goes
    // also when the window system has no memory left to draw with.
    try {
        doc_layout(doc);
    } catch (const std::bad_alloc&) {}
    graf_shrinkbox(int16_t(desk_area.g_w / 2), int16_t(desk_area.g_h / 2), ZOOM_BOX, ZOOM_BOX, d->work.g_x, d->work.g_y,
                   d->work.g_w, d->work.g_h);
    wind_close(d->handle);
    wind_delete(d->handle);
    d->handle = -1;
    if (cur_doc == doc) cur_doc = -1;
    pick_current();
}

bool doc_layout_retold(int16_t doc) {
    try {
        doc_layout(doc);
        return true;
    } catch (const std::bad_alloc&) {
        try {
            doc_layout(doc);
        } catch (const std::bad_alloc&) {}
        return false;
    }
}

void doc_relayout_places(int16_t doc, int16_t from, int16_t to) {
    DOCWIN* d = window_doc(doc);
    if (d == nullptr) return;
    const int16_t row_h = d->row_h, col_w = d->col_w, scroll = d->scroll_y;
    // A layout the window was not told of at once is shown anew whole.
    const bool told = doc_layout_retold(doc);
    if (d->handle == -1 || from >= to) return;
    if (!told || d->row_h != row_h || d->col_w != col_w || d->scroll_y != scroll) {
        post_redraw(d->handle, d->work);
        return;
    }
    // The places run row by row as place_icons lays them: the first row from
    // its place to the right edge, then whole rows.
    const int16_t per_row = int16_t(std::max(1, (d->work.g_w - MARGIN) / d->col_w));
    const int16_t first = int16_t(from / per_row), last = int16_t((to - 1) / per_row);
    auto row_y = [&](int16_t row) { return int16_t(d->work.g_y + MARGIN + row * d->row_h - d->scroll_y); };
    GRECT head{int16_t(d->work.g_x + MARGIN + (from % per_row) * d->col_w), row_y(first), 0, d->row_h};
    head.g_w = first == last ? int16_t((to - from) * d->col_w) : int16_t(d->work.g_x + d->work.g_w - head.g_x);
    GRECT rest{d->work.g_x, row_y(int16_t(first + 1)), d->work.g_w, int16_t((last - first) * d->row_h)};
    for (GRECT r : {head, rest})
        if (r.g_w > 0 && r.g_h > 0 && rc_intersect(d->work, r)) post_redraw(d->handle, r);
}

void doc_show_info(int16_t doc) { set_info_text(&doc_win[doc]); }

void doc_layout(int16_t doc) {
    // Also run by doc_free's close, when the slot is already marked free.
    if (doc < 0 || doc >= MAX_DOCS) return;
    DOCWIN* d = &doc_win[doc];
    if (d->handle != -1) wind_get(d->handle, WF_WORKXYWH, &d->work.g_x, &d->work.g_y, &d->work.g_w, &d->work.g_h);
    // The grid is laid out whole before the window is told of it, which may
    // run out of memory.
    const bool info_changed = format_info(d);
    // The title follows the modified flag and the window's width.
    const bool title_changed = doc_retitle(doc);
    d->row_h = row_height(d);
    d->col_w = column_width(d);
    d->content_h = place_icons(d);
    if (d->tree != nullptr && d->content_h > d->work.g_h) d->tree[ROOT].ob_height = d->content_h;
    int32_t size = int32_t(d->work.g_h) * 1000 / d->content_h;
    if (size > 1000) size = 1000;
    d->scroll_y = 0;
    if (d->handle == -1) return;

    const bool tell_all = !frame_told[doc];
    frame_told[doc] = false;
    // Telling the title takes memory; when even a second try finds none it is
    // told at the next layout, and the grid is laid out all the same.
    const bool title_told = !(title_changed || tell_all) || wind_set_name(d->handle, d->title);
    if (info_changed || tell_all) wind_set_str(d->handle, WF_INFO, d->info);
    int16_t now = 0, unused = 0;
    wind_get(d->handle, WF_VSLSIZE, &now, &unused, &unused, &unused);
    if (now != size || tell_all) wind_set(d->handle, WF_VSLSIZE, int16_t(size), 0, 0, 0);
    doc_sync_slider(d);
    frame_told[doc] = title_told;
}

void doc_show_title(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use || doc_win[doc].handle == -1) return;
    if (doc_retitle(doc) && !wind_set_name(doc_win[doc].handle, doc_win[doc].title)) frame_told[doc] = false;
}

void doc_sync_slider(DOCWIN* d) {
    if (d == nullptr || d->handle == -1) return;
    const int32_t h = d->content_h, w = d->work.g_h;
    const int16_t pos = h > w ? int16_t(int32_t(d->scroll_y) * 1000 / (h - w)) : 0;
    int16_t now = 0, unused = 0;
    wind_get(d->handle, WF_VSLIDE, &now, &unused, &unused, &unused);
    if (now == pos) return;
    wind_set(d->handle, WF_VSLIDE, pos, 0, 0, 0);
    post_redraw(d->handle, d->work);
}

void doc_redraw(int16_t doc, const void* param) {
    DOCWIN* d = window_doc(doc);
    if (d == nullptr || d->handle == -1 || param == nullptr) return;
    const GRECT area = msg_rect(param);
    OBJECT* tree = d->tree;
    if (tree != nullptr) {
        // The grid moves up by the scroll offset only while it is drawn.
        tree[ROOT].ob_y = int16_t(tree[ROOT].ob_y - d->scroll_y);
        tree[ROOT].ob_spec = doc_root_colour();
    }
    GRECT r;
    wind_get(d->handle, WF_FIRSTXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    while (r.g_w > 0 && r.g_h > 0) {
        if (rc_intersect(area, r)) {
            if (tree != nullptr) {
                objc_draw(tree, ROOT, MAX_DEPTH, r.g_x, r.g_y, r.g_w, r.g_h);
            } else {
                int16_t pxy[4];
                grect_to_pxy(r, pxy);
                v_bar(vdi_handle, pxy);
            }
        }
        wind_get(d->handle, WF_NEXTXYWH, &r.g_x, &r.g_y, &r.g_w, &r.g_h);
    }
    if (tree != nullptr) tree[ROOT].ob_y = int16_t(tree[ROOT].ob_y + d->scroll_y);
}

void doc_topped(int16_t doc, const void*) {
    DOCWIN* d = window_doc(doc);
    if (d == nullptr || d->handle == -1) return;
    wind_set_str(d->handle, WF_TOP, nullptr);
    cur_doc = doc;
    cur_edit = -1;
}

namespace {
int16_t (*close_saver)(int16_t doc) = nullptr;
constexpr int16_t CLOSE_SAVE = 1, CLOSE_DISCARD = 2, CLOSE_CANCEL = 3;
}  // namespace

void doc_set_close_saver(int16_t (*save)(int16_t doc)) { close_saver = save; }

void doc_closed(int16_t doc, const void*) {
    DOCWIN* d = window_doc(doc);
    if (d == nullptr) return;
    // Editors refer to their icon by document; none may outlive it and later
    // store back into a freed slot. They close first, storing their icons
    // back, so that the question below also covers what they changed.
    for (int16_t e = 0; e < MAX_EDITS; ++e)
        if (edit_win[e].in_use && edit_win[e].src_doc == d) edit_closed(e, nullptr);
    // Cancel (the default) keeps the collection; Save closes it only once it
    // is written, so a failed or cancelled save keeps it open.
    if (d->modified) {
        const int16_t answer = alert_rsrc(AL_MODIFIED, CLOSE_CANCEL);
        if (answer != CLOSE_SAVE && answer != CLOSE_DISCARD) return;
        if (answer == CLOSE_SAVE && (close_saver == nullptr || close_saver(doc) != 0 || d->modified)) return;
    }
    doc_free(doc);
}

void doc_fulled(int16_t doc, const void*) {
    DOCWIN* d = window_doc(doc);
    if (d == nullptr || d->handle == -1) return;
    toggle_full(d->handle);
    doc_layout(doc);
    post_redraw(d->handle, d->work);
}

void doc_arrowed(int16_t doc, const void* param) {
    DOCWIN* d = window_doc(doc);
    if (d == nullptr || param == nullptr) return;
    const int32_t s = d->scroll_y, page = d->work.g_h;
    switch (*static_cast<const int16_t*>(param)) {
    case WA_UPPAGE: set_scroll(d, s - page); break;
    case WA_DNPAGE: set_scroll(d, s + page); break;
    case WA_UPLINE: set_scroll(d, s - d->row_h); break;
    case WA_DNLINE: set_scroll(d, s + d->row_h); break;
    default: return;
    }
    sync_after_scroll(d, int16_t(s));
}

void doc_scroll_to(int16_t doc, int32_t scroll) {
    DOCWIN* d = window_doc(doc);
    if (d == nullptr) return;
    const int16_t before = d->scroll_y;
    set_scroll(d, scroll);
    sync_after_scroll(d, before);
}

void doc_vslid(int16_t doc, const void* param) {
    DOCWIN* d = window_doc(doc);
    if (d == nullptr || param == nullptr) return;
    const int32_t h = d->content_h, w = d->work.g_h, p = *static_cast<const int16_t*>(param);
    const int16_t before = d->scroll_y;
    d->scroll_y = h < w ? 0 : int16_t((h - w) * p / 1000);
    sync_after_scroll(d, before);
}

void doc_sized(int16_t doc, const void* param) {
    DOCWIN* d = window_doc(doc);
    if (d == nullptr || d->handle == -1 || param == nullptr) return;
    const GRECT r = msg_rect(param);
    GRECT wk, out;
    wind_calc(WC_WORK, DOC_WINDOW_KIND, r.g_x, r.g_y, r.g_w, r.g_h, &wk.g_x, &wk.g_y, &wk.g_w, &wk.g_h);
    wk.g_x = word_align_x(wk.g_x);
    wk.g_w = word_align_x(wk.g_w);
    if (wk.g_w < MIN_WORK_W) wk.g_w = MIN_WORK_W;
    wind_calc(WC_BORDER, DOC_WINDOW_KIND, wk.g_x, wk.g_y, wk.g_w, wk.g_h, &out.g_x, &out.g_y, &out.g_w, &out.g_h);
    set_msg_rect(param, out);
    wind_set(d->handle, WF_CURRXYWH, out.g_x, out.g_y, out.g_w, out.g_h);
    doc_layout(doc);
    post_redraw(d->handle, out);
}

void doc_moved(int16_t doc, const void* param) {
    DOCWIN* d = window_doc(doc);
    if (d == nullptr || d->handle == -1 || param == nullptr) return;
    GRECT r = msg_rect(param);
    rect_constrain(desk_work, r);
    r.g_x = word_align_x(r.g_x);
    set_msg_rect(param, r);
    wind_set(d->handle, WF_CURRXYWH, r.g_x, r.g_y, r.g_w, r.g_h);
    doc_layout(doc);
}

void doc_untopped(int16_t doc, const void*) {
    if (cur_doc == doc) cur_doc = -1;
}
