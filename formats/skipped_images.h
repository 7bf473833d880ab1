// Images of a file that its reader left out, counted by why: the file still
// opens with the rest, and the command that read it tells the user what is
// missing instead of the images going without a word.
#pragma once
#include <cstdint>

enum SkipReason : int16_t {
    SKIP_SIZE,     // a size the store cannot hold: not a multiple of 16 pixels wide, or too large
    SKIP_KIND,     // compressed bitmaps, or a depth that is not read
    SKIP_DAMAGED,  // cut short, a damaged PNG, or a size other than its directory entry's
    SKIP_BEYOND,   // the icons of an RCS icon source after its first: one is read
    SKIP_REASONS
};

struct SkippedImages {
    int16_t by_reason[SKIP_REASONS] = {};

    void add(SkipReason why) { ++by_reason[why]; }
    int total() const {
        int n = 0;
        for (const int16_t k : by_reason) n += k;
        return n;
    }
};
