// File > New: a new collection of sample icons in a window of its own.
#pragma once
#include <cstdint>

// Creates, opens and fills a new document of the given kind (1 to 5); 0, or -1.
int16_t doc_new(int16_t kind);
