// The three icon file writers behind save_icon_file. Each writes document doc
// to the stream (opened "wb", at offset 0) and returns FILE_OK when the whole
// file was handed to the stream, or the fault: refused with nothing written
// (FILE_DESKTOP_72, FILE_RCS_SEVERAL, FILE_FAILED) or a failed write
// (FILE_FAILED). None shows or asks anything; the document is the same
// afterwards either way.
#pragma once
#include <cstdint>
#include <cstdio>

#include "formats/file_fault.h"
#include "gem/gem.h"

struct DOCWIN;

FileFault write_desktop_icons(int16_t doc, FILE* f);
// What each writer refuses before writing a byte, found without writing:
// FILE_OK when it would write (an RCS source of several icons still asks).
FileFault desktop_refusal(int16_t doc);
FileFault ico_refusal(int16_t doc);
FileFault rcs_refusal(int16_t doc);
FileFault write_ico_file(int16_t doc, FILE* f);
FileFault write_rcs_icons(int16_t doc, FILE* f);

// One 2-colour ICO image of icon `index` of the document at the stream's position.
int16_t write_ico_image(FILE* f, const ICONBLK* ib, int16_t index, DOCWIN* d);
// Every icon's two definitions, however many (write_rcs_icons refuses a
// document of several icons with FILE_RCS_SEVERAL: this is what is written
// once the user has said to go on).
FileFault write_rcs_definitions(int16_t doc, FILE* f);
// The array name made from a caption; valid until the next call.
const char* rcs_identifier(const char* caption);
