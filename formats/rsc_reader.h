// GEM resource files (.RSC) as resource editors write them, little-endian
// for PC GEM or big-endian for Atari GEM: the icons of every object tree and
// the images a collection can hold become the icons of a new collection.
// Reading is a sniff of the header, then a check of everything the file
// points to (the plan), and only then the icons are added: a file that fails
// a check adds nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "documents/doc_store.h"
#include "formats/file_fault.h"

constexpr size_t RSC_HEADER_BYTES = 36;

enum RscOrder : int16_t { RSC_NOT_RESOURCE = 0, RSC_LITTLE_ENDIAN = 1, RSC_BIG_ENDIAN = 2 };

// The byte order in which the header at the start of a file of `file_size`
// bytes reads as a resource header, or RSC_NOT_RESOURCE. A header is taken
// for one when its size and its seven tables agree with each other, or its
// size is the file's: so a damaged resource file is still told for one.
RscOrder rsc_sniff(const uint8_t* head, size_t head_bytes, int64_t file_size);

enum RscFault : int16_t {
    RSC_FINE = 0,
    RSC_OUTSIDE,     // the header, a table, a record or a bitmap it points to lies outside the file
    RSC_NOT_A_TREE,  // a tree's links leave the tree, come back to an object or disagree
    RSC_BAD_SIZE,    // an icon or image of no size, or an icon the icon store cannot hold
    RSC_TOO_MANY,    // more icons than one collection holds
    RSC_NO_ICONS,    // no icon and no image that can be shown
    RSC_NO_MEMORY,   // no memory to check the file with: a reader's allocation failing, no alert
};

enum RscKind : int16_t { RSC_ICON, RSC_IMAGE };

// One icon to be: its ICONBLK or BITBLK by file offset.
struct RscEntry {
    RscKind kind;
    uint32_t at;
};

// What a resource file holds, in the order its trees (parents before
// children, siblings in order) and then its free-image table name it; a
// record named twice is one icon.
struct RscPlan {
    RscOrder order = RSC_NOT_RESOURCE;
    RscFault fault = RSC_FINE;
    const char* what = "";  // the check that failed
    int16_t count = 0;
    RscEntry entries[MAX_DOC_ICONS];
};

// Checks the file whose first `held` bytes are given (all of them, or at
// least the 65535 a resource can span) against its size.
RscFault rsc_plan(const uint8_t* bytes, size_t held, int64_t file_size, RscPlan* plan);

// The fault of the file that a fault of the check makes: one to tell the
// user of, or FILE_FAILED for one with nothing more to say.
FileFault rsc_file_fault(RscFault fault);

// The reader behind read_icon_file: FILE_OK, or the fault the check found.
FileFault read_rsc_file(int16_t doc, FILE* f);
