/*
 * Cuts a collection's path after its last separator, with a fixed label for display when nothing
 * is left.
 */
#include "documents/doc_name.h"

#include "documents/doc_store.h"

const char* doc_file_name(const DOCWIN* d) {
    if (d == nullptr || d->path[0] == '\0') return nullptr;
    // DOS names ("C:\ICONS\DESK.ICN") and host paths ("icons/desk.icn") alike.
    const char* start = d->path;
    // For "C:\ICONS\DESK.ICN" start moves to offsets 2, 3 and 9, where DESK.ICN begins.
    for (const char* p = d->path; *p != '\0'; ++p)
        if (*p == '/' || *p == '\\' || *p == ':') start = p + 1;
    return *start != '\0' ? start : nullptr;
}

const char* doc_shown_name(const DOCWIN* d) {
    const char* name = doc_file_name(d);
    return name != nullptr ? name : "Untitled";
}
