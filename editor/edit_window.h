// The table of editor windows: each editor holds a private copy of one icon
// and writes it back into its document only when its window is closed or
// its document is saved (edit_store.h).
#pragma once
#include <cstdint>

#include "gem/gem.h"

struct DOCWIN;

constexpr int MAX_EDITS = 8;
constexpr int EDIT_TITLE_LEN = 80;    // "[ NAME ] Icon N", cut to 79 characters
constexpr int EDIT_CAPTION_LEN = 30;  // at most 29 characters and a terminator
constexpr int EDIT_INFO_LEN = 64;

struct EDITWIN {
    int16_t in_use;     // 0 free, 1 holds an editor
    int16_t handle;     // GEM window, -1 none
    GRECT work;         // the window's work area, re-read by the layout
    DOCWIN* src_doc;    // where the icon came from
    int16_t src_index;  // and its index there
    GRECT icon_rect;    // the icon's cell on screen when opened: grow and shrink boxes
    char title[EDIT_TITLE_LEN];
    char caption[EDIT_CAPTION_LEN];
    OBSPEC pen_spec[4];   // ob_spec of pen buttons 4-7 for this editor
    ICONBLK icon_blk;     // ib_pmask/ib_pdata -> mask_dev/data_dev, ib_ptext -> caption
    TEDINFO caption_ted;  // copy of editor_tree object 8's, te_ptext -> caption
    // One block of four planes of (ib_wicon / 8) * ib_hicon bytes each, in this
    // order; mask_dev is the block's start and the one pointer freed.
    uint8_t* mask_dev;
    uint8_t* data_dev;
    uint8_t* mask_std;  // standard form: the planes that are edited
    uint8_t* data_std;
    int16_t pen;               // 0-3; kept by the slot when it is reused
    int16_t pen2;              // the right button's pen, 0-3
    int16_t tool;              // EditTool (edit_shapes.h): what a press on the canvas does
    int16_t zoom;              // cell size in pixels, 1-16; 0 fits the icon to the window
    int16_t col0, row0;        // the first column and row the canvas shows
    int16_t cur_x, cur_y;      // the keyboard's cell cursor
    int16_t cursor_on;         // 1 once a key moved the cursor: it is drawn from then on
    char info[EDIT_INFO_LEN];  // the info line, kept by the window by address
};

extern EDITWIN edit_win[MAX_EDITS];

// Window message handlers (slot, parameter or nullptr).
void edit_redraw(int16_t ed, const void* param);
void edit_topped(int16_t ed, const void* param);
void edit_closed(int16_t ed, const void* param);
void edit_fulled(int16_t ed, const void* param);
void edit_sized(int16_t ed, const void* param);
void edit_moved(int16_t ed, const void* param);
void edit_untopped(int16_t ed, const void* param);
void edit_arrowed(int16_t ed, const void* param);
void edit_hslid(int16_t ed, const void* param);
void edit_vslid(int16_t ed, const void* param);

void edit_click(int16_t ed);
// The pointer moved to (x, y) with no button down: the info line shows the
// cell of editor ed's canvas under it.
void edit_pointer(int16_t ed, int16_t x, int16_t y);
void edit_command(int16_t ed, int16_t item);
// A key pressed while editor `ed` is current, with the shift state: true
// when the editor used it, false when it is left to the menu shortcuts.
bool edit_key(int16_t ed, uint16_t key, uint16_t shift);
