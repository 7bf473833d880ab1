#include "base/event_outputs.h"

int16_t mouse_x = 0, mouse_y = 0, mouse_button = 0, key_state = 0, key_code = 0, click_count = 0;
int16_t msg_buf[8] = {0, 0, 0, 0, 0, 0, 0, 0};
int16_t button_still_down = 0;

// The working pointer: a thin cross, never changed.
const MOUSE_SHAPE work_mouse = {THIN_CROSS, nullptr};
