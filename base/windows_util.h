// Small window operations the document and editor windows share.
#pragma once
#include <cstdint>

#include "gem/gem.h"

// A WM_REDRAW sent to ourselves.
void post_redraw(int16_t handle, const GRECT& r);
void wind_set_str(int16_t handle, int16_t field, const char* str);
// To the full size, or back to the previous size.
void toggle_full(int16_t handle);
int16_t word_align_x(int16_t x);
