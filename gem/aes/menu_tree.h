// The menu tree as the menu modules see it: which tree is in the bar, its
// titles and the drop-down box that belongs to each.
#pragma once
#include <cstdint>

#include "gem/records.h"

namespace aes::menu {

// Fixed places in a menu tree: the root covers the screen, the bar is its
// first child, the titles live in the "active" box inside the bar.
constexpr int16_t BAR = 1;
constexpr int16_t ACTIVE = 2;
constexpr int16_t FIRST_TITLE = 3;

// The tree shown in the bar, or nullptr.
OBJECT* shown();
void set_shown(OBJECT* tree);

// Screen rectangle of an object, from objc_offset.
GRECT obj_rect(OBJECT* tree, int16_t obj);

// Title under (x, y), or -1.
int16_t title_at(OBJECT* tree, int16_t x, int16_t y);
// Drop-down box of a title (the title's place among the titles picks the box
// at the same place under the root's last child), or -1.
int16_t box_of(OBJECT* tree, int16_t title);

// Redraws the bar (and the line under it) inside clip.
void draw_bar(OBJECT* tree, const GRECT& clip);

// Area to save under a dropped box: the box with its frame, shadow and outline.
GRECT box_save_rect(OBJECT* tree, int16_t box);

// The titles to the left (dir -1) or right (+1) of title, wrapping; -1 when
// the bar has none.
constexpr int MAX_TITLES = 32;
int16_t neighbour_title(OBJECT* tree, int16_t title, int dir);
// The title whose first letter key names with Alt (the bare scan code of the
// letter), or -1.
int16_t title_of_key(OBJECT* tree, uint16_t key);
// Underlines each title's first letter, the one Alt opens it with.
void underline_titles(OBJECT* tree, const GRECT& clip);
// The AES workstation set for solid, frameless fills in replace mode, clipped to clip.
void solid_fills_in(const GRECT& clip);
// Runs the drop-down interaction from title first until an item is chosen
// (MN_SELECTED is sent) or the menu closes; by_keys lights the first usable item.
void track(OBJECT* tree, int16_t first, bool by_keys);

bool intersect(const GRECT& a, const GRECT& b, GRECT& out);
bool contains(const GRECT& r, int16_t x, int16_t y);

}  // namespace aes::menu
