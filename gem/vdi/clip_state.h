// A workstation's clip as a value, so that the AES can draw or copy without
// the caller's clip (on the screen workstation itself) and put it back afterwards.
#pragma once
#include <cstdint>

namespace vdi {

// A clip rectangle in inclusive screen corners.
struct Clip {
    bool on = false;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The physical workstation: the screen, open whenever the AES is.
constexpr int16_t PHYS_HANDLE = 1;

// Clip state of an open workstation; get_clip of another handle gives no clip.
Clip get_clip(int16_t handle);
void set_clip(int16_t handle, const Clip& clip);

}  // namespace vdi
