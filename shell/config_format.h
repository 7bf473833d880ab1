// The configuration file as text: one setting per line, read and written.
#pragma once
#include <cstdint>
#include <cstdio>

// Longer lines are read in parts of this many characters, each part as a line.
constexpr int CONFIG_LINE_MAX = 78;

// The value of a line: the hexadecimal number after ": ", as a 16-bit word;
// 0 for a line without a colon.
int16_t config_value(const char* line);
// One line applied to the settings; lines that name no setting change nothing.
void config_read_line(const char* line);
// Every line of the stream, in order, so that later lines win.
void config_read_stream(FILE* f);
// The ten lines; 0, or -1 when the stream failed.
int16_t config_write_stream(FILE* f);
