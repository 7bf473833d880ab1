// The VDI's two fonts: the system font read once from the host's bitmap font
// files, the small font built in.
#include <string>
#include <vector>

#include "gem/dos/dos.h"
#include "gem/vdi/fonts.h"

namespace vdi {
namespace {

// Where Debian's console-setup-linux puts the system font we use.
const FontFiles kDefaultFiles = {
    {
        "/usr/share/consolefonts/Lat15-VGA16.psf.gz",
        "/usr/share/consolefonts/Lat15-VGA16.psf",
        "/usr/share/consolefonts/Uni2-VGA16.psf.gz",
        "/usr/share/consolefonts/Lat15-Fixed16.psf.gz",
        "/usr/share/kbd/consolefonts/lat1-16.psfu.gz",
    },
};

FontFiles g_files = kDefaultFiles;
Font g_system;
bool g_loaded = false;

// The first of the files that reads as a font. A file that is missing or
// damaged is passed over.
bool load_first(const std::vector<std::string>& paths, Font& out) {
    std::vector<uint8_t> data;
    for (const std::string& path : paths) {
        Font f;
        if (dos_read_file(path, data, FONT_FILE_LIMIT) && parse_psf(data, f, nullptr)) {
            out = f;
            return true;
        }
    }
    return false;
}

}  // namespace

const FontFiles& default_font_files() { return kDefaultFiles; }

void use_font_files(const FontFiles& files) {
    g_files = files;
    g_loaded = false;
}

bool load_fonts() {
    if (g_loaded) return true;
    Font system;
    if (!load_first(g_files.system, system)) return false;
    g_system = system;
    g_loaded = true;
    return true;
}

const Font& font(int index) { return index == 1 ? kSmallFont : g_system; }

}  // namespace vdi
