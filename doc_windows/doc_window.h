// The window that shows one document as a grid of icons.
#pragma once
#include <cstdint>

#include "gem/gem.h"

// From the first window on, the windows follow what the collections announce
// and a window going makes another one current: doc_open_window says so.
void doc_windows_follow();
int16_t doc_open_window(int16_t doc);
void doc_close_window(int16_t doc);
void doc_layout(int16_t doc);
// doc_layout for a change already made whole. Telling the window of the new
// grid needs the window system's memory: when that runs out, the layout is
// done all the same and the window told once more, as far as memory allows,
// so that its frame shows the grid there is. False when the first telling
// failed.
bool doc_layout_retold(int16_t doc);
// Lays the document out again after icons from..to-1 changed, were put in or
// taken out (to may lie past the last icon), and asks for a redraw of just
// those places, or of the whole grid when the rows themselves moved.
void doc_relayout_places(int16_t doc, int16_t from, int16_t to);
// Lays a changed document out and asks for the redraw of its work area;
// never fails for want of memory.
void doc_show_changed(int16_t doc);
// Rebuilds the info line from the icon count and format (after a save changed the format).
void doc_show_info(int16_t doc);
// Makes the title anew and tells the window when it changed: after the
// modified flag changed outside a layout (an undo step's flag follows the
// history only once the step is done). Never fails for memory: a title that
// cannot be told is told at the next layout.
void doc_show_title(int16_t doc);
struct DOCWIN;
// Puts the slider where scroll_y says; redraws the work area when it moved.
void doc_sync_slider(DOCWIN* d);

// Window kind of a document window: every part but the horizontal ones.
constexpr int16_t DOC_WINDOW_KIND = NAME | CLOSER | FULLER | MOVER | INFO | SIZER | UPARROW | DNARROW | VSLIDE;
// Where the next document window opens, relative to the desktop's origin.
extern int16_t cascade_x, cascade_y;

// Scrolls the grid so that its top shows `scroll` pixels down (kept inside the grid).
void doc_scroll_to(int16_t doc, int32_t scroll);
// A key for the current document window (doc_keys.cpp): the arrows, Home and
// End move the selection, Return opens the selected icon, Delete deletes it.
// False when the window does nothing with the key.
bool doc_key(int16_t doc, uint16_t key, int16_t kstate);
// Edit > Copy and Edit > Paste in a document window: Copy remembers the
// selected icon, Paste puts a copy of it after the selected icon (or at the
// end) as one step.
void doc_copy_command(int16_t doc);
void doc_paste_command(int16_t doc);
// Edit > Delete in a document window: the selected icon is deleted, as the
// Delete key deletes it.
void doc_delete_command(int16_t doc);

// Window message handlers (slot, parameter or nullptr).
void doc_redraw(int16_t doc, const void* param);
void doc_topped(int16_t doc, const void* param);
void doc_closed(int16_t doc, const void* param);
// How the program saves a collection whose window is closed with changes
// and the user says Save: 0 when it was written (through Save as for one
// without a file). Without one, Save keeps the collection open.
void doc_set_close_saver(int16_t (*save)(int16_t doc));
void doc_fulled(int16_t doc, const void* param);
void doc_arrowed(int16_t doc, const void* param);
void doc_vslid(int16_t doc, const void* param);
void doc_sized(int16_t doc, const void* param);
void doc_moved(int16_t doc, const void* param);
void doc_untopped(int16_t doc, const void* param);

// A press inside the current document's work area.
void doc_click(int16_t doc);
