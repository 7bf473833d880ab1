/*
 * Holds the current window slots and passes picking on to an installed callback.
 */
#include "base/current_windows.h"

int16_t cur_doc = -1;
int16_t cur_edit = -1;

namespace {
void (*picker)() = nullptr;
}  // namespace

void pick_current() {
    if (picker != nullptr) picker();
}

void set_current_picker(void (*pick)()) { picker = pick; }
