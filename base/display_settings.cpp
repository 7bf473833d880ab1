/*
 * Keeps the live display settings in globals and copies them all to or from one DisplaySettings,
 * so that a caller can take a snapshot, let the globals change and put the old values back.
 */
#include "base/display_settings.h"

#include <cstring>

// At their defaults until the configuration is read.
int16_t edit_colour[4] = {12, 0, 5, 13};
int16_t edit_shade[4] = {7, 7, 2, 5};
int16_t window_colour = 6;
int16_t window_shade = 4;

DisplaySettings display_settings_now() {
    DisplaySettings s{};
    std::memcpy(s.edit_colour, edit_colour, sizeof s.edit_colour);
    std::memcpy(s.edit_shade, edit_shade, sizeof s.edit_shade);
    s.window_colour = window_colour;
    s.window_shade = window_shade;
    return s;
}

void display_settings_set(const DisplaySettings& s) {
    std::memcpy(edit_colour, s.edit_colour, sizeof s.edit_colour);
    std::memcpy(edit_shade, s.edit_shade, sizeof s.edit_shade);
    window_colour = s.window_colour;
    window_shade = s.window_shade;
}
