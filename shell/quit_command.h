// File > Quit: the program ends at once unless work would be lost, and then
// only when the user says so.
#pragma once
#include <cstdint>
#include <string>

// Collections with changes not yet saved: modified ones, and those with an
// icon open in an editor (its changes reach the collection only when the
// editor closes).
int16_t unsaved_collections();
// The question asked before quitting with n unsaved collections.
std::string quit_alert_text(int16_t n);
// True when the program may end now: nothing is unsaved, or the user chose Quit.
bool quit_confirmed();
