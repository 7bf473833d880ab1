// What reading or writing an icon file came to. The readers and writers show
// and ask nothing: the command that read or wrote the file tells the user
// what went wrong, in its own way (an alert, a line on stderr).
#pragma once
#include <cstdint>

#include "documents/doc_store.h"

// Negative, so that "0 or negative on failure" still reads as it did.
enum FileFault : int16_t {
    FILE_OK = 0,
    FILE_FAILED = -1,        // cut short, unreadable, a failed stream or no memory: nothing more to tell
    FILE_FULL = -2,          // more icons than one collection holds (72, and 64 KB of pictures)
    FILE_NO_SLOT = -3,       // no room for another collection
    FILE_NO_ICO_IMAGE = -4,  // an ICO file without an image that can be read (the reader counts why)
    FILE_DESKTOP_72 = -5,    // not the desktop format's 72 icons of one size that icons can have
    FILE_RSC_OUTSIDE = -6,   // a resource file pointing outside itself
    FILE_RSC_TREE = -7,      // a resource file whose objects are not linked as a tree
    FILE_RSC_SIZE = -8,      // a resource file's icon or image of a size the store cannot hold
    FILE_RSC_MANY = -9,      // a resource file of more icons than a collection holds
    FILE_RSC_EMPTY = -10,    // a resource file with no icon or image that can be shown
    // Several icons to go into an RCS source, whose reader takes back only
    // the first: nothing was written, and the caller decides whether to
    // write all the same (write_rcs_definitions does).
    FILE_RCS_SEVERAL = -11,
    FILE_ICO_TOO_BIG = -12,  // an icon wider or taller than the 256 pixels an ICO file can say
    FILE_PNG_DAMAGED = -13,  // a PNG file that libpng refuses
    FILE_PNG_SIZE = -14,     // a PNG picture larger than an icon the store holds
    FILE_RCS_LARGE = -15,    // an icon of more words than an RCS icon source can give back (4095 a plane)
};

// A result of the store's doc_add_icon or doc_add_icons as the fault of the
// file whose icons they were.
inline FileFault store_fault(int16_t added) {
    if (added == 0) return FILE_OK;
    return added == DOC_FULL ? FILE_FULL : FILE_FAILED;
}
