#include "gem/host/sdl_keys.h"

#include <cstddef>

namespace gemhost {
namespace {

// The US keyboard's printable keys: scan code, character, character with Shift.
struct PrintKey {
    uint8_t scan;
    char plain, shifted;
};
constexpr PrintKey kPrintKeys[] = {
    {0x02, '1', '!'},  {0x03, '2', '@'}, {0x04, '3', '#'}, {0x05, '4', '$'}, {0x06, '5', '%'},  {0x07, '6', '^'},
    {0x08, '7', '&'},  {0x09, '8', '*'}, {0x0A, '9', '('}, {0x0B, '0', ')'}, {0x0C, '-', '_'},  {0x0D, '=', '+'},
    {0x10, 'q', 'Q'},  {0x11, 'w', 'W'}, {0x12, 'e', 'E'}, {0x13, 'r', 'R'}, {0x14, 't', 'T'},  {0x15, 'y', 'Y'},
    {0x16, 'u', 'U'},  {0x17, 'i', 'I'}, {0x18, 'o', 'O'}, {0x19, 'p', 'P'}, {0x1A, '[', '{'},  {0x1B, ']', '}'},
    {0x1E, 'a', 'A'},  {0x1F, 's', 'S'}, {0x20, 'd', 'D'}, {0x21, 'f', 'F'}, {0x22, 'g', 'G'},  {0x23, 'h', 'H'},
    {0x24, 'j', 'J'},  {0x25, 'k', 'K'}, {0x26, 'l', 'L'}, {0x27, ';', ':'}, {0x28, '\'', '"'}, {0x29, '`', '~'},
    {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'}, {0x2E, 'c', 'C'}, {0x2F, 'v', 'V'},  {0x30, 'b', 'B'},
    {0x31, 'n', 'N'},  {0x32, 'm', 'M'}, {0x33, ',', '<'}, {0x34, '.', '>'}, {0x35, '/', '?'},  {0x39, ' ', ' '},
};

const PrintKey* find_print_key(char c) {
    for (const PrintKey& k : kPrintKeys)
        if (k.plain == c || k.shifted == c) return &k;
    return nullptr;
}

// Keys without a character of their own: BIOS codes plain, with Shift, Ctrl, Alt.
struct SpecialKey {
    SDL_Keycode key;
    uint16_t plain, shift, ctrl, alt;
};
constexpr SpecialKey kSpecialKeys[] = {
    {SDLK_RETURN, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},   {SDLK_KP_ENTER, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    {SDLK_ESCAPE, 0x011B, 0x011B, 0x011B, 0x0100},   {SDLK_BACKSPACE, 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {SDLK_TAB, 0x0F09, 0x0F00, 0x9400, 0xA500},      {SDLK_UP, 0x4800, 0x4800, 0x8D00, 0x9800},
    {SDLK_DOWN, 0x5000, 0x5000, 0x9100, 0xA000},     {SDLK_LEFT, 0x4B00, 0x4B00, 0x7300, 0x9B00},
    {SDLK_RIGHT, 0x4D00, 0x4D00, 0x7400, 0x9D00},    {SDLK_HOME, 0x4700, 0x4700, 0x7700, 0x9700},
    {SDLK_END, 0x4F00, 0x4F00, 0x7500, 0x9F00},      {SDLK_PAGEUP, 0x4900, 0x4900, 0x8400, 0x9900},
    {SDLK_PAGEDOWN, 0x5100, 0x5100, 0x7600, 0xA100}, {SDLK_INSERT, 0x5200, 0x5200, 0x9200, 0xA200},
    {SDLK_DELETE, 0x5300, 0x5300, 0x9300, 0xA300},   {SDLK_F11, 0x8500, 0x8700, 0x8900, 0x8B00},
    {SDLK_F12, 0x8600, 0x8800, 0x8A00, 0x8C00},
};

// Keypad keys with Num Lock on: the digit or sign with the keypad's scan code.
struct PadKey {
    SDL_Keycode key;
    uint8_t scan;
    char c;
    SDL_Keycode without_numlock;
};
constexpr PadKey kPadKeys[] = {
    {SDLK_KP_7, 0x47, '7', SDLK_HOME},
    {SDLK_KP_8, 0x48, '8', SDLK_UP},
    {SDLK_KP_9, 0x49, '9', SDLK_PAGEUP},
    {SDLK_KP_4, 0x4B, '4', SDLK_LEFT},
    {SDLK_KP_5, 0x4C, '5', 0},
    {SDLK_KP_6, 0x4D, '6', SDLK_RIGHT},
    {SDLK_KP_1, 0x4F, '1', SDLK_END},
    {SDLK_KP_2, 0x50, '2', SDLK_DOWN},
    {SDLK_KP_3, 0x51, '3', SDLK_PAGEDOWN},
    {SDLK_KP_0, 0x52, '0', SDLK_INSERT},
    {SDLK_KP_PERIOD, 0x53, '.', SDLK_DELETE},
};
// Keypad signs, the same whatever Num Lock says.
constexpr PadKey kPadSigns[] = {
    {SDLK_KP_MULTIPLY, 0x37, '*', 0},
    {SDLK_KP_MINUS, 0x4A, '-', 0},
    {SDLK_KP_PLUS, 0x4E, '+', 0},
    {SDLK_KP_DIVIDE, 0x35, '/', 0},
};

uint16_t code(unsigned scan, unsigned c) { return uint16_t((scan << 8) | (c & 0xFF)); }

uint16_t special_key(const SpecialKey& k, uint16_t mod) {
    if (mod & KMOD_ALT) return k.alt;
    if (mod & KMOD_CTRL) return k.ctrl;
    if (mod & KMOD_SHIFT) return k.shift;
    return k.plain;
}

// F1 to F10: 0x3B00-0x4400 plain, 0x5400 with Shift, 0x5E00 with Ctrl, 0x6800 with Alt.
uint16_t function_key(int n, uint16_t mod) {
    unsigned base = 0x3B;
    if (mod & KMOD_ALT) base = 0x68;
    else if (mod & KMOD_CTRL) base = 0x5E;
    else if (mod & KMOD_SHIFT) base = 0x54;
    return code(base + unsigned(n), 0);
}

uint16_t printable_key(const PrintKey& k, char typed, uint16_t mod) {
    const bool letter = k.plain >= 'a' && k.plain <= 'z';
    if (mod & KMOD_ALT) {
        // Alt with the top row gives 0x7800-0x8300; with anything else the bare scan code.
        if (k.scan >= 0x02 && k.scan <= 0x0D) return code(k.scan + 0x76u, 0);
        return code(k.scan, 0);
    }
    if (mod & KMOD_CTRL) {
        if (letter) return code(k.scan, unsigned(k.plain - 'a' + 1));
        switch (k.plain) {
        case '[': return 0x1A1B;
        case ']': return 0x1B1D;
        case '\\': return 0x2B1C;
        case '-': return 0x0C1F;
        case '2': return 0x0300;
        case '6': return 0x071E;
        case ' ': return 0x3920;
        default: return 0;  // the BIOS drops the other Ctrl combinations
        }
    }
    if (typed) return code(k.scan, static_cast<unsigned char>(typed));
    bool upper = (mod & KMOD_SHIFT) != 0;
    if (letter && (mod & KMOD_CAPS)) upper = !upper;
    return code(k.scan, static_cast<unsigned char>(upper ? k.shifted : k.plain));
}

}  // namespace

uint16_t sdl_bios_key_typed(SDL_Keycode key, uint16_t mod, char c) {
    for (const SpecialKey& k : kSpecialKeys)
        if (k.key == key) return special_key(k, mod);
    if (key >= SDLK_F1 && key <= SDLK_F10) return function_key(int(key - SDLK_F1), mod);
    for (const PadKey& k : kPadSigns)
        if (k.key == key) return code(k.scan, unsigned(k.c));
    for (const PadKey& k : kPadKeys) {
        if (k.key != key) continue;
        if ((mod & KMOD_NUM) && !(mod & (KMOD_CTRL | KMOD_ALT))) return code(k.scan, unsigned(k.c));
        return k.without_numlock ? sdl_bios_key_typed(k.without_numlock, mod, 0) : 0;
    }
    // Keys that stand for a character: the scan code comes from where the
    // character sits on the US keyboard, so Ctrl+Q is 0x1011 on any layout.
    if (key >= 0x20 && key < 0x7F) {
        const char ch = char(key);
        const PrintKey* k = find_print_key(ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch);
        if (!k) return 0;
        const bool typed_ascii = c >= 0x20 && c < 0x7F;
        // What the layout typed with AltGr is a character, not an Alt key.
        if (typed_ascii) mod &= uint16_t(~(KMOD_RALT | KMOD_MODE));
        return printable_key(*k, typed_ascii ? c : 0, mod);
    }
    return 0;
}

uint16_t sdl_bios_key(SDL_Keycode key, uint16_t mod) { return sdl_bios_key_typed(key, mod, 0); }

uint16_t sdl_shift_state(uint16_t mod) {
    uint16_t s = 0;
    if (mod & KMOD_RSHIFT) s |= 0x01;
    if (mod & KMOD_LSHIFT) s |= 0x02;
    if (mod & KMOD_CTRL) s |= 0x04;
    if (mod & KMOD_ALT) s |= 0x08;
    return s;
}

}  // namespace gemhost
