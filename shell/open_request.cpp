#include "shell/open_request.h"

#include <cstdio>
#include <deque>
#include <string>

#include "base/gem_handles.h"
#include "shell/load_icon_file.h"
#include "gem/dos/dos.h"
#include "gem/gem.h"

namespace {
std::deque<std::string> g_waiting;
}

void request_open(const char* host_path) {
    if (host_path == nullptr || host_path[0] == '\0') return;
    g_waiting.emplace_back(host_path);
    const int16_t msg[8] = {OPEN_REQUEST, ap_id, 0, 0, 0, 0, 0, 0};
    appl_write(ap_id, 16, msg);
}

void open_requested() {
    // One message may stand for several files, and a later message for none.
    while (!g_waiting.empty()) {
        const std::string path = g_waiting.front();
        g_waiting.pop_front();
        FILE* f = dos_fopen(path.c_str(), "rb");
        if (f != nullptr) load_icon_file(path.c_str(), f);  // takes over the stream
    }
}
