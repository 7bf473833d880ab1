// A selection keeps, while its cells float, the picture under them (the
// icon's states with the cells they left cleared) and the floating cells
// themselves; the planes always show the two together, so that the preview,
// Undo and a store back see what the canvas shows.
#include "editor/edit_selection.h"

#include <new>
#include <vector>

#include "editor/clipboard.h"
#include "editor/edit_pixels.h"
#include "editor/edit_table.h"
#include "editor/edit_window.h"

namespace {

struct Selection {
    bool active = false, floating = false;
    int16_t x = 0, y = 0, w = 0, h = 0;
    std::vector<uint8_t> cells;  // w * h states, while floating
    std::vector<uint8_t> under;  // the icon's states beneath them, while floating
};
Selection selections[MAX_EDITS];

Selection* of(const EDITWIN* ed) {
    const int16_t slot = edit_slot_of(ed);
    return slot >= 0 ? &selections[slot] : nullptr;
}

int16_t icon_w(const EDITWIN* ed) { return edit_pixel_width(ed); }
int16_t icon_h(const EDITWIN* ed) { return edit_pixel_height(ed); }

void end(Selection& s) { s = Selection{}; }

// The floating cells put down at the selection's place over what is under them.
void stamp(EDITWIN* ed, const Selection& s) {
    for (int16_t j = 0; j < s.h; ++j)
        for (int16_t i = 0; i < s.w; ++i) {
            const int x = s.x + i, y = s.y + j;
            if (edit_pixel_inside(ed, x, y))
                edit_set_state(ed, int16_t(x), int16_t(y), s.cells[size_t(j) * size_t(s.w) + size_t(i)]);
        }
}

// The selection's place shows what is under it again.
void unstamp(EDITWIN* ed, const Selection& s) {
    const int16_t w = icon_w(ed);
    for (int16_t j = 0; j < s.h; ++j)
        for (int16_t i = 0; i < s.w; ++i) {
            const int x = s.x + i, y = s.y + j;
            if (edit_pixel_inside(ed, x, y))
                edit_set_state(ed, int16_t(x), int16_t(y), s.under[size_t(y) * size_t(w) + size_t(x)]);
        }
}

// The selected cells as states, row by row.
std::vector<uint8_t> region(const EDITWIN* ed, const Selection& s) {
    std::vector<uint8_t> r(size_t(s.w) * size_t(s.h));
    for (int16_t j = 0; j < s.h; ++j)
        for (int16_t i = 0; i < s.w; ++i)
            r[size_t(j) * size_t(s.w) + size_t(i)] = uint8_t(edit_get_state(ed, int16_t(s.x + i), int16_t(s.y + j)));
    return r;
}

void clear_region(EDITWIN* ed, const Selection& s) {
    for (int16_t j = 0; j < s.h; ++j)
        for (int16_t i = 0; i < s.w; ++i) edit_set_state(ed, int16_t(s.x + i), int16_t(s.y + j), EDIT_CLEAR_STATE);
}

// The selected cells become floating ones; their place is cleared.
bool lift(EDITWIN* ed, Selection& s) {
    if (s.floating) return true;
    try {
        s.cells = region(ed, s);
        clear_region(ed, s);
        const int16_t w = icon_w(ed), h = icon_h(ed);
        s.under.assign(size_t(w) * size_t(h), EDIT_CLEAR_STATE);
        for (int16_t y = 0; y < h; ++y)
            for (int16_t x = 0; x < w; ++x)
                s.under[size_t(y) * size_t(w) + size_t(x)] = uint8_t(edit_get_state(ed, x, y));
    } catch (const std::bad_alloc&) {
        // No memory to lift them: the cells stay as they were.
        for (int16_t j = 0; j < s.h && !s.cells.empty(); ++j)
            for (int16_t i = 0; i < s.w; ++i)
                edit_set_state(ed, int16_t(s.x + i), int16_t(s.y + j), s.cells[size_t(j) * size_t(s.w) + size_t(i)]);
        s.cells.clear();
        s.under.clear();
        return false;
    }
    s.floating = true;
    return true;
}

void copy_out(const Selection& s, const std::vector<uint8_t>& cells) { clip_copy_cells(s.w, s.h, cells.data()); }

}  // namespace

bool edit_selection_rect(const EDITWIN* ed, GRECT* r) {
    const Selection* s = of(ed);
    if (s == nullptr || !s->active) return false;
    *r = GRECT{s->x, s->y, s->w, s->h};
    return true;
}

bool edit_selection_floating(const EDITWIN* ed) {
    const Selection* s = of(ed);
    return s != nullptr && s->active && s->floating;
}

void edit_select(EDITWIN* ed, int x0, int y0, int x1, int y1) {
    Selection* s = of(ed);
    if (s == nullptr) return;
    edit_selection_fix(ed);
    const int w = icon_w(ed), h = icon_h(ed);
    auto clip = [](int v, int hi) { return v < 0 ? 0 : v > hi ? hi : v; };
    if (w <= 0 || h <= 0) return;
    const int l = clip(x0 < x1 ? x0 : x1, w - 1), r = clip(x0 < x1 ? x1 : x0, w - 1);
    const int t = clip(y0 < y1 ? y0 : y1, h - 1), b = clip(y0 < y1 ? y1 : y0, h - 1);
    s->active = true;
    s->x = int16_t(l);
    s->y = int16_t(t);
    s->w = int16_t(r - l + 1);
    s->h = int16_t(b - t + 1);
}

bool edit_selection_move_to(EDITWIN* ed, int x, int y) {
    Selection* s = of(ed);
    if (s == nullptr || !s->active) return false;
    // Some part of it stays on the icon, so that it can be taken back.
    const int w = icon_w(ed), h = icon_h(ed);
    if (x <= -s->w) x = 1 - s->w;
    if (y <= -s->h) y = 1 - s->h;
    if (x >= w) x = w - 1;
    if (y >= h) y = h - 1;
    if (x == s->x && y == s->y) return false;
    if (!lift(ed, *s)) return false;
    unstamp(ed, *s);
    s->x = int16_t(x);
    s->y = int16_t(y);
    stamp(ed, *s);
    return true;
}

void edit_selection_fix(EDITWIN* ed) {
    Selection* s = of(ed);
    if (s != nullptr) end(*s);
}

void edit_selection_drop(EDITWIN* ed) { edit_selection_fix(ed); }

bool edit_selection_copy(EDITWIN* ed) {
    Selection* s = of(ed);
    if (s == nullptr || !s->active) return false;
    try {
        copy_out(*s, s->floating ? s->cells : region(ed, *s));
    } catch (const std::bad_alloc&) {
        clip_clear();  // as a copy with no memory: the clipboard stays empty
    }
    return true;
}

bool edit_selection_delete(EDITWIN* ed) {
    Selection* s = of(ed);
    if (s == nullptr || !s->active) return false;
    if (s->floating) unstamp(ed, *s);
    else clear_region(ed, *s);
    end(*s);
    return true;
}

bool edit_selection_cut(EDITWIN* ed) {
    if (!edit_selection_copy(ed)) return false;
    return edit_selection_delete(ed);
}

bool edit_selection_paste(EDITWIN* ed, int x, int y) {
    Selection* s = of(ed);
    int16_t w = 0, h = 0;
    if (s == nullptr || !clip_size(&w, &h) || icon_w(ed) <= 0 || icon_h(ed) <= 0) return false;
    if (s->active) {
        x = s->x;
        y = s->y;
    }
    edit_selection_fix(ed);
    try {
        s->cells.resize(size_t(w) * size_t(h));
        for (int16_t j = 0; j < h; ++j)
            for (int16_t i = 0; i < w; ++i) s->cells[size_t(j) * size_t(w) + size_t(i)] = uint8_t(clip_state(i, j));
        const int16_t iw = icon_w(ed), ih = icon_h(ed);
        s->under.resize(size_t(iw) * size_t(ih));
        for (int16_t j = 0; j < ih; ++j)
            for (int16_t i = 0; i < iw; ++i)
                s->under[size_t(j) * size_t(iw) + size_t(i)] = uint8_t(edit_get_state(ed, i, j));
    } catch (const std::bad_alloc&) {
        // No memory for floating cells: the clipboard is pasted down where it
        // lands at once, as a fixed selection would leave it.
        end(*s);
        for (int16_t j = 0; j < h; ++j)
            for (int16_t i = 0; i < w; ++i)
                if (edit_pixel_inside(ed, x + i, y + j))
                    edit_set_state(ed, int16_t(x + i), int16_t(y + j), clip_state(i, j));
        return true;
    }
    s->active = s->floating = true;
    s->x = int16_t(x);
    s->y = int16_t(y);
    s->w = w;
    s->h = h;
    stamp(ed, *s);
    return true;
}
