// The shell's global state, shared by every part of the program.
#pragma once
#include <cstdint>

#include "gem/gem.h"

extern int16_t ap_id;
extern int16_t vdi_handle;
extern OBJECT* menu_tree;
extern OBJECT* editor_tree;
extern GRECT desk_work;
extern GRECT desk_area;

// Event outputs of the main loop.
extern int16_t mouse_x, mouse_y, mouse_button, key_state, key_code, click_count;
extern int16_t msg_buf[8];

struct MOUSE_SHAPE {
    int16_t shape;
    const MFORM* form;
};
extern const MOUSE_SHAPE work_mouse;

// Current windows: slot indices, -1 for none.
extern int16_t cur_doc;
extern int16_t cur_edit;

// Display settings.
extern int16_t edit_colour[4];
extern int16_t edit_shade[4];
extern int16_t window_colour;
extern int16_t window_shade;

// Format codes.
enum : int16_t { FMT_NONE = 0, FMT_DESKTOP = 1, FMT_ICO = 2, FMT_RCS = 3 };

// Menu bar indices.
enum : int16_t {
    MT_DESK = 3, MT_FILE = 4, MT_EDIT = 5, MT_TRANSFORM = 6, MT_COLOURS = 7, MT_WINDOW = 8,
    MI_ABOUT = 11, MI_QUIT = 20, MI_OPEN = 21, MI_NEW = 22, MI_SAVE = 23, MI_SAVEAS = 24,
    MI_COPY = 27, MI_PASTE = 28, MI_CUT = 29, MI_PREFS = 31, MI_TILE = 54, MI_CASCADE = 55
};
// Resource trees.
enum : int16_t {
    TREE_MENU = 0, TREE_PREFS = 1, TREE_CAPTION = 3, TREE_EDITOR = 4, TREE_ABOUT = 5,
    TREE_NEW = 6, TREE_SAVEAS = 7
};
