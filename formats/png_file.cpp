// libpng reports errors by a long jump back to the setjmp of its caller: the
// functions that set one up hold nothing that needs destroying, and every
// buffer they fill is made before the jump point.
#include "formats/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

namespace {

constexpr size_t SIGNATURE_BYTES = 8;
// The most one ancillary chunk may take: far beyond an icon's needs.
constexpr png_alloc_size_t PNG_CHUNK_LIMIT = 1u << 20;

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

enum class HeaderRead { GOOD, DAMAGED, SIZE };

// Signature checked, header read, and, for a size the caller takes, the
// transformations to 8-bit RGBA set. The size is asked before libpng makes
// its row buffers, which a damaged header's width would make any size.
HeaderRead read_header(png_structp png, png_infop info, FILE* f, const PngSizeCheck& accept, Header* h) {
    if (setjmp(png_jmpbuf(png))) return HeaderRead::DAMAGED;
    png_init_io(png, f);
    png_set_sig_bytes(png, int(SIGNATURE_BYTES));
    // An icon needs none of the chunks libpng would keep whole or inflate
    // (texts, colour profiles, palettes of suggestions, Exif): they are
    // passed over unread, whatever length they claim, and no other chunk
    // may ask for more than an icon's picture ever needs.
    static const png_byte kPassedOver[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kPassedOver, int(sizeof kPassedOver / 5));
    png_set_chunk_malloc_max(png, PNG_CHUNK_LIMIT);
    png_read_info(png, info);
    h->width = png_get_image_width(png, info);
    h->height = png_get_image_height(png, info);
    if (!accept(h->width, h->height)) return HeaderRead::SIZE;
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    (void)png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == size_t(h->width) * 4 ? HeaderRead::GOOD : HeaderRead::DAMAGED;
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

bool png_signature(const uint8_t* bytes, size_t n) {
    return n >= SIGNATURE_BYTES && png_sig_cmp(bytes, 0, SIGNATURE_BYTES) == 0;
}

PngFault png_read_picture(FILE* f, const PngSizeCheck& accept, RgbaImage& out, std::string* detail) {
    out = RgbaImage{};
    png_byte signature[SIGNATURE_BYTES];
    if (std::fread(signature, 1, SIGNATURE_BYTES, f) != SIGNATURE_BYTES || !png_signature(signature, SIGNATURE_BYTES))
        return std::ferror(f) ? PngFault::UNREADABLE : PngFault::NOT_PNG;
    Failure failure{};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, on_error, on_warning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return PngFault::NO_MEMORY;
    }
    PngFault fault = PngFault::NONE;
    Header h;
    const HeaderRead header = read_header(png, info, f, accept, &h);
    if (header == HeaderRead::DAMAGED) {
        fault = PngFault::DAMAGED;
    } else if (header == HeaderRead::SIZE) {
        fault = PngFault::SIZE;
    } else {
        // The size was taken by the caller: it fits an int and memory's reach.
        std::vector<png_bytep> rows;
        try {
            out.pixels.assign(size_t(h.width) * size_t(h.height) * 4, 0);
            rows.resize(size_t(h.height));
        } catch (const std::bad_alloc&) {
            fault = PngFault::NO_MEMORY;
        }
        if (fault == PngFault::NONE) {
            out.width = int(h.width);
            out.height = int(h.height);
            for (size_t y = 0; y < rows.size(); ++y) rows[y] = out.pixels.data() + y * size_t(out.width) * 4;
            if (!read_rows(png, info, rows.data())) fault = PngFault::DAMAGED;
        }
    }
    if (fault == PngFault::DAMAGED && std::ferror(f)) fault = PngFault::UNREADABLE;
    if (fault == PngFault::DAMAGED && detail != nullptr) *detail = failure.text;
    if (fault != PngFault::NONE) out = RgbaImage{};
    png_destroy_read_struct(&png, &info, nullptr);
    return fault;
}

bool png_read_rgba(FILE* f, int max_w, int max_h, RgbaImage& out, std::string& error) {
    png_uint_32 w = 0, h = 0;
    std::string detail;
    const auto within = [&](uint32_t pw, uint32_t ph) {
        w = pw, h = ph;
        return pw <= png_uint_32(max_w) && ph <= png_uint_32(max_h);
    };
    switch (png_read_picture(f, within, out, &detail)) {
    case PngFault::NONE: return true;
    case PngFault::NOT_PNG: error = "not a PNG file"; break;
    case PngFault::UNREADABLE: error = "could not be read"; break;
    case PngFault::NO_MEMORY: error = "out of memory"; break;
    case PngFault::DAMAGED: error = "damaged PNG: " + detail; break;
    case PngFault::SIZE:
        error = "is " + std::to_string(w) + " x " + std::to_string(h) + " pixels; an icon is at most " +
                std::to_string(max_w) + " x " + std::to_string(max_h);
        break;
    }
    return false;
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
