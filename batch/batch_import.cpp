// --import-png: every picture becomes one icon of one collection.
#include <cstdio>
#include <vector>

#include "formats/rcs_lines.h"
#include "documents/doc_store.h"
#include "batch/batch_commands.h"
#include "batch/batch_load.h"
#include "batch/batch_names.h"
#include "batch/batch_output.h"
#include "batch/batch_report.h"
#include "formats/icon_pixels.h"
#include "formats/png_file.h"

namespace {

// The largest icon a picture makes: what GEM's icons are at most, and what
// every format and the document grid hold.
constexpr int MAX_ICON_W = 64;
constexpr int MAX_ICON_H = 48;

bool import_picture(const std::string& name, int16_t into) {
    FILE* f = batch_open_input(name);
    if (f == nullptr) return false;
    RgbaImage image;
    std::string error;
    const bool read = png_read_rgba(f, MAX_ICON_W, MAX_ICON_H, image, error);
    std::fclose(f);
    if (!read) {
        batch_fail(name, error);
        return false;
    }
    // Rows of icons are whole 16-bit words: the picture is padded on the right.
    const auto w = int16_t((image.width + 15) / 16 * 16);
    const auto h = int16_t(image.height);
    const size_t plane = size_t(plane_row_bytes(w)) * size_t(h);
    std::vector<uint8_t> mask(plane), data(plane);
    rgba_to_icon(image.pixels.data(), image.width, image.height, w, mask.data(), data.data());

    std::string caption = caption_from_png_name(name);
    ICONBLK ib = rcs_template(w, h, nullptr);
    ib.ib_pmask = reinterpret_cast<int16_t*>(mask.data());
    ib.ib_pdata = reinterpret_cast<int16_t*>(data.data());
    ib.ib_ptext = caption.data();
    if (const int16_t added = doc_add_icon(into, &ib); added != 0) {
        batch_fail(name, "does not fit: " + batch_store_text(added));
        return false;
    }
    return true;
}

}  // namespace

void batch_import_png(const BatchOptions& o) {
    collect_and_write(o, "picture", [](const std::string& name, int16_t into, bool) { return import_picture(name, into); });
}
