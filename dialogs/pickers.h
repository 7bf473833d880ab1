// The colour and fill-pattern pickers: built-in popups whose cells draw
// themselves.
#pragma once
#include <cstdint>

// Return colour + 1 (1 to 16) or pattern + 1 (1 to 8); 0 or -1 when nothing
// was chosen. (x, y) is the popup's top left corner, moved inside the desktop.
// The current colour or pattern (0 and up) is framed at the opening; -1 or
// one out of range leaves the frame to the pointer.
int16_t colour_popup(int16_t vdi_handle, int16_t x, int16_t y, int16_t current = -1);
int16_t pattern_popup(int16_t vdi_handle, int16_t x, int16_t y, int16_t current = -1);
// The popups' widths in pixels, for callers that place them.
int16_t colour_popup_width();
int16_t pattern_popup_width();
// Black for the light colours 0, 3, 5 and 6, white for the others.
int16_t contrast_colour(int16_t colour);
