// The three icon file readers. Each fills the document that load_icon_file
// prepared, from the stream at its start, and returns 0, or non-zero on failure
// (the caller then releases the document). None closes the stream.
#pragma once
#include <cstdint>
#include <cstdio>

int16_t read_desktop_icons(int16_t doc, FILE* f);
int16_t read_rcs_icon(int16_t doc, FILE* f);
int16_t read_ico_file(int16_t doc, FILE* f);
