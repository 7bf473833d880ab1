// Icon files held in memory for the benchmarks: a sample file when the
// samples are beside the repository, otherwise one made here.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

Bytes read_sample(const std::string& relative);
// A desktop file of 72 icons of 32 x 32 with 6 bitmaps and 32 captions.
Bytes made_desktop_file();
// An RCS source of one 32 x 32 icon with its data and mask arrays.
Bytes made_rcs_file();
// An ICO file of one 16-colour 32 x 32 image.
Bytes made_ico16_file();
// A stream reading `bytes`.
FILE* stream_of(const Bytes& bytes);
// The same through a temporary file (the page cache), as a file on disk reads.
FILE* temp_stream_of(const Bytes& bytes);
