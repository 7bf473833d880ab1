// The window table, the order of open windows and their rectangle lists, and
// the redraws each change brings: the AES repaints the desktop and frames it
// uncovers and asks the application, by WM_REDRAW, for the work areas.
#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/wm_core.h"
#include "gem/records.h"
#include "gem/vdi.h"
#include "gem/vdi/screen.h"

namespace aes {
namespace {

// Holds the window table and the visible rectangles derived from it, and repaints whatever a
// change exposes. A change to an open window takes a snapshot, alters g_order or a frame, and
// calls repaint, which rebuilds the lists and compares them with the snapshot. Frames and desktop
// are painted at once, while work areas are requested by WM_REDRAW. The lists must be rebuilt
// after each change of order or frame, since painting, wind_get and redraw requests all read them.
std::array<Window, MAX_WINDOWS> g_win;
std::vector<int16_t> g_order;  // open windows, bottom first
Region g_desk_rects;           // visible parts of the desktop
// A copy made by WF_FIRSTXYWH, so a change of windows between two WF_NEXTXYWH calls does not
// disturb the walk. There is one copy and one index, and a new WF_FIRSTXYWH restarts them.
Region g_desk_list;            // WF_FIRSTXYWH of the desktop
size_t g_desk_next = 0;
Region g_work_list[MAX_WINDOWS];  // WF_FIRSTXYWH lists, clipped to the work area

// A window's visible part is its frame, limited to the area below the menu bar, minus the frames
// of the windows later in g_order. The desktop's is that area minus every open frame. Closed
// windows are not visited, so whoever closes one must clear its rects.
void rebuild_lists() {
    for (size_t i = 0; i < g_order.size(); ++i) {
        Window& w = g_win[size_t(g_order[i])];
        Region r = region_and(Region{w.curr}, desk_area());
        Region above;
        for (size_t j = i + 1; j < g_order.size(); ++j) above.push_back(g_win[size_t(g_order[j])].curr);
        w.rects = region_minus(r, above);
    }
    Region frames;
    for (int16_t h : g_order) frames.push_back(g_win[size_t(h)].curr);
    g_desk_rects = region_minus(Region{desk_area()}, frames);
}

// The state before a change, against which repaint measures what has become visible. It holds
// copies, because rebuild_lists overwrites the originals.
struct Before {
    std::array<Region, MAX_WINDOWS> vis;
    std::array<bool, MAX_WINDOWS> open{};
    Region desk;
    int16_t top = 0;
    std::vector<uint8_t> pixels;  // kept only for a move, to carry the window's image along
};

// Must run before g_order or any frame is altered. It allocates memory, so a failure here leaves
// the windows as they were.
Before snapshot(bool keep_pixels) {
    Before b;
    for (int16_t h : g_order) {
        b.vis[size_t(h)] = g_win[size_t(h)].rects;
        b.open[size_t(h)] = true;
    }
    b.desk = g_desk_rects;
    b.top = top_window();
    // The whole screen, one byte per pixel and gemscreen::W bytes per row.
    if (keep_pixels) b.pixels.assign(gemscreen::pixels(), gemscreen::pixels() + size_t(gemscreen::W) * gemscreen::H);
    return b;
}

// The target rectangle is in new coordinates, so the source lies at the target minus the shift.
// Reading from the saved copy means that overlapping old and new places cannot spoil each other.
// Both places must be on the screen, as nothing is clipped here.
void copy_pixels(const std::vector<uint8_t>& from, const GRECT& to, int dx, int dy) {
    uint8_t* screen = gemscreen::pixels();
    for (int row = to.g_y; row < to.g_y + to.g_h; ++row) {
        const size_t src = size_t(row - dy) * gemscreen::W + size_t(to.g_x - dx);
        std::memcpy(screen + size_t(row) * gemscreen::W + to.g_x, from.data() + src, size_t(to.g_w));
    }
    gemscreen::mark_dirty(to.g_x, to.g_y, to.g_w, to.g_h);
}

void send_redraw(int16_t handle, const GRECT& r) {
    if (rect_empty(r)) return;
    const int16_t msg[8] = {WM_REDRAW, app_id(), 0, handle, r.g_x, r.g_y, r.g_w, r.g_h};
    post_message(msg);
}

Region translated(const Region& a, int dx, int dy) {
    Region out = a;
    for (GRECT& r : out) {
        r.g_x = int16_t(r.g_x + dx);
        r.g_y = int16_t(r.g_y + dy);
    }
    return out;
}

// Order covers whatever leaves every frame's size and place alone: opening, closing and topping.
// The other values describe the one window whose frame changed, and decide how much of it can be
// kept.
enum class Change : uint8_t { Order, Move, Grow, Shrink, Reshape };

// Repaints what a change uncovered. changed: the window moved or sized (0: none).
void repaint(const Before& b, int16_t changed, Change how, const GRECT& old_frame) {
    rebuild_lists();
    Region blitted;
    // Only pixels that were visible before and are visible now can be carried along. On a screen
    // 640 wide, a window at x 600 with width 100 shows 600 to 639; moved to x 500 it can reuse 500
    // to 539, and 540 to 599 must be drawn afresh.
    if (how == Change::Move && changed) {
        const Window& w = g_win[size_t(changed)];
        const int dx = w.curr.g_x - old_frame.g_x, dy = w.curr.g_y - old_frame.g_y;
        const Region moved = translated(b.vis[size_t(changed)], dx, dy);
        for (const GRECT& r : w.rects) {
            for (const GRECT& m : moved) {
                const GRECT o = rect_and(r, m);
                if (rect_empty(o)) continue;
                copy_pixels(b.pixels, o, dx, dy);
                blitted.push_back(o);
            }
        }
    }
    // Only the desktop that has newly come into view is painted.
    for (const GRECT& r : region_minus(g_desk_rects, b.desk)) paint_desktop(r);

    const int16_t top = top_window();
    for (int16_t h : g_order) {
        const Window& w = g_win[size_t(h)];
        // For a moved window, its earlier visible area says nothing about the new place, so the
        // pixels just copied count as what is already there.
        const Region& before = h == changed && how == Change::Move ? blitted : b.vis[size_t(h)];
        const Region uncovered = b.open[size_t(h)] ? region_minus(w.rects, before) : w.rects;
        // The whole frame is drawn for the changed window, for a window that gained or lost the
        // top, since its controls appear or vanish, and for one just opened. The others get only
        // their uncovered pieces.
        const bool whole_frame = h == changed || (h == top) != (h == b.top) || !b.open[size_t(h)];
        for (const GRECT& r : whole_frame ? w.rects : uncovered) draw_frame(h, r);

        const GRECT work = layout(w).work;
        // A window that grew or was reshaped is asked for all of its visible work area. One that
        // only shrank shows nothing new, so its uncovered region is empty and no message goes out.
        const bool whole_work = h == changed && (how == Change::Grow || how == Change::Reshape);
        // The pieces are merged into one bounding box and so one message per window. The box may
        // cover pixels that are hidden or still good; the application finds the visible pieces
        // through WF_FIRSTXYWH and WF_NEXTXYWH.
        send_redraw(h, region_bounds(region_and(whole_work ? w.rects : uncovered, work)));
    }
}

// What a change touched: `area`, and the whole frames of the windows that
// stop or start being the top one, which it redraws too.
GRECT touched(int16_t old_top, const GRECT& area) {
    GRECT r = area;
    // Either may be 0 when no window is open, and the old top may have been closed meanwhile; both
    // cases are skipped.
    for (const int16_t h : {old_top, top_window()})
        if (h > 0 && g_win[size_t(h)].open) r = rect_union(r, g_win[size_t(h)].curr);
    return r;
}

// The repaint of a change whose lists and pixels stay sound when memory runs
// out in the middle: the lists are made again, what the change touched is
// painted anew, and the failure goes on to the program, whose operation fails.
void repaint_sound(const Before& b, int16_t changed, Change how, const GRECT& old_frame, const GRECT& area) {
    try {
        repaint(b, changed, how, old_frame);
    } catch (const std::bad_alloc&) {
        // Must come first, because wm_redraw_area paints by these lists and the failure may have
        // left them half made.
        rebuild_lists();
        wm_redraw_area(touched(b.top, area));
        throw;
    }
}

// Growth in either direction is enough for Grow: 100 x 50 to 120 x 40 is Grow, though the height
// shrinks. Any change of size together with a new origin is Reshape.
Change change_between(const GRECT& a, const GRECT& b) {
    const bool same_origin = a.g_x == b.g_x && a.g_y == b.g_y;
    const bool same_size = a.g_w == b.g_w && a.g_h == b.g_h;
    if (same_origin && same_size) return Change::Order;
    if (same_size) return Change::Move;
    if (!same_origin) return Change::Reshape;
    return (b.g_w > a.g_w || b.g_h > a.g_h) ? Change::Grow : Change::Shrink;
}

void set_frame(int16_t handle, const GRECT& r) {
    Window& w = g_win[size_t(handle)];
    const GRECT old = w.curr;
    w.prev = old;
    if (!w.open) {  // a closed window only remembers where it is to be
        w.curr = r;
        return;
    }
    const Change how = change_between(old, r);
    if (how == Change::Order) return;
    // The screen copy is taken only for a move, the one change that reuses pixels, and before curr
    // is altered.
    const Before b = snapshot(how == Change::Move);
    w.curr = r;
    repaint_sound(b, handle, how, old, rect_union(old, r));
}

// The window must be open: a handle missing from g_order would make the erase invalid.
void bring_to_top(int16_t handle) {
    if (top_window() == handle) return;
    const Before b = snapshot(false);
    g_order.erase(std::find(g_order.begin(), g_order.end(), handle));
    // The erase has just freed a place in the vector, so this cannot run out of memory and lose
    // the window from the order.
    g_order.push_back(handle);
    repaint_sound(b, 0, Change::Order, {0, 0, 0, 0}, g_win[size_t(handle)].curr);
}

// Past the end of the list it gives a rectangle of zero size, which is how the caller knows to
// stop; the return value is true either way.
bool next_from(const Region& list, size_t& next, int16_t* w1, int16_t* w2, int16_t* w3, int16_t* w4) {
    GRECT r{0, 0, 0, 0};
    if (next < list.size()) r = list[next++];
    *w1 = r.g_x;
    *w2 = r.g_y;
    *w3 = r.g_w;
    *w4 = r.g_h;
    return true;
}

// lo is 0 for positions and -1 for sizes, where -1 makes elevator_length choose the smallest
// elevator.
int16_t clamp_slider(int16_t v, int16_t lo) { return int16_t(std::clamp<int>(v, lo, 1000)); }

void redraw_part(int16_t handle, const GRECT& part) {
    if (g_win[size_t(handle)].open && !rect_empty(part)) draw_frame_in(handle, part);
}

}  // namespace

// Null for the desktop's handle 0, for a handle out of range and for a free slot. The pointer goes
// into a fixed array, so opening or closing windows does not move it.
Window* window(int16_t handle) {
    if (handle <= 0 || handle >= MAX_WINDOWS || !g_win[size_t(handle)].used) return nullptr;
    return &g_win[size_t(handle)];
}

int16_t top_window() { return g_order.empty() ? 0 : g_order.back(); }

// Searches from the top down, so where frames overlap the front one is found; 0 stands for the
// desktop.
int16_t window_at(int16_t x, int16_t y) {
    for (auto it = g_order.rbegin(); it != g_order.rend(); ++it)
        if (rect_contains(g_win[size_t(*it)].curr, x, y)) return *it;
    return 0;
}

// Returns the live list itself, which the next rebuild_lists replaces, so a caller that changes
// windows while walking it needs a copy.
const Region& visible(int16_t handle) {
    static const Region none;
    if (handle == 0) return g_desk_rects;
    const Window* w = window(handle);
    return w && w->open ? w->rects : none;
}

void wm_reset() {
    for (Window& w : g_win) w = Window{};
    g_order.clear();
    g_desk_list.clear();
    g_desk_next = 0;
    // With the order empty this makes the whole desk area visible desktop. It comes before the
    // test for a workstation so that the lists are right even when nothing can be painted.
    rebuild_lists();
    if (vdi() == 0) return;
    paint_desktop(desk_area());
    const int16_t bar[4] = {0, 0, SCREEN_W - 1, HBOX - 1};
    // paint_desktop has left the clip on the desk area, which excludes the menu bar, so clipping
    // is switched off here.
    vs_clip(vdi(), 0, bar);
    vswr_mode(vdi(), MD_REPLACE);
    vsf_interior(vdi(), FIS_SOLID);
    vsf_color(vdi(), WHITE);
    vr_recfl(vdi(), bar);
}

void wm_redraw_area(const GRECT& area) {
    const GRECT bar = rect_and(area, {0, 0, SCREEN_W, HBOX});
    if (!rect_empty(bar)) {
        if (menu_bar_height() > 0) {
            menu_redraw(bar);
        } else {
            const int16_t pxy[4] = {bar.g_x, bar.g_y, int16_t(bar.g_x + bar.g_w - 1), int16_t(bar.g_y + bar.g_h - 1)};
            vs_clip(vdi(), 0, pxy);
            vswr_mode(vdi(), MD_REPLACE);
            vsf_interior(vdi(), FIS_SOLID);
            vsf_color(vdi(), WHITE);
            vr_recfl(vdi(), pxy);
        }
    }
    try {
        for (const GRECT& r : region_and(g_desk_rects, area)) paint_desktop(r);
        for (auto it = g_order.rbegin(); it != g_order.rend(); ++it) {
            const Window& w = g_win[size_t(*it)];
            const Region part = region_and(w.rects, area);
            for (const GRECT& r : part) draw_frame(*it, r);
            send_redraw(*it, region_bounds(region_and(part, layout(w).work)));
        }
    } catch (const std::bad_alloc&) {
        // Without memory for the pieces the area is painted from the bottom
        // up, which needs none: the desktop, then each window's frame over
        // those below it, and each window is asked to redraw its work area
        // there (its program draws through its own list, where it shows).
        // Giving back the screen under a dialog or a failed change never fails.
        paint_desktop(rect_and(area, {0, HBOX, SCREEN_W, int16_t(SCREEN_H - HBOX)}));
        for (const int16_t h : g_order) {
            const Window& w = g_win[size_t(h)];
            draw_frame(h, area);
            send_redraw(h, rect_and(layout(w).work, area));
        }
    }
}

}  // namespace aes

using aes::g_win;

int16_t wind_create(int16_t kind, int16_t x, int16_t y, int16_t w, int16_t h) {
    // Slot 0 is passed over because handle 0 means the desktop. The rectangle given becomes the
    // full size only; the window has no place on the screen until wind_open. With every slot taken
    // the answer is -1.
    for (int16_t i = 1; i < aes::MAX_WINDOWS; ++i) {
        if (g_win[size_t(i)].used) continue;
        g_win[size_t(i)] = aes::Window{};
        g_win[size_t(i)].used = true;
        g_win[size_t(i)].kind = kind;
        g_win[size_t(i)].full = {x, y, w, h};
        return i;
    }
    return -1;
}

int16_t wind_open(int16_t handle, int16_t x, int16_t y, int16_t w, int16_t h) {
    aes::Window* win = aes::window(handle);
    if (!win || win->open) return 0;
    const aes::Before b = aes::snapshot(false);
    // In the order first: when that finds no memory, the window stays closed.
    aes::g_order.push_back(handle);
    win->curr = win->prev = {x, y, w, h};
    win->open = true;
    try {
        // No window is named as changed: the snapshot does not list this one as open, which
        // already makes repaint draw its whole frame and request all of its visible work area.
        aes::repaint(b, 0, aes::Change::Order, {0, 0, 0, 0});
    } catch (const std::bad_alloc&) {
        // Not opened after all: closed again, and what was drawn of it painted over.
        aes::g_order.pop_back();
        win->open = false;
        win->rects.clear();
        // The lists must forget the window before the redraw, or its frame would be painted again.
        aes::rebuild_lists();
        aes::wm_redraw_area(aes::touched(b.top, win->curr));
        throw;
    }
    return 1;
}

int16_t wind_close(int16_t handle) {
    aes::Window* win = aes::window(handle);
    if (!win || !win->open) return 0;
    auto take_out = [&] {
        aes::g_order.erase(std::find(aes::g_order.begin(), aes::g_order.end(), handle));
        win->open = false;
        win->rects.clear();
    };
    // Closing is how programs clean up after a failure, so it never fails: a
    // window goes also when there is no memory to draw what it uncovers, and
    // the screen is then mended as far as memory allows.
    const int16_t old_top = aes::top_window();
    try {
        const aes::Before b = aes::snapshot(false);
        take_out();
        aes::repaint_sound(b, 0, aes::Change::Order, {0, 0, 0, 0}, win->curr);
    } catch (const std::bad_alloc&) {
        if (win->open) {
            take_out();
            try {
                aes::rebuild_lists();
                aes::wm_redraw_area(aes::touched(old_top, win->curr));
            } catch (const std::bad_alloc&) {}
        }
    }
    return 1;
}

int16_t wind_delete(int16_t handle) {
    aes::Window* win = aes::window(handle);
    if (!win) return 0;
    // Closing first takes the handle out of g_order, which must not refer to a slot that has been
    // reset.
    if (win->open) wind_close(handle);
    *win = aes::Window{};
    return 1;
}

int16_t wind_get(int16_t handle, int16_t field, int16_t* w1, int16_t* w2, int16_t* w3, int16_t* w4) {
    int16_t dummy[4];
    if (!w1) w1 = &dummy[0];
    if (!w2) w2 = &dummy[1];
    if (!w3) w3 = &dummy[2];
    if (!w4) w4 = &dummy[3];
    auto put = [&](const GRECT& r) {
        *w1 = r.g_x;
        *w2 = r.g_y;
        *w3 = r.g_w;
        *w4 = r.g_h;
        return int16_t(1);
    };
    if (field == WF_TOP) {
        *w1 = aes::top_window();
        *w2 = aes::app_id();
        return 1;
    }
    if (handle == 0) {  // the desktop
        switch (field) {
        case WF_WORKXYWH:
        case WF_FULLXYWH:
        case WF_PREVXYWH: return put(aes::desk_area());
        case WF_CURRXYWH: return put(aes::screen_rect());
        case WF_FIRSTXYWH:
            aes::g_desk_list = aes::g_desk_rects;
            aes::g_desk_next = 0;
            [[fallthrough]];
        case WF_NEXTXYWH: return aes::next_from(aes::g_desk_list, aes::g_desk_next, w1, w2, w3, w4);
        default: return 0;
        }
    }
    aes::Window* win = aes::window(handle);
    if (!win) return 0;
    switch (field) {
    case WF_KIND: *w1 = win->kind; return 1;
    case WF_WORKXYWH: return put(aes::layout(*win).work);
    case WF_CURRXYWH: return put(win->curr);
    case WF_PREVXYWH: return put(win->prev);
    case WF_FULLXYWH: return put(win->full);
    case WF_VSLIDE: *w1 = win->vslide; return 1;
    case WF_HSLIDE: *w1 = win->hslide; return 1;
    case WF_VSLSIZE: *w1 = win->vslsize; return 1;
    case WF_HSLSIZE: *w1 = win->hslsize; return 1;
    case WF_FIRSTXYWH:
        aes::g_work_list[handle] = aes::region_and(win->rects, aes::layout(*win).work);
        win->next_rect = 0;
        [[fallthrough]];
    case WF_NEXTXYWH: return aes::next_from(aes::g_work_list[handle], win->next_rect, w1, w2, w3, w4);
    default: return 0;
    }
}

int16_t wind_set(int16_t handle, int16_t field, int16_t w1, int16_t w2, int16_t w3, int16_t w4) {
    aes::Window* win = aes::window(handle);
    if (!win) return handle == 0 && field == WF_NEWDESK ? 1 : 0;
    const aes::Layout l = aes::layout(*win);
    switch (field) {
    case WF_CURRXYWH: aes::set_frame(handle, {w1, w2, w3, w4}); return 1;
    case WF_WORKXYWH: {
        GRECT f;
        wind_calc(WC_BORDER, win->kind, w1, w2, w3, w4, &f.g_x, &f.g_y, &f.g_w, &f.g_h);
        aes::set_frame(handle, f);
        return 1;
    }
    case WF_FULLXYWH: win->full = {w1, w2, w3, w4}; return 1;
    case WF_TOP:
        if (win->open) aes::bring_to_top(handle);
        return 1;
    case WF_VSLIDE: win->vslide = aes::clamp_slider(w1, 0); break;
    case WF_HSLIDE: win->hslide = aes::clamp_slider(w1, 0); break;
    case WF_VSLSIZE: win->vslsize = aes::clamp_slider(w1, -1); break;
    case WF_HSLSIZE: win->hslsize = aes::clamp_slider(w1, -1); break;
    default: return 0;
    }
    // A slider changed: show it where it now stands.
    aes::redraw_part(handle, field == WF_VSLIDE || field == WF_VSLSIZE ? l.vtrack : l.htrack);
    return 1;
}

int16_t wind_set(int16_t handle, int16_t field, const char* ptr) {
    if (field == WF_TOP) return wind_set(handle, WF_TOP, 0, 0, 0, 0);
    aes::Window* win = aes::window(handle);
    if (!win) return 0;
    const aes::Layout l = aes::layout(*win);
    switch (field) {
    case WF_NAME:
        win->name = ptr;
        aes::redraw_part(handle, l.name);
        return 1;
    case WF_INFO:
        // A new line changes the inside of its bar alone: its border, shared
        // with the title bar above, stays, and so does the title.
        win->info = ptr;
        aes::redraw_part(handle, GRECT{int16_t(l.info.g_x + 1), int16_t(l.info.g_y + 1), int16_t(l.info.g_w - 2),
                                       int16_t(l.info.g_h - 2)});
        return 1;
    default: return 0;
    }
}

int16_t wind_find(int16_t mx, int16_t my) { return aes::window_at(mx, my); }
