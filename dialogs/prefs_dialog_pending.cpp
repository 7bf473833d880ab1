// Stand-in until the preferences dialog exists: it closes at once.
#include "dialogs/prefs_dialog.h"

void prefs_dialog() {}
