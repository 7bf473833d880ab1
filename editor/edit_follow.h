// Editors keep editing the same icon while its document changes around it:
// the document tells them of every icon it removes or moves, so that no
// editor stores back into another icon, past the last one, or into nothing.
#pragma once
#include <cstdint>

struct DOCWIN;

// Icon `index` of `doc` is going away: editors on it close without storing
// back (their icon is gone); editors on later icons of the document follow
// theirs one place down. Call before the icons close up.
void edit_follow_removal(const DOCWIN* doc, int16_t index);
// An icon is about to be put in at place `index` of `doc`: editors on that
// icon and later ones follow theirs one place up.
void edit_follow_insertion(const DOCWIN* doc, int16_t index);
// Icon `index` of `from` has been appended to `to` as icon `to_index` and is
// about to be removed from `from`: its editors go with it.
void edit_follow_move(const DOCWIN* from, int16_t index, DOCWIN* to, int16_t to_index);
