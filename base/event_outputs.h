// What the main loop's last event reported, for the handlers it calls.
#pragma once
#include <cstdint>

#include "gem/gem.h"

extern int16_t mouse_x, mouse_y, mouse_button, key_state, key_code, click_count;
extern int16_t msg_buf[8];
// 1 when this button event belongs to the same press as the loop's previous
// event (the button stayed down in between), 0 for a fresh press: a held
// button is reported again at every event, and a stroke ends at the release.
// (A handler that waits for input itself may see the button go up and down
// meanwhile.)
extern int16_t button_still_down;

// The pointer shape the program works with, put back after every busy or drag shape.
struct MOUSE_SHAPE {
    int16_t shape;
    const MFORM* form;
};
extern const MOUSE_SHAPE work_mouse;
