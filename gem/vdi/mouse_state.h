// The pointer's position and buttons, which the VDI keeps and reports
// (vq_mouse). The AES's event code writes them as input comes from the host.
#pragma once
#include <cstdint>

namespace vdi {

struct MouseState {
    int16_t x = 320, y = 240;  // screen pixels; the centre until the pointer first moves
    int16_t buttons = 0;       // bit 0 left, bit 1 right
};

const MouseState& mouse();
void set_mouse_position(int16_t x, int16_t y);
void set_mouse_buttons(int16_t buttons);

}  // namespace vdi
