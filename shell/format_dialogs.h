// The New and Save-as format choice dialogs.
#pragma once
#include <cstdint>

// A kind of new collection from 1 to 5, or -1 for Cancel.
int16_t new_dialog();
// A format code from 1 to 3, or -1 for Cancel.
int16_t saveas_dialog();
