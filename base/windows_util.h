// Small window operations the document and editor windows share.
#pragma once
#include <cstdint>

#include "gem/gem.h"

// A WM_REDRAW sent to ourselves.
void post_redraw(int16_t handle, const GRECT& r);
// Draws the redraws waiting now, so that what a popup or dialog just closed
// uncovered is drawn before an alert saves the screen under itself. Which
// window draws what is for the floor that knows every kind of window to say,
// with set_waiting_redraws_drawer; until it has, nothing is drawn.
void draw_waiting_redraws();
void set_waiting_redraws_drawer(void (*drawer)());
void wind_set_str(int16_t handle, int16_t field, const char* str);
// Tells a window its title. Drawing the bar, or the title's shown form, may
// find no memory: it is then told once more. False when that failed too,
// for the caller to tell it again later.
bool wind_set_name(int16_t handle, const char* title);
// To the full size, or back to the previous size.
void toggle_full(int16_t handle);
int16_t word_align_x(int16_t x);
