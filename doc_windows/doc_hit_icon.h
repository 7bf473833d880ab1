// The cells of a document's grid on screen: which icon a point hits, and
// where an icon's cell lies.
#pragma once
#include <cstdint>

#include "gem/gem.h"

// The icon whose cell holds the screen point (x, y), the whole cell counting
// and not only the picture; -1 for the margins, right of the last column and
// past the last icon.
int16_t doc_hit_icon(int16_t doc, int16_t x, int16_t y);
// Icon k's cell on screen with the present scroll offset, its top raised to
// the work area's when it lies above.
GRECT doc_icon_cell(int16_t doc, int16_t k);
// The selected icon (a document has at most one), or -1.
int16_t doc_selected_icon(int16_t doc);
// Clears the selection of every icon but `keep`, redrawing their cells.
void doc_deselect_others(int16_t doc, int16_t keep);
