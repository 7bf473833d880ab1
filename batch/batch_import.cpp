// --import-png: every picture becomes one icon of one collection.
#include <algorithm>
#include <cstdio>
#include <string>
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

int g_scale = 1;  // --scale of this run

// Each scale x scale square of what --export-png --scale wrote, back as the
// one pixel it was made of (its top left pixel stands for it).
RgbaImage unscaled(const RgbaImage& in, int scale) {
    if (scale == 1) return in;
    RgbaImage out;
    out.width = in.width / scale;
    out.height = in.height / scale;
    out.pixels.resize(size_t(out.width) * size_t(out.height) * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            std::copy_n(in.pixels.data() + (size_t(y * scale) * size_t(in.width) + size_t(x * scale)) * 4, 4,
                        out.pixels.data() + (size_t(y) * size_t(out.width) + size_t(x)) * 4);
    return out;
}

bool import_picture(const std::string& name, int16_t into, int scale) {
    FILE* f = batch_open_input(name);
    if (f == nullptr) return false;
    RgbaImage read_image;
    std::string error;
    const bool read = png_read_rgba(f, MAX_ICON_W * scale, MAX_ICON_H * scale, read_image, error);
    std::fclose(f);
    if (!read) {
        batch_fail(name, error);
        return false;
    }
    if (read_image.width % scale != 0 || read_image.height % scale != 0) {
        batch_fail(name, "is " + std::to_string(read_image.width) + " x " + std::to_string(read_image.height) +
                             " pixels, not whole squares of --scale " + std::to_string(scale));
        return false;
    }
    const RgbaImage image = unscaled(read_image, scale);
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
    // The take of collect_and_write is a plain function: the scale waits for it here.
    g_scale = o.scale;
    collect_and_write(o, "picture", [](const std::string& name, int16_t into, bool, FileLosses*) {
        return import_picture(name, into, g_scale);
    });
}
