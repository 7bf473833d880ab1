// The VDI's two fonts, read once from the host's bitmap font files.
#include <string>
#include <vector>

#include "gem/dos/dos.h"
#include "gem/vdi/fonts.h"

namespace vdi {
namespace {

// Where Debian's console-setup-linux and xfonts-base put the fonts we use.
const FontFiles kDefaultFiles = {
    {
        "/usr/share/consolefonts/Lat15-VGA16.psf.gz",
        "/usr/share/consolefonts/Lat15-VGA16.psf",
        "/usr/share/consolefonts/Uni2-VGA16.psf.gz",
        "/usr/share/consolefonts/Lat15-Fixed16.psf.gz",
        "/usr/share/kbd/consolefonts/lat1-16.psfu.gz",
    },
    {
        "/usr/share/fonts/X11/misc/6x10-ISO8859-1.pcf.gz",
        "/usr/share/fonts/X11/misc/6x10.pcf.gz",
        "/usr/share/X11/fonts/misc/6x10-ISO8859-1.pcf.gz",
        "/usr/share/fonts/misc/6x10.pcf.gz",
    },
};

FontFiles g_files = kDefaultFiles;
Font g_fonts[2];
bool g_loaded = false;

using Parser = bool (*)(std::span<const uint8_t>, Font&, const char**);

// The first of the files that reads as a font and passes `fits`. A file that
// is missing, damaged or unfit is passed over in the same way.
bool load_first(const std::vector<std::string>& paths, Parser parse, bool (*fits)(const Font&), Font& out) {
    std::vector<uint8_t> data;
    for (const std::string& path : paths) {
        Font f;
        if (dos_read_file(path, data, FONT_FILE_LIMIT) && parse(data, f, nullptr) && fits(f)) {
            out = f;
            return true;
        }
    }
    return false;
}

bool any_size(const Font&) { return true; }
// The small font must fit the 10-pixel caption line.
bool fits_caption(const Font& f) { return f.height <= 10; }

}  // namespace

const FontFiles& default_font_files() { return kDefaultFiles; }

void use_font_files(const FontFiles& files) {
    g_files = files;
    g_loaded = false;
}

bool load_fonts() {
    if (g_loaded) return true;
    // Both fonts or neither: a workstation never runs on one new font and one old.
    Font system, small;
    if (!load_first(g_files.system, parse_psf, any_size, system) ||
        !load_first(g_files.small, parse_pcf, fits_caption, small))
        return false;
    g_fonts[0] = system;
    g_fonts[1] = small;
    g_loaded = true;
    return true;
}

const Font& font(int index) { return g_fonts[index == 1 ? 1 : 0]; }

}  // namespace vdi
