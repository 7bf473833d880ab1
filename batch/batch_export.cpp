// --export-png: one picture per icon, as GEM draws it, into the folder given.
#include <algorithm>
#include <set>

#include "documents/doc_store.h"
#include "formats/icon_planes.h"
#include "gem/dos/dos.h"
#include "gem/gem.h"
#include "batch/batch_commands.h"
#include "batch/batch_load.h"
#include "batch/batch_names.h"
#include "batch/batch_report.h"
#include "formats/icon_pixels.h"
#include "formats/png_file.h"

namespace {

// Every pixel made a square of scale x scale pixels, edges kept sharp.
RgbaImage scaled(const RgbaImage& in, int scale) {
    if (scale == 1) return in;
    RgbaImage out;
    out.width = in.width * scale;
    out.height = in.height * scale;
    out.pixels.resize(size_t(out.width) * size_t(out.height) * 4);
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* src = in.pixels.data() + size_t(y / scale) * size_t(in.width) * 4;
        uint8_t* dst = out.pixels.data() + size_t(y) * size_t(out.width) * 4;
        for (int x = 0; x < out.width; ++x) std::copy_n(src + size_t(x / scale) * 4, 4, dst + size_t(x) * 4);
    }
    return out;
}

RgbaImage picture_of(DOCWIN& d, int k, int scale) {
    const ICONBLK& ib = d.icons[k];
    RgbaImage image;
    image.width = ib.ib_wicon;
    image.height = ib.ib_hicon;
    image.pixels.resize(size_t(image.width) * size_t(image.height) * 4);
    const IconColours colours = icon_colours(ib.ib_char);
    {
        const StandardFormIcon planes(d, k);
        icon_to_rgba(planes.mask(), planes.data(), ib.ib_wicon, ib.ib_hicon, colours, image.pixels.data());
    }
    // The letter over both planes in the foreground colour, from the small
    // font, as on the desktop; the font is read only for icons that have one.
    uint16_t glyph[16];
    int16_t gw = 0, gh = 0;
    const auto letter = uint8_t(ib.ib_char & 0xFF);
    if (letter != 0 && vdi_small_glyph(letter, glyph, &gw, &gh))
        glyph_to_rgba(glyph, gw, gh, ib.ib_xchar, ib.ib_ychar, colours.fg, image.pixels.data(), ib.ib_wicon,
                      ib.ib_hicon);
    return scaled(image, scale);
}

// The atomic write of the icon files: a picture is there whole or not at all.
// Not waited for on the disk: pictures are made again at will, and one wait
// per picture would be most of the time an export takes.
bool write_picture(const std::string& path, const RgbaImage& image) {
    DosSafeFile sf;
    FILE* f = dos_safe_open(path.c_str(), sf);
    if (f == nullptr) {
        batch_fail(path, create_failure(path));
        return false;
    }
    std::string error;
    if (!png_write_rgba(f, image, error)) {
        dos_safe_discard(sf);
        batch_fail(path, "not written: " + error);
        return false;
    }
    if (dos_safe_commit_unsynced(sf) != 0) {
        batch_fail(path, "not written: the file could not be written whole");
        return false;
    }
    return true;
}

class Exporter {
public:
    explicit Exporter(const BatchOptions& o) : o_(o) {}

    void export_file(const std::string& file) {
        const int16_t doc = batch_load(file);
        if (doc < 0) return;
        DOCWIN& d = doc_win[doc];
        for (int k = 0; k < d.icon_count; ++k) export_icon(file, d, k);
        doc_free(doc);
    }

private:
    void export_icon(const std::string& file, DOCWIN& d, int k) {
        if (stored_plane_bytes(d, k) < 0) {
            batch_fail(file, "icon " + std::to_string(k) + " has no picture that can be read");
            return;
        }
        const long pixels = long(d.icons[k].ib_wicon) * o_.scale * long(d.icons[k].ib_hicon) * o_.scale;
        if (pixels > MAX_PICTURE_PIXELS) {
            batch_fail(
                file, "icon " + std::to_string(k) + " is too large for a picture at scale " + std::to_string(o_.scale));
            return;
        }
        const std::string path = path_in(o_.output, png_name_for(file, k, d.icons[k].ib_ptext));
        // Two inputs of one stem (a/desk.icn and b/desk.icn) would name the
        // same pictures: the second never replaces the first silently.
        if (!written_.insert(path).second) {
            batch_fail(file, "icon " + std::to_string(k) + ": " + path +
                                 " was already written from an earlier file; not replaced");
            return;
        }
        write_picture(path, picture_of(d, k, o_.scale));
    }

    const BatchOptions& o_;
    std::set<std::string> written_;
};

}  // namespace

void batch_export_png(const BatchOptions& o) {
    if (!dos_is_dir(o.output.c_str())) {
        batch_fail(o.output, "is not an existing folder; nothing written");
        return;
    }
    Exporter exporter(o);
    BatchProgress progress(o.files.size());
    for (size_t i = 0; i < o.files.size(); ++i) {
        progress.step(i, o.files[i]);
        exporter.export_file(o.files[i]);
    }
}
