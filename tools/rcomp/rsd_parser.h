// Reads the text form of a resource (.rsd) into a Source.
#pragma once
#include <string>
#include <vector>

#include "tools/rcomp/rsd_model.h"

namespace rcomp {

// Parses text; every problem found goes into errors as "file:line: message".
// Returns true when there were none.
bool parse_source(const std::string& text, const std::string& file_name, Source& out, std::vector<std::string>& errors);

}  // namespace rcomp
