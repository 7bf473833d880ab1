// File > New: a new collection of sample or blank icons, or none, in a window of its own.
#pragma once
#include <cstdint>

#include "documents/doc_new.h"

// Creates, opens and fills a new document of the given kind (1 to
// DOC_NEW_KINDS; blank icons as `blank` says); 0, or -1.
int16_t doc_new(int16_t kind, const BlankSet& blank = BlankSet{});
