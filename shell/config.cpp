// Display settings at start-up.
#include "shell/config.h"

#include "shell/display_settings.h"

void config_defaults() {
    static const int16_t colours[4] = {12, 0, 5, 13};
    static const int16_t shades[4] = {7, 7, 2, 5};
    for (int k = 0; k < 4; ++k) {
        edit_colour[k] = colours[k];
        edit_shade[k] = shades[k];
    }
    window_colour = 6;
    window_shade = 4;
}

// Only the defaults for now: reading TAMBEX.CFG replaces this.
void config_read() { config_defaults(); }
