// The desktop work area as the AES reports it, and the same with its x
// aligned to a word, where windows are placed.
#pragma once

#include "gem/gem.h"

extern GRECT desk_work;
extern GRECT desk_area;
