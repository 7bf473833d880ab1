// The format of an icon file is told by its first bytes: the RCS mark on the
// first line, the ICO directory's words 0 and 1, or else the desktop format.
#include "formats/read_icon_file.h"

#include <cstring>

#include "documents/doc_store.h"
#include "formats/icon_readers.h"
#include "formats/le_bytes.h"

namespace {
constexpr int PROBE_LINE = 50;
constexpr char RCS_MARK[] = "/* GEM Icon Definition: */";
}  // namespace

const char* read_icon_label(int16_t format) {
    switch (format) {
    case FMT_DESKTOP: return "Load ICN file";
    case FMT_ICO: return "Load ICO file";
    default: return "Load RCS ICN file";
    }
}

int16_t read_icon_file(int16_t doc, FILE* f) {
    uint8_t words[4];
    if (std::fread(words, 2, 2, f) != 2) return -1;
    char line[PROBE_LINE] = "";
    std::rewind(f);
    if (std::fgets(line, sizeof line, f) == nullptr) line[0] = '\0';
    std::rewind(f);

    if (std::strncmp(line, RCS_MARK, sizeof RCS_MARK - 1) == 0) return read_rcs_icon(doc, f) == 0 ? 0 : -1;
    if (le_u16(words) == 0 && le_u16(words + 2) == 1) return read_ico_file(doc, f) == 0 ? 0 : -1;
    return read_desktop_icons(doc, f) == 0 ? 0 : -1;
}
