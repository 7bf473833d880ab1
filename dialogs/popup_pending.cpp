// Stand-in until the popups and pickers exist: every popup is cancelled.
#include "dialogs/pickers.h"
#include "dialogs/popup.h"

int16_t popup_run(int16_t, int16_t, OBJECT*) { return -1; }
int16_t popup_menu(int16_t, int16_t, int16_t, const char* const[]) { return -1; }
int16_t colour_popup(int16_t, int16_t, int16_t) { return -1; }
int16_t pattern_popup(int16_t, int16_t, int16_t) { return -1; }
int16_t colour_popup_width() { return 0; }
int16_t pattern_popup_width() { return 0; }
int16_t contrast_colour(int16_t c) { return (c == 0 || c == 3 || c == 5 || c == 6) ? 1 : 0; }
