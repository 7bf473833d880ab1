// The mouse wheel. GEM has no wheel of its own; a turn is answered as the
// arrows of a window's frame are: the window under the pointer, topped or
// not, is sent WM_ARROWED, a line up or down for each notch. A dialog of the
// AES that scrolls by the wheel (the file selector) takes the notches itself.
#include <algorithm>
#include <cstdlib>

#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/wm_core.h"
#include "gem/records.h"

namespace aes {
namespace {

int g_takers = 0;
int16_t g_notches = 0;
// A fast spin is a few lines a message, not a flood of messages.
constexpr int16_t MOST_LINES = 8;

}  // namespace

WheelTaker::WheelTaker() {
    ++g_takers;
    g_notches = 0;
}

WheelTaker::~WheelTaker() {
    --g_takers;
    g_notches = 0;
}

bool wheel_taken(int16_t notches) {
    if (g_takers == 0) return false;
    g_notches = int16_t(g_notches + notches);
    return true;
}

int16_t take_wheel() {
    const int16_t n = g_notches;
    g_notches = 0;
    return n;
}

void wm_wheel(int16_t x, int16_t y, int16_t notches) {
    const int16_t handle = window_at(x, y);
    const Window* w = window(handle);
    if (w == nullptr || notches == 0 || !(w->kind & (UPARROW | DNARROW | VSLIDE))) return;
    const int16_t lines = int16_t(std::min<int>(std::abs(notches), MOST_LINES));
    for (int16_t i = 0; i < lines; ++i) {
        const int16_t msg[8] = {WM_ARROWED, app_id(), 0, handle, notches > 0 ? WA_DNLINE : WA_UPLINE, 0, 0, 0};
        post_message(msg);
    }
}

}  // namespace aes
