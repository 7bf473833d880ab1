// The page's keys as the program receives them: the same BIOS codes the
// window host gives for the same keys (the page's names for them: the DOM's
// KeyboardEvent.code and .key).
#include <gtest/gtest.h>

#include "gem/host/browser_keys.h"

using namespace gemhost;

TEST(BrowserKeys, GiveTheWindowHostsBiosCodes) {
    const struct {
        const char* code;
        const char* key;
        uint16_t mods;
        uint16_t bios;
    } cases[] = {
        {"KeyA", "a", 0, 0x1E61},
        {"KeyA", "A", PAGE_LSHIFT, 0x1E41},
        {"KeyA", "A", PAGE_CAPS, 0x1E41},
        {"Digit1", "1", 0, 0x0231},
        {"Digit1", "!", PAGE_RSHIFT, 0x0221},
        {"Slash", "/", 0, 0x352F},
        {"Space", " ", 0, 0x3920},
        {"Enter", "Enter", 0, 0x1C0D},
        {"NumpadEnter", "Enter", 0, 0x1C0D},
        {"Escape", "Escape", 0, 0x011B},
        {"Backspace", "Backspace", PAGE_LCTRL, 0x0E7F},
        {"Tab", "Tab", PAGE_LSHIFT, 0x0F00},
        {"ArrowUp", "ArrowUp", 0, 0x4800},
        {"PageDown", "PageDown", 0, 0x5100},
        {"Delete", "Delete", 0, 0x5300},
        {"F1", "F1", 0, 0x3B00},
        {"F4", "F4", PAGE_LALT, 0x6B00},
        {"KeyS", "s", PAGE_LCTRL, 0x1F13},  // Ctrl+S: the control character, the letter's scan code
        {"KeyO", "O", PAGE_RCTRL | PAGE_LSHIFT, 0x180F},
        {"KeyQ", "q", PAGE_LALT, 0x1000},  // Alt+letter: the scan code only
        {"Digit5", "5", PAGE_LALT, 0x7C00},
        {"Minus", "-", PAGE_LCTRL, 0x0C1F},
        {"Numpad8", "8", PAGE_NUM, 0x4838},  // the keypad's own scan codes
        {"Numpad8", "ArrowUp", 0, 0x4800},
        {"NumpadAdd", "+", 0, 0x4E2B},
        {"ShiftLeft", "Shift", PAGE_LSHIFT, 0},  // modifiers alone are no key
        {"ControlRight", "Control", PAGE_RCTRL, 0},
        {"Digit2", "\xC3\xA9", 0, 0},   // a character beyond ASCII, as the window host drops it
        {"BracketLeft", "Dead", 0, 0},  // a dead key
        // Other layouts: the layout's character, the scan code of its key.
        {"Digit7", "/", PAGE_LSHIFT, 0x082F},  // German Shift+7
        {"KeyQ", "@", PAGE_ALTGR, 0x1040},     // German AltGr+Q
        {"KeyY", "z", PAGE_LCTRL, 0x2C1A},     // German Ctrl+Z sits on the US Y key
    };
    for (const auto& c : cases)
        EXPECT_EQ(page_bios_key(c.code, c.key, c.mods), c.bios) << c.code << " " << c.key << " mods " << c.mods;
}

TEST(BrowserKeys, ShiftStateAsGemHasIt) {
    EXPECT_EQ(page_shift_state(0), 0);
    EXPECT_EQ(page_shift_state(PAGE_RSHIFT), 0x01);
    EXPECT_EQ(page_shift_state(PAGE_LSHIFT), 0x02);
    EXPECT_EQ(page_shift_state(PAGE_LCTRL | PAGE_RCTRL), 0x04);
    EXPECT_EQ(page_shift_state(PAGE_RALT | PAGE_LSHIFT), 0x0A);
    EXPECT_EQ(page_shift_state(PAGE_CAPS | PAGE_NUM), 0);
}
