// The preferences dialog for the display settings.
#pragma once

void prefs_dialog();
