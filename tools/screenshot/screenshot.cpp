// Takes a picture of the program for the README: starts it on the headless
// host, lets it settle and saves the screen as a PNG.
//
//   tambex_screenshot OUT.png [FILE...]
//
// With files it shows them as the program opens them from its command line;
// without, it makes a new collection of the built-in icons (Ctrl+N, then the
// New dialog's default button).
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/app_runner.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [FILE...]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    std::vector<std::string> files(argv + 2, argv + argc);
    const bool make_new = files.empty();

    AppRunner app(files);
    if (!app.start()) {
        std::fprintf(stderr, "the program did not come to rest\n");
        return 1;
    }
    if (make_new) {
        app.host.key(0x310E);  // Ctrl+N
        app.idle();
        app.host.key(0x1C0D);  // Return: the default kind
        app.idle();
    }
    if (app.ended()) {
        std::fprintf(stderr, "the program ended (status %d)\n", app.exit_status());
        return 1;
    }
    if (!app.host.save_png(out)) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
