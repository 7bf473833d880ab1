// Arithmetic on GEM rectangles.
#include "base/rects.h"
#include <algorithm>

bool point_in_rect(int16_t x, int16_t y, const GRECT& r) {
    return r.g_x <= x && x < r.g_x + r.g_w && r.g_y <= y && y < r.g_y + r.g_h;
}

void grect_to_pxy(const GRECT& r, int16_t pxy[4]) {
    pxy[0] = r.g_x;
    pxy[1] = r.g_y;
    pxy[2] = int16_t(r.g_x + r.g_w - 1);
    pxy[3] = int16_t(r.g_y + r.g_h - 1);
}

bool rect_equal(const GRECT& a, const GRECT& b) {
    return a.g_x == b.g_x && a.g_y == b.g_y && a.g_w == b.g_w && a.g_h == b.g_h;
}

bool rc_intersect(const GRECT& a, GRECT& b) {
    const int left = std::max(a.g_x, b.g_x);
    const int top = std::max(a.g_y, b.g_y);
    const int right = std::min(a.g_x + a.g_w, b.g_x + b.g_w);
    const int bottom = std::min(a.g_y + a.g_h, b.g_y + b.g_h);
    b = GRECT{int16_t(left), int16_t(top), int16_t(right - left), int16_t(bottom - top)};
    return right > left && bottom > top;
}

// Moves r inside bound without resizing it; when r is larger, the right and bottom rules win.
void rect_constrain(const GRECT& bound, GRECT& r) {
    if (r.g_x < bound.g_x) r.g_x = bound.g_x;
    if (r.g_y < bound.g_y) r.g_y = bound.g_y;
    if (r.g_x + r.g_w > bound.g_x + bound.g_w) r.g_x = int16_t(bound.g_x + bound.g_w - r.g_w);
    if (r.g_y + r.g_h > bound.g_y + bound.g_h) r.g_y = int16_t(bound.g_y + bound.g_h - r.g_h);
}

GRECT msg_rect(const void* param) {
    const int16_t* m = static_cast<const int16_t*>(param);
    return GRECT{m[0], m[1], m[2], m[3]};
}

void set_msg_rect(const void* param, const GRECT& r) {
    // The handlers get the caller's own message words, which they update in place.
    int16_t* m = const_cast<int16_t*>(static_cast<const int16_t*>(param));
    m[0] = r.g_x;
    m[1] = r.g_y;
    m[2] = r.g_w;
    m[3] = r.g_h;
}
