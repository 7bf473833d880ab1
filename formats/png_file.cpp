// libpng reports errors by a long jump back to the setjmp of its caller: the
// functions that set one up hold nothing that needs destroying, and every
// buffer they fill is made before the jump point.
#include "formats/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace {

constexpr size_t SIGNATURE_BYTES = 8;

// libpng's message, kept in the error pointer for the caller.
struct Failure {
    char text[200];
};

void on_error(png_structp png, png_const_charp message) {
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    std::snprintf(failure->text, sizeof failure->text, "%s", message != nullptr ? message : "damaged PNG");
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}  // a picture that reads is good enough

struct Header {
    png_uint_32 width = 0, height = 0;
};

// Signature checked, header read, and the transformations to 8-bit RGBA set.
bool read_header(png_structp png, png_infop info, FILE* f, Header* h) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    png_set_sig_bytes(png, int(SIGNATURE_BYTES));
    png_read_info(png, info);
    h->width = png_get_image_width(png, info);
    h->height = png_get_image_height(png, info);
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    (void)png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == size_t(h->width) * 4;
}

bool read_rows(png_structp png, png_infop info, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

bool write_rows(png_structp png, png_infop info, FILE* f, const RgbaImage* image, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    // Icons are a few flat colours on a few thousand pixels: the quickest
    // compression, unfiltered rows and little memory lose next to nothing of
    // the size, and the start-up of zlib's bigger settings would be most of the work.
    png_set_compression_level(png, 1);
    png_set_compression_mem_level(png, 2);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, png_uint_32(image->width), png_uint_32(image->height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

}  // namespace

bool png_read_rgba(FILE* f, int max_w, int max_h, RgbaImage& out, std::string& error) {
    out = RgbaImage{};
    png_byte signature[SIGNATURE_BYTES];
    if (std::fread(signature, 1, SIGNATURE_BYTES, f) != SIGNATURE_BYTES || png_sig_cmp(signature, 0, SIGNATURE_BYTES) != 0) {
        error = std::ferror(f) ? "could not be read" : "not a PNG file";
        return false;
    }
    Failure failure{};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, on_error, on_warning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    Header h;
    bool ok = read_header(png, info, f, &h);
    if (!ok) {
        error = std::string("damaged PNG: ") + failure.text;
    } else if (h.width > png_uint_32(max_w) || h.height > png_uint_32(max_h)) {
        error = "is " + std::to_string(h.width) + " x " + std::to_string(h.height) + " pixels; an icon is at most " +
                std::to_string(max_w) + " x " + std::to_string(max_h);
        ok = false;
    } else {
        out.width = int(h.width);
        out.height = int(h.height);
        out.pixels.assign(size_t(out.width) * size_t(out.height) * 4, 0);
        std::vector<png_bytep> rows(size_t(out.height));
        for (int y = 0; y < out.height; ++y) rows[size_t(y)] = out.pixels.data() + size_t(y) * size_t(out.width) * 4;
        ok = read_rows(png, info, rows.data());
        if (!ok) {
            error = std::string("damaged PNG: ") + failure.text;
            out = RgbaImage{};
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

bool png_write_rgba(FILE* f, const RgbaImage& image, std::string& error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height) * 4) {
        error = "no picture to write";
        return false;
    }
    Failure failure{};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, on_error, on_warning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    std::vector<png_bytep> rows(size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(image.pixels.data() + size_t(y) * size_t(image.width) * 4);
    const bool ok = write_rows(png, info, f, &image, rows.data());
    if (!ok) error = failure.text;
    png_destroy_write_struct(&png, &info);
    return ok;
}
