// Key codes as a PC BIOS gives them: scan code in the high byte, character in
// the low byte. The AES's own dialogs and fields act on these.
#pragma once
#include <cstdint>

namespace aes {

constexpr uint16_t KEY_BACKSPACE = 0x0E08;
constexpr uint16_t KEY_TAB = 0x0F09;
constexpr uint16_t KEY_SHIFT_TAB = 0x0F00;
constexpr uint16_t KEY_ESCAPE = 0x011B;
constexpr uint16_t KEY_UP = 0x4800;
constexpr uint16_t KEY_DOWN = 0x5000;
constexpr uint16_t KEY_LEFT = 0x4B00;
constexpr uint16_t KEY_RIGHT = 0x4D00;
constexpr uint16_t KEY_PGUP = 0x4900;
constexpr uint16_t KEY_PGDN = 0x5100;
constexpr uint16_t KEY_DELETE = 0x5300;
constexpr uint16_t KEY_HOME = 0x4700;
constexpr uint16_t KEY_END = 0x4F00;
constexpr uint16_t KEY_F10 = 0x4400;
constexpr uint8_t CHAR_RETURN = 0x0D;

}  // namespace aes
