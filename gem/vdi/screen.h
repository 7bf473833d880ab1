// The screen framebuffer shared by the VDI and the AES, in the host's screen format.
#pragma once
#include <cstdint>

#include "gem/host/screen_format.h"

namespace gemscreen {

uint8_t* pixels();  // W * H bytes, one colour index per pixel, row after row
void mark_dirty(int x, int y, int w, int h);
void flush();  // hands the changed parts to the host, then forgets them
void reset();  // clears to white, used when the workstation opens

}  // namespace gemscreen
