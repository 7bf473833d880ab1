// Stand-in until the sample-icon collections exist: no document is created.
#include "docs/doc_new.h"

int16_t doc_new(int16_t) { return -1; }
