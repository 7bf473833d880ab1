// The program's entry: checks for GEM, runs, and returns the exit status.
#include <cstdio>

#include "gem/aes.h"
#include "shell/app.h"
#include "shell/event_loop.h"

bool gem_present() { return gem_resident(); }

int tambex_main(int argc, char** argv) {
    if (!gem_present()) {
        // No GEM call at all: there is nothing to call.
        std::fputs("GEMAES not present in memory.\n", stdout);
        std::fputs("Execution terminated.\n", stdout);
        std::fflush(stdout);
        return 1;
    }
    const int16_t stage = app_init(argc, argv);
    if (stage == 0) event_loop();
    return app_shutdown(stage);
}
