// The about dialog of the Desk menu.
#pragma once

void about_box();
