// The main loop, the keyboard shortcuts and the menu commands.
#pragma once
#include <cstdint>

// Runs until a command asks to quit; returns that command's result.
int16_t event_loop();
// A control-key shortcut becomes its menu command; other keys are dropped (0).
int16_t handle_key(int16_t key);
// Carries out one menu item; 1 means quit.
int16_t menu_command(int16_t title, int16_t item);
