// The New and Save-as format choice dialogs.
#pragma once
#include <cstdint>

// A kind of new collection from 1 to 5, or -1 for Cancel.
int16_t new_dialog();
// A format code from 1 to 3, or -1 for Cancel. The dialog opens with the
// format given (1 to 3) chosen; with any other, as the user left it.
int16_t saveas_dialog(int16_t format);
