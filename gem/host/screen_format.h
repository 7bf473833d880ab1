// The screen's format, which the host shows and the VDI draws into:
// 640 x 480 pixels, each a colour index 0-15 into the palette below.
#pragma once
#include <cstdint>

#include "gem/records.h"

namespace gemscreen {

constexpr int W = SCREEN_W;
constexpr int H = SCREEN_H;

// Standard colours of indices 0-15 (PC VGA), as R, G, B. PC GEM's VGA colours:
// 10-15 are the two-thirds-intensity versions of 2-7.
inline constexpr uint8_t palette[16][3] = {
    {255, 255, 255}, {0, 0, 0},    {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 255, 255}, {255, 255, 0}, {255, 0, 255},
    {173, 170, 173}, {82, 85, 82}, {173, 0, 0}, {0, 170, 0}, {0, 0, 173}, {0, 170, 173}, {173, 170, 0}, {173, 0, 173},
};

}  // namespace gemscreen
