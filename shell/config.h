// The ten display settings kept in the configuration file.
#pragma once

// All ten settings back to their built-in values.
void config_defaults();
// Called once at start-up: defaults, then what the configuration file holds.
void config_read();
