// Editors keep editing the same icon while its document changes around it:
// they follow what the documents announce (doc_listener.h), so that no
// editor stores back into another icon, past the last one, or into nothing.
// An icon taken out closes its editors without storing back (their icon is
// gone); editors on later icons follow theirs one place down, and one place
// up when an icon is put in before them; an icon moved to another document
// takes its editors along; a document freed leaves its editors storing back
// into nothing, even once its slot holds another document.
#pragma once
#include <cstdint>

// From the first editor on, editors follow the documents: edit_open says so.
void edit_follow_documents();

// An editor's title made anew (edit_make_title) and its window told when it
// changed: after a change of the icon, of its collection's icon or of the
// collection's file name. Never fails for memory.
void edit_retitle(int16_t slot);
void edit_retitle_all();
// Whoever shows whether a collection holds unsaved changes is told, with the
// collection's slot, whenever edit_retitle changed the title of an editor on
// one of its icons: the editor's copy may have come to differ from the
// collection's icon, or ceased to (edit_changes_held).
void edit_tell_retitled(void (*retitled)(int16_t doc));
