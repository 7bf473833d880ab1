// Looking up editor slots, and what every editor window shares: its window
// parts and the smallest work area the panel allows.
#pragma once
#include <cstdint>

#include "gem/gem.h"

struct EDITWIN;

// Name, closer, fuller, mover, sizer, the info line (the pointer's cell, the
// icon's size) and sliders and arrows both ways, for icons larger than the
// canvas shows.
constexpr int16_t EDIT_WINDOW_KIND =
    NAME | CLOSER | FULLER | MOVER | SIZER | INFO | UPARROW | DNARROW | VSLIDE | LFARROW | RTARROW | HSLIDE;

// The editor in slot `slot`, or null when the index is out of range or the slot is free.
EDITWIN* edit_slot(int16_t slot);
// The slot of an editor record of the table, or -1 for any other pointer.
int16_t edit_slot_of(const EDITWIN* ed);

// The panel of the editor tree must fit beside a canvas at least as wide as
// the panel is high, so that icons up to that size get cells of a pixel or more.
int16_t edit_min_work_w();
int16_t edit_min_work_h();

// At quit: every editor's window closed and its slot released, without
// storing anything back.
void edit_discard_all();
