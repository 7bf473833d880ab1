// The real window: our GEM's screen shown through SDL2.
#pragma once
#include <memory>

#include "gem/host/host.h"

namespace gemhost {

// A host that opens an SDL2 window when asked for the display.
std::unique_ptr<Host> make_sdl_host();

}  // namespace gemhost
