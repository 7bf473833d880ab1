// The ten display settings of the configuration file: colour and fill pattern
// of the editor's four pixel states and of the document windows' background.
#pragma once
#include <cstdint>

extern int16_t edit_colour[4];
extern int16_t edit_shade[4];
extern int16_t window_colour;
extern int16_t window_shade;
