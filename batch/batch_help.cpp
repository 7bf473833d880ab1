// --help and --version: the manual page tambex(1) says the same at length.
#include <cstdio>

#include "batch/batch_commands.h"

#ifndef TAMBEX_VERSION
// Used when the build defines no version; a definition given from outside must be a quoted string,
// since batch_version prints it with %s.
#define TAMBEX_VERSION "unreleased"
#endif

namespace {
// Adjacent literals join into one string, so each line carries its own newline. The limits are
// written out by hand and must follow the code: 64 x 48 is MAX_ICON_W by MAX_ICON_H in
// batch_import.cpp, which multiplies both by the scale, so --scale 4 admits a PNG of up to 256 x
// 192 pixels. The format words match those kind_name in batch_list.cpp prints.
constexpr char HELP[] =
    "Usage: tambex [FILE...]\n"
    "       tambex --list FILE...\n"
    "       tambex --convert --output OUT [--format desktop|ico|rcs] [--strict] FILE...\n"
    "       tambex --export-png --output DIR [--scale N] FILE...\n"
    "       tambex --import-png --output OUT [--format desktop|ico|rcs] [--scale N] PNG...\n"
    "\n"
    "Without options TAMBEX starts the icon editor with the icon files given\n"
    "(GEM desktop .ICN, RCS icon source, Windows .ICO of any depth, GEM resource\n"
    "file, or a PNG picture as one icon). With a command it works in batch,\n"
    "without a window or a display:\n"
    "\n"
    "  --list         a line per file (format, icon count) and per icon (index,\n"
    "                 size, colours, letter, caption)\n"
    "  --convert      all icons of all files, in order, into one collection OUT\n"
    "  --export-png   one RGBA PNG per icon into DIR, as GEM draws it, named\n"
    "                 FILE-NN-CAPTION.png\n"
    "  --import-png   each PNG (at most 64 x 48 times the scale) becomes an icon\n"
    "                 of collection OUT\n"
    "  --output       the file (or, for --export-png, the folder) to write\n"
    "  --format       the format of OUT; without it from OUT's extension: .ico is\n"
    "                 ICO, .icn the desktop format\n"
    "  --scale N      --export-png draws each pixel N x N (1 to 32); --import-png\n"
    "                 reads each N x N square back as one pixel\n"
    "  --strict       what OUT's format cannot keep (captions, letters, colours,\n"
    "                 text boxes, differing paired captions), a warning without\n"
    "                 it, fails the run and nothing is written\n"
    "  --help, --version\n"
    "  --             ends the options (for file names beginning with '-')\n"
    "\n"
    "Exit status: 0 when all went well, 1 when some file failed (the others are\n"
    "still done; a collection short of an input is not written), 2 for bad usage.\n";
}  // namespace

// fputs takes the text as it stands, so a percent sign in it would need no doubling, and adds no
// newline of its own.
void batch_help() { std::fputs(HELP, stdout); }

void batch_version() { std::printf("tambex %s\n", TAMBEX_VERSION); }
