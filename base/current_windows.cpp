#include "base/current_windows.h"

int16_t cur_doc = -1;
int16_t cur_edit = -1;
