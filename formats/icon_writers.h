// The three icon file writers behind save_icon_file. Each writes document doc
// to the stream (opened "wb", at offset 0) and returns 0 when the whole file
// was handed to the stream, or -1: refused (with its alert) or a failed write.
// The document is the same afterwards either way.
#pragma once
#include <cstdint>
#include <cstdio>

#include "gem/gem.h"

struct DOCWIN;

int16_t write_desktop_icons(int16_t doc, FILE* f);
int16_t write_ico_file(int16_t doc, FILE* f);
int16_t write_rcs_icons(int16_t doc, FILE* f);

// One 2-colour ICO image of icon `index` of the document at the stream's position.
int16_t write_ico_image(FILE* f, const ICONBLK* ib, int16_t index, DOCWIN* d);
// Every icon's two definitions, without asking first (write_rcs_icons asks
// before a document of several icons).
int16_t write_rcs_definitions(int16_t doc, FILE* f);
// The array name made from a caption; valid until the next call.
const char* rcs_identifier(const char* caption);
