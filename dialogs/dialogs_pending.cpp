// Stand-ins until the real dialogs exist: every dialog answers as if cancelled.
#include "dialogs/format_dialogs.h"
#include "dialogs/prefs_dialog.h"

int16_t new_dialog() { return -1; }
int16_t saveas_dialog() { return -1; }
void prefs_dialog() {}
