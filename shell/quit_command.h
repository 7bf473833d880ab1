// File > Quit: the program ends at once unless work would be lost, and then
// only when the user says so.
#pragma once
#include <cstdint>
#include <string>

// Collections with changes not yet saved: modified ones, and those with an
// editor whose icon differs from the collection's (its changes reach the
// collection only when the editor stores them back). An editor on an
// unchanged icon holds nothing to lose.
int16_t unsaved_collections();
// The question asked before quitting: the unsaved collections by name, up to
// three, then how many more; empty when the resource file lacks it.
std::string quit_alert_text();
// True when the program may end now: nothing is unsaved, the user chose
// Quit without saving, or Save all saved every unsaved collection. A save
// that fails or is cancelled, or Cancel (the default), keeps it running.
bool quit_confirmed();
