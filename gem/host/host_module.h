// The window host lives in a module of its own (SDL2 and everything it pulls
// in), loaded only when the program shows a window.
#pragma once
#include <memory>
#include <string>

#include "gem/host/host.h"

namespace gemhost {

// The SDL2 host from the module beside the program, or from lib/tambex/ beside
// its bin/ when installed. Null, with the loader's reason in `error`, when the
// module cannot be loaded. program_dir must be a full path: an empty or
// relative one loads nothing. The module stays loaded for the rest of the run.
std::unique_ptr<Host> load_sdl_host(const std::string& program_dir, std::string& error);

}  // namespace gemhost
