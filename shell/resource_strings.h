// Free strings of the resource file, and alerts made of them.
#pragma once
#include <cstdint>

char* get_rsrc_string(int16_t n);
int16_t alert_rsrc(int16_t n, int16_t default_button);
