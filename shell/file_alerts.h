// The alerts that tell the user what was wrong with an icon file the program
// read or wrote: the readers and writers only name the fault.
#pragma once
#include <cstdint>
#include <string>

#include "formats/file_fault.h"
#include "formats/skipped_images.h"

// The alert of the resource file for the fault, or -1 for one the user is
// not told of (FILE_OK, FILE_FAILED).
int16_t file_fault_alert(FileFault fault);
// Shows that alert, when the fault has one.
void alert_file_fault(FileFault fault);

// The alert of a file that was read with images left out (none_read false),
// or whose every image was left out: how many, and why. Empty when the
// resource file lacks its strings.
std::string skipped_alert_text(const SkippedImages& skipped, bool none_read);
// What the user is told of a read: the fault's alert, or for an ICO file of
// no image that was read, the images left out and why.
void alert_read_fault(FileFault fault, const SkippedImages& skipped);
// Tells of the images a file that was read left out, when there are any.
void alert_skipped_images(const SkippedImages& skipped);
