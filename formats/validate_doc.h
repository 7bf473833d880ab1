// The check of a freshly loaded document's store: returns only when every
// icon points into the document's own buffers; otherwise the program stops.
#pragma once
#include <cstdint>

void validate_doc(int16_t doc, const char* label);
