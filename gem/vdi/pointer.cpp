// Hiding and showing the pointer, counted.
#include "gem/host/host.h"
#include "gem/vdi.h"
#include "gem/vdi/vdi_internal.h"

namespace {
void tell_host(bool visible) {
    if (gemhost::installed()) gemhost::current().show_pointer(visible);
}
}  // namespace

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
