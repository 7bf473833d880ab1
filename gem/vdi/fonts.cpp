// The VDI's two fonts, read once from the host's bitmap font files.
#include <string>
#include <vector>

#include "gem/dos/dos.h"
#include "gem/vdi/fonts.h"

namespace vdi {
namespace {

// Where Debian's console-setup-linux and xfonts-base put the fonts we use.
const char* const kSystemFontPaths[] = {
    "/usr/share/consolefonts/Lat15-VGA16.psf.gz",
    "/usr/share/consolefonts/Lat15-VGA16.psf",
    "/usr/share/consolefonts/Uni2-VGA16.psf.gz",
    "/usr/share/consolefonts/Lat15-Fixed16.psf.gz",
    "/usr/share/kbd/consolefonts/lat1-16.psfu.gz",
};
const char* const kSmallFontPaths[] = {
    "/usr/share/fonts/X11/misc/6x10-ISO8859-1.pcf.gz",
    "/usr/share/fonts/X11/misc/6x10.pcf.gz",
    "/usr/share/X11/fonts/misc/6x10-ISO8859-1.pcf.gz",
    "/usr/share/fonts/misc/6x10.pcf.gz",
};

Font g_fonts[2];
bool g_loaded = false;

template <size_t N>
bool load_first(const char* const (&paths)[N], bool (*parse)(const std::vector<uint8_t>&, Font&), Font& out) {
    std::vector<uint8_t> data;
    for (const char* path : paths)
        if (dos_read_file(path, data) && parse(data, out)) return true;
    return false;
}

}  // namespace

bool load_fonts() {
    if (g_loaded) return true;
    // The small font must fit the 10-pixel caption line and hold 6-pixel characters.
    g_loaded = load_first(kSystemFontPaths, parse_psf, g_fonts[0]) &&
               load_first(kSmallFontPaths, parse_pcf, g_fonts[1]) && g_fonts[1].height <= 10;
    return g_loaded;
}

const Font& font(int index) { return g_fonts[index == 1 ? 1 : 0]; }

}  // namespace vdi
