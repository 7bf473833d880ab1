// The picture reader of --import-png on any bytes: it refuses them, or gives
// a picture within the size asked for, which then turns into icon planes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "formats/icon_pixels.h"
#include "formats/png_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = std::tmpfile();
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::rewind(f);
    RgbaImage image;
    std::string error;
    if (png_read_rgba(f, 64, 48, image, error)) {
        if (image.width < 1 || image.width > 64 || image.height < 1 || image.height > 48 ||
            image.pixels.size() != size_t(image.width) * size_t(image.height) * 4)
            std::abort();
        const auto w = int16_t((image.width + 15) / 16 * 16);
        std::vector<uint8_t> mask(size_t(plane_row_bytes(w)) * size_t(image.height));
        std::vector<uint8_t> planes_data(mask.size());
        rgba_to_icon(image.pixels.data(), image.width, image.height, w, mask.data(), planes_data.data());
    }
    std::fclose(f);
    return 0;
}
