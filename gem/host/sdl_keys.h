// SDL keys as a PC BIOS gives them: scan code in the high byte, character in the low byte.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace gemhost {

// The BIOS code of a key pressed with the modifiers mod (SDL_Keymod bits);
// 0 for keys the BIOS would not report (modifier keys alone, unknown keys).
uint16_t sdl_bios_key(SDL_Keycode key, uint16_t mod);

// The same key when the system's keyboard layout typed the character c:
// the layout decides the character, the table the scan code.
uint16_t sdl_bios_key_typed(SDL_Keycode key, uint16_t mod, char c);

// GEM's shift state: bit 0 right Shift, 1 left Shift, 2 Ctrl, 3 Alt.
uint16_t sdl_shift_state(uint16_t mod);

}  // namespace gemhost
