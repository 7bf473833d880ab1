// The pointer: its state, and hiding and showing it.
#include "gem/aes/aes_internal.h"
#include "gem/host/host.h"
#include "gem/vdi.h"
#include "gem/vdi/vdi_internal.h"

namespace {
void tell_host(bool visible) {
    if (gemhost::installed()) gemhost::current().show_pointer(visible);
}
}  // namespace

void vq_mouse(int16_t handle, int16_t* status, int16_t* x, int16_t* y) {
    int16_t px = 0, py = 0, buttons = 0, kstate = 0;
    if (vdi::ws(handle) != nullptr) aes::mouse_state(&px, &py, &buttons, &kstate);
    if (status) *status = buttons;
    if (x) *x = px;
    if (y) *y = py;
}

void v_hide_c(int16_t handle) {
    if (vdi::ws(handle) == nullptr) return;
    if (vdi::pointer_hides()++ == 0) tell_host(false);
}

// reset 0: undoes one hide; otherwise shows the pointer whatever the count.
void v_show_c(int16_t handle, int16_t reset) {
    if (vdi::ws(handle) == nullptr) return;
    if (reset != 0) vdi::pointer_hides() = 1;
    if (vdi::pointer_hides() == 0) return;
    if (--vdi::pointer_hides() == 0) tell_host(true);
}
