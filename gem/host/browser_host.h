// The host of a web page: the screen drawn into the page's canvas, input from
// the page's pointer and keyboard, and the wait for input handed back to the
// browser (the program is compiled with emscripten's ASYNCIFY, so the wait
// unwinds to the page's event loop and resumes where it stopped).
#pragma once
#include <memory>

#include "gem/host/host.h"

namespace gemhost {

// Called while the program waits for input, when the page has put a file
// into its file system for the program to open (a host file name). It may
// only leave word for the program (a message), not open the file there.
using OpenRequest = void (*)(const char* host_path);

std::unique_ptr<Host> make_browser_host(OpenRequest on_open);

}  // namespace gemhost
