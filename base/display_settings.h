// The ten display settings of the configuration file: colour and fill pattern
// of the editor's four pixel states and of the document windows' background.
#pragma once
#include <cstdint>

extern int16_t edit_colour[4];
extern int16_t edit_shade[4];
extern int16_t window_colour;
extern int16_t window_shade;

// All ten at once, as the preferences dialog keeps them to put back on Cancel.
struct DisplaySettings {
    int16_t edit_colour[4];
    int16_t edit_shade[4];
    int16_t window_colour;
    int16_t window_shade;
};
DisplaySettings display_settings_now();
void display_settings_set(const DisplaySettings& s);
