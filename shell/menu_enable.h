// Enabling the menu items that need a current document or editor.
#pragma once

void update_menu();
