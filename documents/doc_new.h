// New collections filled with sample icons.
#pragma once
#include <cstdint>

// The kinds of new collection, numbered from 1.
constexpr int16_t DOC_NEW_KINDS = 5;

// Adds the sample icons of the kind (1 to 5) to a freshly made, empty
// document and sets its format; 0, or -1 when an icon was refused. (File >
// New, which also opens the window, is doc_new.)
int16_t doc_fill_new(int16_t doc, int16_t kind);
