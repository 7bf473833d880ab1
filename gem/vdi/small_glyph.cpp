// A glyph of the small font, for letters of icons drawn away from the screen.
#include "gem/vdi.h"
#include "gem/vdi/vdi_internal.h"

bool vdi_small_glyph(uint8_t code, uint16_t rows[16], int16_t* width, int16_t* height) {
    if (!vdi::load_fonts()) return false;
    const vdi::Font& f = vdi::font(1);
    for (int y = 0; y < 16; ++y) rows[y] = y < f.height ? f.rows[code][y] : 0;
    *width = int16_t(f.width);
    *height = int16_t(f.height);
    return true;
}
