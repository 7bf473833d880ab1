// Editors keep editing the same icon while its document changes around it:
// they follow what the documents announce (doc_listener.h), so that no
// editor stores back into another icon, past the last one, or into nothing.
// An icon taken out closes its editors without storing back (their icon is
// gone); editors on later icons follow theirs one place down, and one place
// up when an icon is put in before them; an icon moved to another document
// takes its editors along; a document freed leaves its editors storing back
// into nothing, even once its slot holds another document.
#pragma once

// From the first editor on, editors follow the documents: edit_open says so.
void edit_follow_documents();
