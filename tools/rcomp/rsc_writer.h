// Lays a Source out as a binary GEM resource file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/rcomp/rsd_model.h"

namespace rcomp {

// PC files are little-endian; big_endian writes the Atari byte order.
// Problems (a file over 64 KiB, an icon of a bad width) go into errors.
bool write_rsc(const Source& src, bool big_endian, std::vector<uint8_t>& out, std::vector<std::string>& errors);

}  // namespace rcomp
