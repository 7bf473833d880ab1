// New collections filled with sample icons, blank icons, or none.
#pragma once
#include <cstdint>

// The kinds of new collection, numbered from 1: the five built-in sample
// sets, then an empty collection and one of blank icons.
constexpr int16_t DOC_NEW_KINDS = 7;
constexpr int16_t NEW_KIND_EMPTY = 6;
constexpr int16_t NEW_KIND_BLANK = 7;

// How many blank icons (1 to 72) of which size (w a multiple of 16).
struct BlankSet {
    int16_t count = 8;
    int16_t w = 32, h = 32;
};

// Adds the icons of the kind (1 to DOC_NEW_KINDS; blank ones as `blank`
// says) to a freshly made, empty document and sets its format; 0, or -1 when
// an icon was refused. An empty or blank collection has no format: no one
// format holds every count and size it may have, so its first Save asks
// for one. (File > New, which also opens the window, is doc_new.)
int16_t doc_fill_new(int16_t doc, int16_t kind, const BlankSet& blank = BlankSet{});
