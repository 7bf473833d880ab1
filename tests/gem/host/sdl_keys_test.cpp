// Keys of the window host as the program receives them.
#include <gtest/gtest.h>

#include "gem/host/sdl_keys.h"

using gemhost::sdl_bios_key;
using gemhost::sdl_bios_key_typed;

// A code holds the scan code in its high byte and the character in its low byte: plain a is 0x1E
// with 0x61, and Shift changes only the low byte to 0x41. Caps Lock and Shift together cancel out,
// so that row expects 0x61 again.
TEST(SdlKeys, GiveBiosCodes) {
    const struct {
        SDL_Keycode key;
        uint16_t mod;
        uint16_t code;
    } cases[] = {
        {SDLK_a, 0, 0x1E61},
        {SDLK_a, KMOD_LSHIFT, 0x1E41},
        {SDLK_a, KMOD_CAPS, 0x1E41},
        {SDLK_a, KMOD_CAPS | KMOD_RSHIFT, 0x1E61},
        {SDLK_1, 0, 0x0231},
        {SDLK_1, KMOD_LSHIFT, 0x0221},
        {SDLK_SLASH, 0, 0x352F},
        {SDLK_SPACE, 0, 0x3920},
        {SDLK_RETURN, 0, 0x1C0D},
        {SDLK_KP_ENTER, 0, 0x1C0D},
        {SDLK_ESCAPE, 0, 0x011B},
        {SDLK_BACKSPACE, 0, 0x0E08},
        {SDLK_BACKSPACE, KMOD_LCTRL, 0x0E7F},
        {SDLK_TAB, 0, 0x0F09},
        {SDLK_TAB, KMOD_LSHIFT, 0x0F00},
        {SDLK_UP, 0, 0x4800},
        {SDLK_DOWN, 0, 0x5000},
        {SDLK_LEFT, 0, 0x4B00},
        {SDLK_RIGHT, 0, 0x4D00},
        {SDLK_HOME, 0, 0x4700},
        {SDLK_END, 0, 0x4F00},
        {SDLK_PAGEUP, 0, 0x4900},
        {SDLK_PAGEDOWN, 0, 0x5100},
        {SDLK_DELETE, 0, 0x5300},
        {SDLK_F1, 0, 0x3B00},
        {SDLK_F10, 0, 0x4400},
        {SDLK_F4, KMOD_LALT, 0x6B00},
        {SDLK_q, KMOD_LCTRL, 0x1011},  // Ctrl+letter: control character, letter's scan code
        {SDLK_s, KMOD_RCTRL, 0x1F13},
        {SDLK_o, KMOD_LCTRL | KMOD_LSHIFT, 0x180F},
        {SDLK_q, KMOD_LALT, 0x1000},  // Alt+letter: scan code only
        {SDLK_5, KMOD_LALT, 0x7C00},
        {SDLK_KP_8, KMOD_NUM, 0x4838},
        {SDLK_KP_8, 0, 0x4800},
        {SDLK_LSHIFT, KMOD_LSHIFT, 0},  // modifiers alone are no key
        {SDLK_LCTRL, KMOD_LCTRL, 0},
    };
    // The rows carry no names, so the key's name and modifier mask are printed to tell which one
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(sdl_bios_key(c.key, c.mod), c.code) << SDL_GetKeyName(c.key) << " mod " << c.mod;
}

// The third argument supplies the low byte and the key the high one: SDLK_7 gives 0x08 and '/' is
// 0x2F, hence 0x082F.
TEST(SdlKeys, CharacterComesFromTheLayout) {
    // A German layout types '/' with Shift+7; AltGr+Q types '@'.
    EXPECT_EQ(sdl_bios_key_typed(SDLK_7, KMOD_LSHIFT, '/'), 0x082F);
    // Right Alt with a typed character must not count as Alt+letter, which would drop the
    // character and give 0x1000, as left Alt does in the table above.
    EXPECT_EQ(sdl_bios_key_typed(SDLK_q, KMOD_RALT, '@'), 0x1040);
    // Control keys keep their own codes whatever text came with them.
    EXPECT_EQ(sdl_bios_key_typed(SDLK_q, KMOD_LCTRL, 'q'), 0x1011);
}

TEST(SdlKeys, ShiftState) {
    EXPECT_EQ(gemhost::sdl_shift_state(KMOD_RSHIFT), 0x01);
    EXPECT_EQ(gemhost::sdl_shift_state(KMOD_LSHIFT), 0x02);
    EXPECT_EQ(gemhost::sdl_shift_state(KMOD_RCTRL), 0x04);
    // Bits add up: 0x08 for Alt and 0x02 for left Shift make 0x0A.
    EXPECT_EQ(gemhost::sdl_shift_state(KMOD_LALT | KMOD_LSHIFT), 0x0A);
    // Lock keys set no bit here.
    EXPECT_EQ(gemhost::sdl_shift_state(KMOD_NUM | KMOD_CAPS), 0x00);
}
