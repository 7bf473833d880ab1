// Stand-in until the format writers exist: nothing is written, the save fails.
#include "formats/icon_file.h"

int16_t save_icon_file(int16_t, FILE*, int16_t, const char*) { return -1; }
