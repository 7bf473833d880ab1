// The page's keyboard events as the window host reads its keys: the DOM's
// key position and typed text become the keys and modifier bits the SDL
// translation takes, so both hosts give the program the same BIOS codes.
#pragma once
#include <cstdint>

namespace gemhost {

// Modifier bits as the page reports them with every event.
enum PageModifier : uint16_t {
    PAGE_LSHIFT = 0x001,
    PAGE_RSHIFT = 0x002,
    PAGE_LCTRL = 0x004,
    PAGE_RCTRL = 0x008,
    PAGE_LALT = 0x010,
    PAGE_RALT = 0x020,
    PAGE_CAPS = 0x040,
    PAGE_NUM = 0x080,
    PAGE_ALTGR = 0x100,
};

// The BIOS code of a key down: `code` is the DOM's KeyboardEvent.code (where
// the key sits), `key` its KeyboardEvent.key (what the layout makes of it),
// `mods` PageModifier bits. 0 for keys the BIOS would not report.
uint16_t page_bios_key(const char* code, const char* key, uint16_t mods);

// GEM's shift state for the modifier bits.
uint16_t page_shift_state(uint16_t mods);

}  // namespace gemhost
