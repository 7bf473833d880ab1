// The main loop and the keyboard shortcuts.
#pragma once
#include <cstdint>

// Runs until a command asks to quit; returns that command's result.
int16_t event_loop();
// A control-key shortcut becomes its menu command; other keys are dropped (0).
int16_t handle_key(int16_t key);
