// Writes the C++ header of a resource's names: every tree, object, free string
// and free image of the source as a constant holding its index, so the program
// names the resource's parts the way the source does.
#pragma once
#include <string>
#include <vector>

#include "tools/rcomp/rsd_model.h"

namespace rcomp {

// Names must be unique across the whole source, since they share one scope;
// a clash goes into errors.
bool write_names_header(const Source& src, const std::string& source_name, std::string& out,
                        std::vector<std::string>& errors);

}  // namespace rcomp
