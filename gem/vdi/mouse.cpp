// The pointer's position and buttons, as the last input from the host left them.
#include "gem/vdi/mouse_state.h"

#include "gem/vdi.h"
#include "gem/vdi/vdi_internal.h"

namespace vdi {
namespace {
MouseState g_mouse;
}  // namespace

const MouseState& mouse() { return g_mouse; }

void set_mouse_position(int16_t x, int16_t y) {
    g_mouse.x = x;
    g_mouse.y = y;
}

void set_mouse_buttons(int16_t buttons) { g_mouse.buttons = buttons; }

}  // namespace vdi

void vq_mouse(int16_t handle, int16_t* status, int16_t* x, int16_t* y) {
    // A handle that is not open learns nothing of the pointer.
    const vdi::MouseState m = vdi::ws(handle) != nullptr ? vdi::mouse() : vdi::MouseState{0, 0, 0};
    if (status) *status = m.buttons;
    if (x) *x = m.x;
    if (y) *y = m.y;
}
