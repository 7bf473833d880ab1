// Drawing straight into an editor window between redraws (the painted cells,
// the pen buttons, the canvas after a command). Only the window's visible
// parts are touched, so a window lying over the editor is never painted on.
#pragma once
#include <cstdint>
#include <functional>

#include "gem/gem.h"

// Calls draw(r) for every visible part r of area in window handle, with the
// program's workstation clipped to r; the pointer is hidden meanwhile.
void edit_draw_direct(int16_t handle, const GRECT& area, const std::function<void(const GRECT&)>& draw);

// The screen rectangle of object obj of the editor tree as bound now.
GRECT edit_object_rect(int16_t obj);
