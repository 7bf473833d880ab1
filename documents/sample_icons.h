// The six icon templates new collections are made of.
#pragma once
#include <cstdint>

#include "gem/gem.h"

enum SampleIcon : int16_t {
    SAMPLE_DRIVE_32,
    SAMPLE_DRIVE_48,
    SAMPLE_APP_32,
    SAMPLE_APP_48,
    SAMPLE_DOC_32,
    SAMPLE_DOC_48,
    SAMPLE_COUNT
};

// The template's ICONBLK: planes in standard form, caption caption_buf.
// Its planes are only to be read (doc_add_icon copies them).
const ICONBLK& sample_icon(SampleIcon which);
