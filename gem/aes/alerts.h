// The parts of an alert string and the pictures alerts show.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace aes {

constexpr int ALERT_LINES = 5;
constexpr int ALERT_LINE_LEN = 40;
constexpr int ALERT_BUTTONS = 3;
constexpr int ALERT_BUTTON_LEN = 20;

struct AlertText {
    int16_t icon = 0;                  // 0 none, 1 note, 2 question, 3 stop
    std::vector<std::string> lines;    // at most ALERT_LINES, each cut to ALERT_LINE_LEN
    std::vector<std::string> buttons;  // at most ALERT_BUTTONS, each cut to ALERT_BUTTON_LEN
};

// "[n][line|line...][button|button...]"; "||" and "]]" inside a part stand for | and ].
AlertText parse_alert(const char* text);

constexpr int16_t ALERT_ICON_SIZE = 32;
// The 32 x 32 one-plane picture of an alert icon in device form (two words a
// row), or nullptr for none.
const uint16_t* alert_icon(int16_t icon);

}  // namespace aes
