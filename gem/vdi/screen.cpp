// The screen framebuffer and the part of it that changed since the host last saw it.
#include "gem/vdi/screen.h"

#include <algorithm>
#include <cstring>

#include "gem/host/host.h"

namespace gemscreen {

namespace {
uint8_t g_pixels[W * H];
bool g_dirty = false;
int g_x1 = 0, g_y1 = 0, g_x2 = 0, g_y2 = 0;  // inclusive bounding box of the changes
}  // namespace

uint8_t* pixels() { return g_pixels; }

void mark_dirty(int x, int y, int w, int h) {
    int x1 = std::max(x, 0), y1 = std::max(y, 0);
    int x2 = std::min(x + w - 1, W - 1), y2 = std::min(y + h - 1, H - 1);
    if (w <= 0 || h <= 0 || x1 > x2 || y1 > y2) return;
    if (!g_dirty) {
        g_x1 = x1; g_y1 = y1; g_x2 = x2; g_y2 = y2;
        g_dirty = true;
        return;
    }
    g_x1 = std::min(g_x1, x1);
    g_y1 = std::min(g_y1, y1);
    g_x2 = std::max(g_x2, x2);
    g_y2 = std::max(g_y2, y2);
}

void flush() {
    if (!g_dirty) return;
    g_dirty = false;
    if (gemhost::installed())
        gemhost::current().present(g_pixels, g_x1, g_y1, g_x2 - g_x1 + 1, g_y2 - g_y1 + 1);
}

void reset() {
    std::memset(g_pixels, 0, sizeof g_pixels);  // colour 0 is white
    mark_dirty(0, 0, W, H);
}

}  // namespace gemscreen
