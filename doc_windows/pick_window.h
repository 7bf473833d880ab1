// The window made current after one has gone.
#pragma once

// When no window is current: makes the window on top current when it is one
// of ours; else tops the first open editor, else the first open document,
// and makes it current. What pick_current does once a document
// window has opened.
void pick_window();
