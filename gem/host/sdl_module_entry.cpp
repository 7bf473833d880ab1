// The entry of the window host module: the program loads the module only when
// it shows a window, so that work without a display never loads SDL.
#include "gem/host/sdl_host.h"

extern "C" gemhost::Host* tambex_sdl_host_create() { return gemhost::make_sdl_host().release(); }
