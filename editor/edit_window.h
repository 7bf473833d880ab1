// The table of editor windows.
#pragma once
#include <cstdint>

#include "gem/gem.h"

constexpr int MAX_EDITS = 8;

struct EDITWIN {
    int16_t in_use;
    int16_t handle;
    GRECT work;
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

void edit_click(int16_t ed);
void edit_command(int16_t ed, int16_t item);
