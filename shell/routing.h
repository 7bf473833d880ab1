// Window messages and clicks routed to the slot that owns the window; the current window.
#pragma once
#include <cstdint>

// A window message handler: slot index and parameter (or null).
using WIN_HANDLER = void (*)(int16_t slot, const void* param);

// Dispatches msg_buf; the result of the menu command for MN_SELECTED, else 0.
int16_t handle_message();
// Calls the handler of the document or editor slot whose window is handle.
void route_window(int16_t handle, const void* param, WIN_HANDLER doc_handler, WIN_HANDLER edit_handler);
// Handles the redraw messages waiting now, so that what a dialog just closed
// uncovered is drawn before the next dialog or alert saves the screen under
// itself; other messages stay queued for the event loop, in their order.
void handle_waiting_redraws();
// A left press goes to the current window when it lies in its work area; returns 0.
int16_t handle_button();
