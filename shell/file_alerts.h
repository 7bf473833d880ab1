// The alerts that tell the user what was wrong with an icon file the program
// read or wrote: the readers and writers only name the fault.
#pragma once
#include <cstdint>

#include "formats/file_fault.h"

// The alert of the resource file for the fault, or -1 for one the user is
// not told of (FILE_OK, FILE_FAILED).
int16_t file_fault_alert(FileFault fault);
// Shows that alert, when the fault has one.
void alert_file_fault(FileFault fault);
