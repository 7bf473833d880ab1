#include "gem/host/host.h"

#include <algorithm>

namespace gemhost {
namespace {
Host* g_host = nullptr;
}

void Host::present_changes(const uint8_t* pixels, const ScreenRect* rects, int count) {
    if (count <= 0) return;
    int x1 = rects[0].x, y1 = rects[0].y, x2 = x1 + rects[0].w, y2 = y1 + rects[0].h;
    for (int i = 1; i < count; ++i) {
        x1 = std::min(x1, rects[i].x);
        y1 = std::min(y1, rects[i].y);
        x2 = std::max(x2, rects[i].x + rects[i].w);
        y2 = std::max(y2, rects[i].y + rects[i].h);
    }
    present(pixels, x1, y1, x2 - x1, y2 - y1);
}

void install(Host* host) { g_host = host; }
bool installed() { return g_host != nullptr; }
Host& current() { return *g_host; }

}  // namespace gemhost
