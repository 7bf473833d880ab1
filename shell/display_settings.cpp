#include "shell/display_settings.h"

// At their defaults until the configuration is read.
int16_t edit_colour[4] = {12, 0, 5, 13};
// config_defaults repeats these starting values, so change both together.
int16_t edit_shade[4] = {7, 7, 2, 5};
int16_t window_colour = 6;
int16_t window_shade = 4;
