// Rectangle arithmetic on GRECTs.
#pragma once
#include <cstdint>

#include "gem/gem.h"

bool point_in_rect(int16_t x, int16_t y, const GRECT& r);
void grect_to_pxy(const GRECT& r, int16_t pxy[4]);
bool rect_equal(const GRECT& a, const GRECT& b);
// b becomes its intersection with a; false when they do not overlap.
bool rc_intersect(const GRECT& a, GRECT& b);
// Moves r inside bound (it sticks out left and up when larger).
void rect_constrain(const GRECT& bound, GRECT& r);
// The rectangle of a window message's words 4 to 7 (handed on as `param`),
// and the rectangle a handler settled on, left in those words for the caller.
GRECT msg_rect(const void* param);
void set_msg_rect(const void* param, const GRECT& r);
