// Definitions of the shell's global state.
#include "shell/globals.h"

int16_t ap_id = -1;
int16_t vdi_handle = 0;
OBJECT* menu_tree = nullptr;
OBJECT* editor_tree = nullptr;
GRECT desk_work = {0, 0, 0, 0};
GRECT desk_area = {0, 0, 0, 0};

int16_t mouse_x = 0, mouse_y = 0, mouse_button = 0, key_state = 0, key_code = 0, click_count = 0;
int16_t msg_buf[8] = {0, 0, 0, 0, 0, 0, 0, 0};

// The working pointer: a thin cross, never changed.
const MOUSE_SHAPE work_mouse = {THIN_CROSS, nullptr};

int16_t cur_doc = -1;
int16_t cur_edit = -1;

// Display settings, at their defaults until the configuration is read.
int16_t edit_colour[4] = {12, 0, 5, 13};
int16_t edit_shade[4] = {7, 7, 2, 5};
int16_t window_colour = 6;
int16_t window_shade = 4;
