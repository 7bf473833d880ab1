// Files handed to the running program from outside it (a web page's dropped
// files): each waits as a message until the main loop takes it, and then
// opens as File > Open would open it.
#pragma once
#include <cstdint>

// The message that says files wait: past the numbers GEM gives its own messages.
constexpr int16_t OPEN_REQUEST = 1024;

// Keeps the file's host name and posts OPEN_REQUEST to the program. Safe to
// call while the program waits for input anywhere: nothing opens here.
void request_open(const char* host_path);
// Opens the files waiting, in the order they came (at the OPEN_REQUEST message).
void open_requested();
