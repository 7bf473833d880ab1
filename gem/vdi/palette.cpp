// The sixteen standard colours. Constant data only, in a file of its own, so
// that the window host, which is loaded apart from the program, carries a copy.
#include "gem/vdi.h"
#include "gem/vdi/screen.h"

namespace gemscreen {

// PC GEM's VGA colours: 10-15 are the two-thirds-intensity versions of 2-7.
const uint8_t palette[16][3] = {
    {255, 255, 255}, {0, 0, 0},       {255, 0, 0},     {0, 255, 0},
    {0, 0, 255},     {0, 255, 255},   {255, 255, 0},   {255, 0, 255},
    {173, 170, 173}, {82, 85, 82},    {173, 0, 0},     {0, 170, 0},
    {0, 0, 173},     {0, 170, 173},   {173, 170, 0},   {173, 0, 173},
};

}  // namespace gemscreen

void vdi_standard_rgb(int16_t index, uint8_t rgb[3]) {
    const uint8_t* c = gemscreen::palette[index & 15];
    rgb[0] = c[0];
    rgb[1] = c[1];
    rgb[2] = c[2];
}
