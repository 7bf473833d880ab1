// The console the program was started from.
#include <unistd.h>

#include "gem/dos/dos.h"

bool dos_stderr_is_terminal() { return ::isatty(STDERR_FILENO) == 1; }
