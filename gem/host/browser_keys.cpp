#include "gem/host/browser_keys.h"

#include <cstddef>
#include <cstring>

#include "gem/host/sdl_keys.h"

namespace gemhost {
namespace {

// Keys named by where they sit rather than by a character: the DOM's name
// and the SDL key the window host sees for it. The keypad is here, not read
// from its text, because its scan codes differ from the main keyboard's.
struct NamedKey {
    const char* code;
    SDL_Keycode key;
};
constexpr NamedKey kNamedKeys[] = {
    {"Enter", SDLK_RETURN},
    {"NumpadEnter", SDLK_KP_ENTER},
    {"Escape", SDLK_ESCAPE},
    {"Backspace", SDLK_BACKSPACE},
    {"Tab", SDLK_TAB},
    {"ArrowUp", SDLK_UP},
    {"ArrowDown", SDLK_DOWN},
    {"ArrowLeft", SDLK_LEFT},
    {"ArrowRight", SDLK_RIGHT},
    {"Home", SDLK_HOME},
    {"End", SDLK_END},
    {"PageUp", SDLK_PAGEUP},
    {"PageDown", SDLK_PAGEDOWN},
    {"Insert", SDLK_INSERT},
    {"Delete", SDLK_DELETE},
    {"F1", SDLK_F1},
    {"F2", SDLK_F2},
    {"F3", SDLK_F3},
    {"F4", SDLK_F4},
    {"F5", SDLK_F5},
    {"F6", SDLK_F6},
    {"F7", SDLK_F7},
    {"F8", SDLK_F8},
    {"F9", SDLK_F9},
    {"F10", SDLK_F10},
    {"F11", SDLK_F11},
    {"F12", SDLK_F12},
    {"Numpad0", SDLK_KP_0},
    {"Numpad1", SDLK_KP_1},
    {"Numpad2", SDLK_KP_2},
    {"Numpad3", SDLK_KP_3},
    {"Numpad4", SDLK_KP_4},
    {"Numpad5", SDLK_KP_5},
    {"Numpad6", SDLK_KP_6},
    {"Numpad7", SDLK_KP_7},
    {"Numpad8", SDLK_KP_8},
    {"Numpad9", SDLK_KP_9},
    {"NumpadDecimal", SDLK_KP_PERIOD},
    {"NumpadMultiply", SDLK_KP_MULTIPLY},
    {"NumpadSubtract", SDLK_KP_MINUS},
    {"NumpadAdd", SDLK_KP_PLUS},
    {"NumpadDivide", SDLK_KP_DIVIDE},
};

// The US keyboard's character, without Shift, at the DOM's key position; 0
// for a position that types none.
char us_character(const char* code) {
    const size_t n = std::strlen(code);
    if (n == 4 && std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z') return char(code[3] | 0x20);
    if (n == 6 && std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9') return code[5];
    static constexpr struct {
        const char* code;
        char c;
    } kSigns[] = {
        {"Minus", '-'},     {"Equal", '='},  {"BracketLeft", '['}, {"BracketRight", ']'},
        {"Semicolon", ';'}, {"Quote", '\''}, {"Backquote", '`'},   {"Backslash", '\\'},
        {"Comma", ','},     {"Period", '.'}, {"Slash", '/'},       {"Space", ' '},
    };
    for (const auto& k : kSigns)
        if (std::strcmp(k.code, code) == 0) return k.c;
    return 0;
}

uint16_t sdl_mod(uint16_t mods) {
    uint16_t m = 0;
    if (mods & PAGE_LSHIFT) m |= KMOD_LSHIFT;
    if (mods & PAGE_RSHIFT) m |= KMOD_RSHIFT;
    if (mods & PAGE_LCTRL) m |= KMOD_LCTRL;
    if (mods & PAGE_RCTRL) m |= KMOD_RCTRL;
    if (mods & PAGE_LALT) m |= KMOD_LALT;
    if (mods & PAGE_RALT) m |= KMOD_RALT;
    if (mods & PAGE_CAPS) m |= KMOD_CAPS;
    if (mods & PAGE_NUM) m |= KMOD_NUM;
    if (mods & PAGE_ALTGR) m |= KMOD_MODE;
    return m;
}

}  // namespace

uint16_t page_bios_key(const char* code, const char* key, uint16_t mods) {
    if (code == nullptr || key == nullptr) return 0;
    const uint16_t mod = sdl_mod(mods);
    for (const NamedKey& k : kNamedKeys)
        if (std::strcmp(k.code, code) == 0) return sdl_bios_key_typed(k.key, mod, 0);
    // A key that types one character. The window system names such a key by
    // the layout's character without Shift and sends the typed text beside
    // it; the page gives only the text, with Shift applied, and where the
    // key sits. Letters are named by the layout's letter (so Ctrl+Z is Z on
    // any layout), the other keys by the US keyboard's character at their place.
    if (std::strlen(key) != 1) return 0;  // a modifier alone, a dead key, a character beyond ASCII
    const char c = key[0];
    if (c < 0x20 || c >= 0x7F) return 0;
    char sym = us_character(code);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) sym = char(c | 0x20);
    if (sym == 0) sym = c;
    // Control and Alt do not type: the window system sends no text with them.
    const bool types = (mods & PAGE_ALTGR) || !(mods & (PAGE_LCTRL | PAGE_RCTRL | PAGE_LALT | PAGE_RALT));
    return sdl_bios_key_typed(SDL_Keycode(sym), mod, types ? c : 0);
}

uint16_t page_shift_state(uint16_t mods) { return sdl_shift_state(sdl_mod(mods)); }

}  // namespace gemhost
