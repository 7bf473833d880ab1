// The preferences dialog for the display settings.
#pragma once

#include "gem/gem.h"

// Runs the dialog: OK keeps the settings, saves them and has every window
// redrawn in them; Cancel puts back what they were.
void prefs_dialog();
// The current settings into the dialog's samples (not redrawn).
void show_samples(OBJECT* tree);
