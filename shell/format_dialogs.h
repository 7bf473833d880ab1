// The New and Save-as format choice dialogs.
#pragma once
#include <cstdint>

#include "documents/doc_new.h"

// A kind of new collection (NEW_KIND_...), or -1 for Cancel; for blank
// icons, how many and their size in *blank.
int16_t new_dialog(BlankSet* blank = nullptr);
// A format code from 1 to 3, or -1 for Cancel. The dialog opens with the
// format given (1 to 3) chosen; with any other, as the user left it.
int16_t saveas_dialog(int16_t format);
