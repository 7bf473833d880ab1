// The program's entry, start-up and shutdown.
#pragma once
#include <cstdint>

// The whole program: returns its exit status. The host must be installed first.
int tambex_main(int argc, char** argv);

bool gem_present();
int16_t app_init(int argc, char** argv);
int app_shutdown(int16_t stage);
