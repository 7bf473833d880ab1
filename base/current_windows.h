// The current document window and the current editor window, as slot indices,
// -1 for none; at most one of them is current at a time.
#pragma once
#include <cstdint>

extern int16_t cur_doc;
extern int16_t cur_edit;
