// Where each part of a window frame lies, and wind_calc.
#include <algorithm>

#include "gem/aes/aes_internal.h"
#include "gem/aes/wm_core.h"
#include "gem/records.h"

namespace aes {
namespace {

constexpr int16_t TITLE_BITS = NAME | CLOSER | FULLER;
// SIZER is in both bar masks because its box fills the corner where the bars meet: a window with a
// sizer and no arrows or sliders still gives up both strips.
constexpr int16_t VBAR_BITS = UPARROW | DNARROW | VSLIDE | SIZER;
constexpr int16_t HBAR_BITS = LFARROW | RTARROW | HSLIDE | SIZER;

struct Margins {
    int16_t left, top, right, bottom;
};

// Parts share their 1-pixel borders, so each adds one box less a pixel.
Margins margins(int16_t kind) {
    // The bare frame is one pixel on each side. A title and an info line together make the top 1 +
    // 2 * (HBOX - 1), as each box overlaps the one before by its border row.
    Margins m{1, 1, 1, 1};
    if (kind & TITLE_BITS) m.top += HBOX - 1;
    if (kind & INFO) m.top += HBOX - 1;
    if (kind & VBAR_BITS) m.right += WBOX - 1;
    if (kind & HBAR_BITS) m.bottom += HBOX - 1;
    return m;
}

// Corners 10 and 19 give a width of 10. Crossed corners, as when the arrows leave no room for a
// track, give an empty rectangle instead of a negative size.
GRECT span(int16_t x0, int16_t y0, int x1, int y1) {  // inclusive corners
    if (x1 < x0 || y1 < y0) return {x0, y0, 0, 0};
    return {x0, y0, int16_t(x1 - x0 + 1), int16_t(y1 - y0 + 1)};
}

constexpr GRECT NOWHERE{0, 0, 0, 0};

}  // namespace

// size is in thousandths of the track: 250 on a track of 200 gives 50. A negative size asks for
// the minimum. The track is the last limit, so one shorter than the minimum is simply filled.
int16_t elevator_length(int16_t track, int16_t size, int16_t minimum) {
    int len = size < 0 ? minimum : int(size) * track / 1000;
    len = std::max<int>(len, minimum);
    return int16_t(std::min<int>(len, track));
}

// Rounds to the nearest pixel: track 200 and length 50 leave room for 150, so position 333 gives
// 50. pos is not clamped here; outside 0 to 1000 the elevator would leave its track.
int16_t elevator_offset(int16_t track, int16_t length, int16_t pos) {
    const int room = track - length;
    if (room <= 0) return 0;
    return int16_t((room * int(pos) + 500) / 1000);
}

// The reverse of elevator_offset: offset 50 in a room of 150 gives 333. Positions 333 and 334 both
// lie at that pixel, so going there and back can change a position slightly.
int16_t elevator_position(int16_t track, int16_t length, int16_t offset) {
    const int room = track - length;
    if (room <= 0) return 0;
    const int off = std::clamp<int>(offset, 0, room);
    return int16_t((off * 1000 + room / 2) / room);
}

// Drawing, hit testing and the sliders all work from this one result, so they agree on where a
// part is. Parts the window's kind lacks stay empty.
Layout layout(const Window& w) {
    Layout l{};
    const GRECT f = w.curr;
    const int16_t k = w.kind;
    const int x1 = f.g_x + f.g_w - 1, y1 = f.g_y + f.g_h - 1;
    l.frame = f;
    const Margins m = margins(k);
    l.work = {int16_t(f.g_x + m.left), int16_t(f.g_y + m.top), int16_t(f.g_w - m.left - m.right),
              int16_t(f.g_h - m.top - m.bottom)};
    l.has_title = (k & TITLE_BITS) != 0;
    l.has_info = (k & INFO) != 0;
    l.has_vbar = (k & VBAR_BITS) != 0;
    l.has_hbar = (k & HBAR_BITS) != 0;
    l.title = l.closer = l.fuller = l.name = l.info = NOWHERE;
    l.vbar = l.up = l.down = l.vtrack = l.velev = NOWHERE;
    l.hbar = l.left = l.right = l.htrack = l.helev = l.sizer = NOWHERE;

    if (l.has_title) {
        l.title = {f.g_x, f.g_y, f.g_w, HBOX};
        int nx0 = f.g_x, nx1 = x1;
        if (k & CLOSER) {
            l.closer = {f.g_x, f.g_y, WBOX, HBOX};
            // The name starts on the closer's last column, not after it, so the two share one
            // border line.
            nx0 = f.g_x + WBOX - 1;
        }
        if (k & FULLER) {
            l.fuller = {int16_t(x1 - WBOX + 1), f.g_y, WBOX, HBOX};
            nx1 = x1 - WBOX + 1;
        }
        l.name = span(int16_t(nx0), f.g_y, nx1, f.g_y + HBOX - 1);
    }
    if (l.has_info) l.info = {f.g_x, int16_t(f.g_y + (l.has_title ? HBOX - 1 : 0)), f.g_w, HBOX};

    // The bars start on the last row of the top margin, which is the border they share with the
    // title or info line, or the frame's own top row when there is neither.
    const int16_t bars_top = int16_t(f.g_y + m.top - 1);
    const int16_t vx = int16_t(x1 - WBOX + 1), hy = int16_t(y1 - HBOX + 1);
    if (l.has_vbar) {
        // With both bars present, the vertical one ends on the first row of the bottom bar and
        // leaves the corner to the sizer.
        const int bottom = l.has_hbar ? hy : y1;
        l.vbar = span(vx, bars_top, x1, bottom);
        int t0 = bars_top, t1 = bottom;
        if (k & UPARROW) {
            l.up = {vx, bars_top, WBOX, HBOX};
            t0 = bars_top + HBOX - 1;
        }
        if (k & DNARROW) {
            l.down = {vx, int16_t(bottom - HBOX + 1), WBOX, HBOX};
            t1 = bottom - HBOX + 1;
        }
        if (k & VSLIDE) {
            // The track runs between the arrows' inner borders, or to the end of the bar where an
            // arrow is missing.
            l.vtrack = span(vx, int16_t(t0), x1, t1);
            const int16_t len = elevator_length(l.vtrack.g_h, w.vslsize, HBOX);
            l.velev = {vx, int16_t(l.vtrack.g_y + elevator_offset(l.vtrack.g_h, len, w.vslide)), WBOX, len};
        }
    }
    if (l.has_hbar) {
        const int right = l.has_vbar ? vx : x1;
        l.hbar = span(f.g_x, hy, right, y1);
        int t0 = f.g_x, t1 = right;
        if (k & LFARROW) {
            l.left = {f.g_x, hy, WBOX, HBOX};
            t0 = f.g_x + WBOX - 1;
        }
        if (k & RTARROW) {
            l.right = {int16_t(right - WBOX + 1), hy, WBOX, HBOX};
            t1 = right - WBOX + 1;
        }
        if (k & HSLIDE) {
            l.htrack = span(int16_t(t0), hy, t1, y1);
            const int16_t len = elevator_length(l.htrack.g_w, w.hslsize, WBOX);
            l.helev = {int16_t(l.htrack.g_x + elevator_offset(l.htrack.g_w, len, w.hslide)), hy, len, HBOX};
        }
    }
    if (k & SIZER) l.sizer = {vx, hy, WBOX, HBOX};
    return l;
}

// Neighbours overlap by a border pixel, so the order of the tests decides who gets it: the closer
// wins over the name. An elevator must be tested before its track, which contains it.
Part part_at(const Layout& l, bool top, int16_t x, int16_t y) {
    if (!rect_contains(l.frame, x, y)) return Part::None;
    if (rect_contains(l.work, x, y)) return Part::Work;
    // Only the top window shows (and so offers) its controls.
    if (top) {
        if (rect_contains(l.closer, x, y)) return Part::Closer;
        if (rect_contains(l.fuller, x, y)) return Part::Fuller;
    }
    if (rect_contains(l.name, x, y)) return Part::Title;
    if (rect_contains(l.info, x, y)) return Part::Info;
    if (!top) return Part::Border;
    if (rect_contains(l.sizer, x, y)) return Part::Sizer;
    if (rect_contains(l.up, x, y)) return Part::Up;
    if (rect_contains(l.down, x, y)) return Part::Down;
    if (rect_contains(l.velev, x, y)) return Part::VElevator;
    if (rect_contains(l.vtrack, x, y)) return Part::VTrack;
    if (rect_contains(l.left, x, y)) return Part::Left;
    if (rect_contains(l.right, x, y)) return Part::Right;
    if (rect_contains(l.helev, x, y)) return Part::HElevator;
    if (rect_contains(l.htrack, x, y)) return Part::HTrack;
    return Part::Border;
}

}  // namespace aes

int16_t wind_calc(int16_t type, int16_t kind, int16_t x, int16_t y, int16_t w, int16_t h, int16_t* ox, int16_t* oy,
                  int16_t* ow, int16_t* oh) {
    const aes::Margins m = aes::margins(kind);
    // WC_WORK goes from the outer rectangle to the work area, WC_BORDER back. With kind 0 all
    // margins are 1: 10, 10, 100, 50 becomes 11, 11, 98, 48, and the other way restores it.
    // Another type returns 0 and leaves the outputs alone.
    const int sign = type == WC_WORK ? 1 : type == WC_BORDER ? -1 : 0;
    if (sign == 0) return 0;
    if (ox) *ox = int16_t(x + sign * m.left);
    if (oy) *oy = int16_t(y + sign * m.top);
    if (ow) *ow = int16_t(w - sign * (m.left + m.right));
    if (oh) *oh = int16_t(h - sign * (m.top + m.bottom));
    return 1;
}
