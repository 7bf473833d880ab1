/*
 * Defines the two shared desktop rectangles, zero in size until they are assigned.
 */
#include "base/desktop.h"

GRECT desk_work = {0, 0, 0, 0};
GRECT desk_area = {0, 0, 0, 0};
