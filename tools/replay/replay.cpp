// Plays a list of gestures at the program on the headless host, so that the
// page's tests can hold what the page writes against what the desktop
// program writes for the very same gestures.
//
//   tambex_replay GESTURES [FILE...]
//
// The program starts in the working folder with the files given, as from its
// command line. GESTURES has one gesture a line (# begins a comment):
//   move X Y         the pointer to screen pixel (X, Y)
//   click X Y        a left click there
//   dclick X Y       a double click there
//   open NAME        the file handed to the running program as the page
//                    hands over a file dropped on it
//   key NAME CODE SHIFT  a key: NAME as a page names it (for the page's side),
//                    CODE the BIOS code in hex, SHIFT the shift state in hex
//   screen PATH      the screen as RGB bytes, row after row (640 x 480 x 3)
//   shot PATH        the screen as a PNG
// Each gesture is handed over once the program waits again. The program is
// then closed as a person would close it.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gem/host/screen_format.h"
#include "shell/open_request.h"
#include "tests/support/app_runner.h"

namespace {
bool write_rgb(const gemhost::HeadlessHost& host, const std::string& path) {
    std::vector<char> rgb;
    rgb.reserve(size_t(gemscreen::W) * gemscreen::H * 3);
    for (uint8_t p : host.screen())
        for (int k = 0; k < 3; ++k) rgb.push_back(char(gemscreen::palette[p & 15][k]));
    std::ofstream out(path, std::ios::binary);
    out.write(rgb.data(), std::streamsize(rgb.size()));
    return bool(out);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s GESTURES [FILE...]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    AppRunner app(std::vector<std::string>(argv + 2, argv + argc));
    if (!app.start()) {
        std::fprintf(stderr, "the program did not come to rest\n");
        return 1;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') continue;
        int x = 0, y = 0;
        std::string name, path;
        unsigned code = 0, shift = 0;
        if ((verb == "move" || verb == "click" || verb == "dclick") && (words >> x >> y)) {
            if (verb == "move") app.host.move(x, y);
            else if (verb == "click") app.host.click(x, y);
            else app.host.double_click(x, y);
        } else if (verb == "key" && (words >> name >> std::hex >> code >> shift)) {
            app.host.key(uint16_t(code), uint16_t(shift));
        } else if (verb == "open" && (words >> path)) {
            // The program is waiting for input, so nothing else touches its
            // messages now; the move that follows wakes it, as on the page.
            request_open(path.c_str());
            app.host.move(app.host.pointer_x(), app.host.pointer_y());
        } else if (verb == "screen" && (words >> path)) {
            if (!write_rgb(app.host, path)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
        } else if (verb == "shot" && (words >> path)) {
            app.host.save_png(path);
        } else {
            std::fprintf(stderr, "%s:%d: not a gesture: %s\n", argv[1], n, line.c_str());
            return 2;
        }
        if (!app.idle() || app.ended()) {
            std::fprintf(stderr, "%s:%d: the program %s\n", argv[1], n, app.ended() ? "ended" : "did not come to rest");
            return 1;
        }
    }
    return 0;
}
