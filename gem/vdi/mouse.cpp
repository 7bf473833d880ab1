// The pointer's position and buttons, as the AES last saw them.
#include "gem/aes/aes_internal.h"
#include "gem/vdi.h"
#include "gem/vdi/vdi_internal.h"

void vq_mouse(int16_t handle, int16_t* status, int16_t* x, int16_t* y) {
    int16_t px = 0, py = 0, buttons = 0, kstate = 0;
    if (vdi::ws(handle) != nullptr) aes::mouse_state(&px, &py, &buttons, &kstate);
    if (status) *status = buttons;
    if (x) *x = px;
    if (y) *y = py;
}
