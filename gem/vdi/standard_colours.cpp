// The sixteen standard colours, to make pictures away from the screen.
#include "gem/host/screen_format.h"
#include "gem/vdi.h"

void vdi_standard_rgb(int16_t index, uint8_t rgb[3]) {
    const uint8_t* c = gemscreen::palette[index & 15];
    rgb[0] = c[0];
    rgb[1] = c[1];
    rgb[2] = c[2];
}
