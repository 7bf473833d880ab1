#include "documents/doc_window.h"

// Selecting and dragging icons is not built yet: a press in a document does nothing.
void doc_click(int16_t) {}
