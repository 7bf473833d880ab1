// The resource loader's parser, on a byte buffer: rsrc_load reads the file and
// hands it here; fuzzers and tests call it directly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gem/records.h"

namespace aes {

// A loaded resource in native records. Pointers point into the vectors, so a
// Resource stays where it was made (it is neither copied nor moved).
struct Resource {
    Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    std::vector<char> text;         // the file's bytes, for its strings
    std::vector<int16_t> words[2];  // its 16-bit words at even and odd offsets
    std::vector<OBJECT> objects;
    std::vector<TEDINFO> teds;
    std::vector<ICONBLK> icons;
    std::vector<BITBLK> bitblks;
    std::vector<OBJECT*> trees;   // the tree index
    std::vector<char*> strings;   // the free-string table
    std::vector<BITBLK*> images;  // the free-image table
    bool big_endian = false;      // Atari byte order
};

// Parses a whole resource file (PC or Atari byte order) into out, which must be
// freshly made. Every offset, count, string and object link is checked against
// the buffer; false when anything fails, and nothing outside [data, data + size)
// is read. Objects come out with their positions in pixels (rsrc_obfix).
bool parse_resource(const uint8_t* data, size_t size, Resource& out);

// Converts one coordinate word (cells in the low byte, signed extra pixels in the
// high byte) into pixels; width 80 cells means the whole screen width.
int16_t cells_to_pixels(uint16_t v, int16_t cell, bool is_width);

}  // namespace aes
