/*
 * Defines the shared GEM handles with their values before start-up.
 */
#include "base/gem_handles.h"

int16_t ap_id = -1;
int16_t vdi_handle = 0;
OBJECT* menu_tree = nullptr;
OBJECT* editor_tree = nullptr;
