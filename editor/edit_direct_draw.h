// Drawing straight into an editor window between redraws (the painted cells,
// the pen buttons, the canvas after a command). Only the window's visible
// parts are touched, so a window lying over the editor is never painted on.
#pragma once
#include <cstdint>
#include <type_traits>

#include "gem/gem.h"

// What draws one visible part, with the caller's own data.
using EditDrawPart = void (*)(const GRECT& r, void* context);

// Calls draw(r, context) for every visible part r of area in window handle,
// with the program's workstation clipped to r; the pointer is hidden
// meanwhile. When the window system runs out of memory on the way, the window
// is sent a redraw of area instead, so what changed is shown all the same.
void edit_draw_parts(int16_t handle, const GRECT& area, EditDrawPart draw, void* context);

// The same with any callable draw(r), called in place: wrapping it needs no memory.
template <typename Draw>
void edit_draw_direct(int16_t handle, const GRECT& area, Draw&& draw) {
    using D = std::remove_reference_t<Draw>;
    edit_draw_parts(
        handle, area, [](const GRECT& r, void* context) { (*static_cast<D*>(context))(r); },
        const_cast<std::remove_const_t<D>*>(&draw));
}

// The screen rectangle of object obj of the editor tree as bound now.
GRECT edit_object_rect(int16_t obj);
