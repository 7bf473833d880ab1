// The main loop and the keyboard shortcuts.
#pragma once
#include <cstdint>

// Runs until a command asks to quit; returns that command's result.
int16_t event_loop();
// A shortcut becomes its menu command or window change; other keys go to
// the current window. The menu command's result, else 0.
int16_t handle_key(int16_t key);
