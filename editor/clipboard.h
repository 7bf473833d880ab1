// The program's one clipboard, shared by all editors and held only in memory:
// a data plane and a mask plane in standard form.
#pragma once
#include <cstdint>

void clip_copy(int16_t w, int16_t h, const uint8_t* data, const uint8_t* mask);
void clip_paste(int16_t w, int16_t h, uint8_t* data, uint8_t* mask);
// Empties the clipboard (at shutdown, and between tests).
void clip_clear();
