// The two colour swatches of the editor tree show an icon's colours.
#pragma once

#include "gem/gem.h"

// Swatch 14 takes the foreground colour (ib_char bits 12-15), swatch 15 the
// background colour (bits 8-11), in the low four bits of their colour words.
void edit_set_swatches(const ICONBLK& ib);
