// The ten display settings kept in the configuration file.
#pragma once
#include <cstdint>

#include "gem/gem.h"

// The configuration file's full name: empty until first needed, then kept so
// that reading and writing use the same file.
extern char config_path[GEM_PATH_MAX];

// All ten settings back to their built-in values.
void config_defaults();
// Called once at start-up: defaults, then what the configuration file holds.
void config_read();
// The ten settings into the file, which is replaced only once the new one is
// complete: 0, or -1 when it could not be written (the old file then stays).
int16_t config_write();
