// Our GEM as the program sees it: its records and constants, and the AES and VDI
// calls, by their published names.
#pragma once

#include "gem/aes.h"
#include "gem/records.h"
#include "gem/vdi.h"
