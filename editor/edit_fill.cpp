// A fill run by runs: each run of the old state along a row is filled whole,
// and the rows above and below it are searched for runs still to fill.
#include "editor/edit_fill.h"

#include <new>
#include <vector>

#include "editor/edit_pixels.h"

namespace {
struct Seed {
    int16_t x, y;
};
}  // namespace

bool edit_fill(EDITWIN* ed, int16_t x, int16_t y, int state) {
    if (ed == nullptr || !edit_pixel_inside(ed, x, y)) return false;
    const int old = edit_get_state(ed, x, y);
    if (old == state) return false;
    const int16_t w = edit_pixel_width(ed), h = edit_pixel_height(ed);
    try {
        std::vector<Seed> seeds{{x, y}};
        while (!seeds.empty()) {
            const Seed s = seeds.back();
            seeds.pop_back();
            if (edit_get_state(ed, s.x, s.y) != old) continue;
            int16_t l = s.x, r = s.x;
            while (l > 0 && edit_get_state(ed, int16_t(l - 1), s.y) == old) --l;
            while (r + 1 < w && edit_get_state(ed, int16_t(r + 1), s.y) == old) ++r;
            for (int16_t i = l; i <= r; ++i) edit_set_state(ed, i, s.y, state);
            // One seed for each run of the old state beside this one.
            for (const int16_t ny : {int16_t(s.y - 1), int16_t(s.y + 1)}) {
                if (ny < 0 || ny >= h) continue;
                bool in_run = false;
                for (int16_t i = l; i <= r; ++i) {
                    const bool open = edit_get_state(ed, i, ny) == old;
                    if (open && !in_run) seeds.push_back({i, ny});
                    in_run = open;
                }
            }
        }
    } catch (const std::bad_alloc&) {
        // What is filled stays; the caller records and shows it as any change.
    }
    return true;
}
