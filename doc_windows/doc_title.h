// The title of a collection's window.
#pragma once
#include <cstdint>

// " name.ico - folder ": the file's name first, then its folder, with one
// kind of slash (the backslash of the DOS names the program shows
// elsewhere); "*" before the name while the collection holds unsaved
// changes, its own or those of an editor on one of its icons; " Untitled "
// for one without a file. What the frame of frame_w pixels cannot show is
// cut from the folder's end ("..." saying so), never from the name. The
// file's name comes from the collection's path alone. Made without memory
// but for comparing the editors' planes, which, when memory runs out,
// counts their changes as held.
void doc_make_title(int16_t doc, int16_t frame_w);
// doc_make_title for the window's own width; true when the title changed.
bool doc_retitle(int16_t doc);
