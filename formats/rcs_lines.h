// The line rules of icon source text as the Resource Construction Set writes
// it, shared by the reader of data-and-mask files and the reader of files
// holding one array.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "gem/gem.h"

// A bounded line read: at most 49 characters, line end included.
constexpr int RCS_LINE = 50;
// Columns of "#define ICON_W 0x" and "#define DATASIZE 0x" lines whose
// number is not read where it stands: one past its first digit.
constexpr size_t RCS_SIZE_COLUMN = 18;
constexpr size_t RCS_COUNT_COLUMN = 20;
constexpr size_t RCS_CAPTION_COLUMN = 6;
constexpr size_t RCS_VALUES_COLUMN = 2;
constexpr char RCS_MARK[] = "/* GEM Icon Definition: */";
constexpr char RCS_DECLARATION[] = "UWORD ";

// The next 49 characters or fewer, up to and including a line end.
bool rcs_read_line(FILE* f, char* line);
// The first 49 characters of the next whole line; the rest of a longer line
// is passed over, so that it does not count as lines of its own.
bool rcs_read_whole_line(FILE* f, char* line);

bool rcs_begins(const char* line, const char* prefix);
// A line holding nothing but its line end.
bool rcs_empty_line(const char* line);

// The marker on the first line that is not empty. The stream is rewound.
bool rcs_marked(FILE* f);

// The number behind a macro line's prefix: a hex number "0x..." where it
// stands (blanks before it passed over); anything else read from `column`
// on, where the writer's four-digit form puts its last three digits. False
// when the line has another prefix.
bool rcs_size_line(const char* line, const char* prefix, size_t column, int16_t* out);

// The caption named by a declaration line: from column 6 up to its "[".
void rcs_caption(char* line, char* caption);

// "0x%x, 0x%x, 0x%x, 0x%x" from column 2 of a value line: the values matched,
// from the first, until the text stops fitting the pattern; positions not
// matched are 0.
void rcs_line_values(const char* line, uint16_t v[4]);

// Stores a line's values as words w to w + 3 of a plane of `words` words, as
// far as they are below n; surplus values are dropped.
void rcs_store_values(const uint16_t v[4], int32_t w, int32_t n, uint16_t* plane, int32_t words);

// Plane words are kept as the standard form keeps them: low byte first.
void rcs_to_plane_bytes(uint16_t* plane, int32_t words);

// The icon template of a source icon of w x h pixels, planes still unset.
ICONBLK rcs_template(int16_t w, int16_t h, char* caption);
