// New collections filled with sample icons.
#pragma once
#include <cstdint>

// Creates, opens and fills a new document of the given kind (1 to 5); 0, or -1.
int16_t doc_new(int16_t kind);
// Adds the sample icons of the kind to a freshly opened, empty document, sets
// its format and lays it out; 0, or -1 when an icon was refused.
int16_t doc_fill_new(int16_t doc, int16_t kind);
