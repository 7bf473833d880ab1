// The screen framebuffer shared by the VDI and the AES: 640 x 480 colour indices.
#pragma once
#include <cstdint>

namespace gemscreen {

constexpr int W = 640;
constexpr int H = 480;

// Standard colours of indices 0-15 (PC VGA), as R, G, B.
extern const uint8_t palette[16][3];

uint8_t* pixels();               // W * H bytes, one colour index per pixel, row after row
void mark_dirty(int x, int y, int w, int h);
void flush();                    // hands the changed area to the host, then forgets it
void reset();                    // clears to white, used when the workstation opens

}  // namespace gemscreen
