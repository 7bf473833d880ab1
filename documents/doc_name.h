// What a collection is called where a person reads it: its file's name.
#pragma once

struct DOCWIN;

// The name of the collection's file without its folder, pointing into its
// path (the one record of the file); null when it has no file of its own
// (new, or read from a resource file or a picture) or the path ends in a
// folder.
const char* doc_file_name(const DOCWIN* d);
// The name a person knows the collection by: its file's name, or "Untitled".
const char* doc_shown_name(const DOCWIN* d);
