// The screen framebuffer and the parts of it that changed since the host last saw them.
#include "gem/vdi/screen.h"

#include <algorithm>
#include <cstring>

#include "gem/host/host.h"

namespace gemscreen {

namespace {
uint8_t g_pixels[W * H];

// The changed parts, as a few rectangles rather than one box around them
// all: the four edges of a dragged outline are four thin strips, not the
// whole area inside. Two rectangles become their bounding box when that adds
// little: a host pays for each part it is handed as well as for its pixels.
constexpr int kMaxParts = 16;
constexpr long kMergeSlack = 4096;  // pixels a merge may add

struct Part {
    int x1, y1, x2, y2;  // inclusive corners
    long area() const { return long(x2 - x1 + 1) * long(y2 - y1 + 1); }
};
Part g_parts[kMaxParts];
int g_count = 0;

Part joined(const Part& a, const Part& b) {
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

void remove_part(int i) {
    g_parts[i] = g_parts[g_count - 1];
    --g_count;
}

// Two rows of one pixel (a dragged outline's old and new top edge, a row or
// two apart) stay apart when more than a quarter of their join would be
// pixels that did not change: at the window's scale every screen row is
// several surface rows, and a row between them is written that often for
// nothing. Rows next to each other over much the same span (a fill's) still
// join, and so do columns: their join costs no more cache lines than they
// do apart.
bool keep_rows_apart(const Part& a, const Part& b, const Part& j) {
    return a.y1 == a.y2 && b.y1 == b.y2 && 4 * (j.area() - a.area() - b.area()) > j.area();
}

bool inside(const Part& p, const Part& q) { return p.x1 >= q.x1 && p.y1 >= q.y1 && p.x2 <= q.x2 && p.y2 <= q.y2; }

void add_part(Part p) {
    // Within a part already marked (the cells of a canvas, the glyphs of a
    // line): nothing changes, and nothing needs looking at.
    for (int i = 0; i < g_count; ++i)
        if (inside(p, g_parts[i])) return;
    // A part that joins another cheaply is taken out and the join goes in
    // instead, which may join yet another.
    for (int i = 0; i < g_count;) {
        const Part j = joined(p, g_parts[i]);
        if (j.area() <= p.area() + g_parts[i].area() + kMergeSlack && !keep_rows_apart(p, g_parts[i], j)) {
            p = j;
            remove_part(i);
            i = 0;
        } else {
            ++i;
        }
    }
    if (g_count == kMaxParts) {
        // Full: the part whose join grows least takes the new one.
        int best = 0;
        long growth = 0;
        for (int i = 0; i < g_count; ++i) {
            const long g = joined(p, g_parts[i]).area() - g_parts[i].area();
            if (i == 0 || g < growth) {
                best = i;
                growth = g;
            }
        }
        p = joined(p, g_parts[best]);
        remove_part(best);
        add_part(p);
        return;
    }
    g_parts[g_count++] = p;
}
}  // namespace

uint8_t* pixels() { return g_pixels; }

void mark_dirty(int x, int y, int w, int h) {
    const int x1 = std::max(x, 0), y1 = std::max(y, 0);
    const int x2 = std::min(x + w - 1, W - 1), y2 = std::min(y + h - 1, H - 1);
    if (w <= 0 || h <= 0 || x1 > x2 || y1 > y2) return;
    add_part({x1, y1, x2, y2});
}

void flush() {
    if (g_count == 0) return;
    gemhost::ScreenRect rects[kMaxParts];
    for (int i = 0; i < g_count; ++i)
        rects[i] = {g_parts[i].x1, g_parts[i].y1, g_parts[i].x2 - g_parts[i].x1 + 1, g_parts[i].y2 - g_parts[i].y1 + 1};
    const int count = g_count;
    g_count = 0;
    if (gemhost::installed()) gemhost::current().present_changes(g_pixels, rects, count);
}

void reset() {
    std::memset(g_pixels, 0, sizeof g_pixels);  // colour 0 is white
    mark_dirty(0, 0, W, H);
}

}  // namespace gemscreen
