// The program's handles into GEM: its application id, its VDI workstation and
// the two resource trees it keeps for the whole run.
#pragma once
#include <cstdint>

#include "gem/gem.h"

extern int16_t ap_id;
extern int16_t vdi_handle;
extern OBJECT* menu_tree;
extern OBJECT* editor_tree;
