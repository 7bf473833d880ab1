// The desktop format keeps one caption for two icons: icons 8 to 39 and 40
// to 71 share their captions. A collection in that format shows what its
// file can hold, so a caption set on one icon of a pair is set on both.
#pragma once
#include <cstdint>

struct DOCWIN;

// The first icon with a caption of its own pair, and how far its partner lies.
constexpr int16_t DOC_PAIRED_FROM = 8;
constexpr int16_t DOC_PAIR_STRIDE = 32;

// The other icon of k's pair when d's captions are paired (a desktop-format
// collection of 72 icons), or -1.
int16_t doc_caption_partner(const DOCWIN* d, int16_t k);
// How many pairs of a 72-icon collection have captions that differ (0 for a
// collection of another count), and the first such pair's lower icon in *first.
int16_t doc_pairs_differing(const DOCWIN* d, int16_t* first = nullptr);
