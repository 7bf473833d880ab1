// Free strings of the resource file, and alerts made of them.
#pragma once
#include <cstdint>

#include <string>

char* get_rsrc_string(int16_t n);
int16_t alert_rsrc(int16_t n, int16_t default_button);
// Free string n with value put in where it says "%d" (first place only); empty
// when the resource file lacks the string. The text is data: it never goes
// to a printf.
std::string rsrc_string_with(int16_t n, const std::string& value);
// alert_rsrc of that text.
int16_t alert_rsrc_with(int16_t n, int16_t default_button, const std::string& value);
// The same for an alert that tells of memory running out: when there is no
// memory to show it either, nothing is shown and the result is 0.
int16_t alert_rsrc_if_possible(int16_t n, int16_t default_button);

// A listener installed here is told the number of every alert instead of the
// alert being shown, and answers for the user with the button it returns;
// the memory sweeps log the alerts of an operation so. Null: alerts are
// shown again. (Nothing of the program needs it: readers, writers and the
// store name their faults, and the commands alert.)
using AlertListener = int16_t (*)(int16_t n, int16_t default_button);
void set_alert_listener(AlertListener listener);
