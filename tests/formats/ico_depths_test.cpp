// ICO files of every depth as other programs write them (Pillow, and
// ImageMagick for 16 colours), read pixel by pixel against the rule computed
// here from the same source picture: each pixel's lightness (3 blue + 3 green
// + 2 red) / 32 against the 8 x 8 threshold table, as for 16-colour images;
// the mask from the AND bitmap, or for 32-bit and PNG images from the alpha
// (at least 128 is part of the icon); data only where the mask is.
// Then the same files damaged: each image is left out as damaged.
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "formats/icon_readers.h"
#include "formats/png_file.h"
#include "tests/support/writer_fixtures.h"

namespace {

std::string python() { return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3"; }
bool have_pillow() { return std::system((python() + " -c 'import PIL.IcoImagePlugin' 2>/dev/null").c_str()) == 0; }
std::string magick() {
    for (const char* tool : {"magick", "convert-im6.q16"})
        if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0)
            return std::string(tool) + (std::string(tool) == "magick" ? " convert" : "");
    return "";
}

uint32_t get32(const Bytes& b, size_t at) { return uint32_t(get16(b, at)) | (uint32_t(get16(b, at + 2)) << 16); }

// A w x h picture of 16 colours of a random palette, the alpha of each pixel
// one of those around the threshold; black and white only when `mono`.
RgbaImage source(int w, int h, uint32_t seed, bool mono) {
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, uint8_t(seed >> 16); };
    uint8_t palette[16][3];
    for (auto& c : palette)
        for (uint8_t& v : c) v = next();
    static constexpr uint8_t ALPHAS[] = {0, 0, 100, 127, 128, 200, 255, 255, 255, 255};
    RgbaImage im;
    im.width = w, im.height = h;
    im.pixels.resize(size_t(w * h * 4));
    for (int i = 0; i < w * h; ++i) {
        uint8_t* p = &im.pixels[size_t(i) * 4];
        const uint8_t* c = palette[next() & 15];
        if (mono) {
            p[0] = p[1] = p[2] = next() & 1 ? 255 : 0;
        } else {
            p[0] = c[0], p[1] = c[1], p[2] = c[2];
        }
        p[3] = ALPHAS[next() % 10];
    }
    return im;
}

RgbaImage opaque(RgbaImage im) {
    for (size_t i = 3; i < im.pixels.size(); i += 4) im.pixels[i] = 255;
    return im;
}

void save_png(const std::string& path, const RgbaImage& im) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::string error;
    EXPECT_TRUE(png_write_rgba(f, im, error)) << error;
    std::fclose(f);
}

// Pixel (x, y) of a standard-form plane.
bool bit(const Bytes& plane, int w, int x, int y) {
    const size_t at = size_t(y) * size_t((w + 15) / 16 * 2) + size_t(x / 8 ^ 1);
    return (plane[at] >> (7 - x % 8)) & 1;
}

enum class Rule { MONO, COLOUR, COLOUR_ALPHA };

// Pixels of icon k of doc that differ from the rule applied to the source.
int off_rule(int16_t doc, int k, const RgbaImage& src, Rule rule) {
    const ICONBLK& ib = doc_win[doc].icons[k];
    if (ib.ib_wicon != src.width || ib.ib_hicon != src.height) return -1;
    const Bytes mask = mask_of(doc, k), data = data_of(doc, k);
    int off = 0;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const uint8_t* p = &src.pixels[(size_t(y) * size_t(src.width) + size_t(x)) * 4];
            const bool shown = rule != Rule::COLOUR_ALPHA || p[3] >= 128;
            const int light = (3 * p[2] + 3 * p[1] + 2 * p[0]) >> 5;
            const bool dark = rule == Rule::MONO ? p[0] == 0 : dither_matrix[y & 7][(x ^ 1) & 7] >= 64 + light;
            if (bit(mask, src.width, x, y) != shown || bit(data, src.width, x, y) != (shown && dark)) ++off;
        }
    return off;
}

class IcoDepths : public WriterTest {
protected:
    void SetUp() override {
        WriterTest::SetUp();
        dir_ = testing::TempDir() + "tambex-depths-" + std::to_string(::getpid()) + "/";
        std::system(("mkdir -p '" + dir_ + "'").c_str());
    }
    void TearDown() override {
        std::system(("rm -rf '" + dir_ + "'").c_str());
        WriterTest::TearDown();
    }
    std::string dir_;
};

// Pillow writes bitmaps of its picture's mode: "1" 1 bit, "P" 8 bits (the
// palette made here, so no colour is changed), "RGB" 24, "RGBA" 32 without an
// AND bitmap; and PNG images by default. ImageMagick writes 16 colours as 4 bits.
const char* const PILLOW_SCRIPT =
    "import sys\n"
    "from PIL import Image\n"
    "d = sys.argv[1]\n"
    "src = Image.open(d + 'src.png').convert('RGBA')\n"
    "rgb = Image.open(d + 'opaque.png').convert('RGB')\n"
    "Image.open(d + 'mono.png').convert('1').save(d + 'one.ico', sizes=[src.size], bitmap_format='bmp')\n"
    "cols = sorted(set(rgb.getdata()))\n"
    "p = Image.new('P', rgb.size)\n"
    "p.putpalette([v for c in cols for v in c])\n"
    "p.putdata([cols.index(c) for c in rgb.getdata()])\n"
    "p.save(d + 'p8.ico', sizes=[src.size], bitmap_format='bmp')\n"
    "rgb.save(d + 'rgb24.ico', sizes=[src.size], bitmap_format='bmp')\n"
    "src.save(d + 'rgba32.ico', sizes=[src.size], bitmap_format='bmp')\n"
    "src.save(d + 'png.ico', sizes=[src.size])\n"
    "Image.open(d + 'big.png').convert('RGBA').save(d + 'png256.ico', sizes=[(256, 256)])\n";

struct Made {
    const char* name;
    const RgbaImage* src;
    Rule rule;
    int bits;  // in the image's header; 0 for PNG
    std::function<void(Bytes&)> change;
};

// The image of entry 0 as its header gives it.
int header_bits(const Bytes& b) {
    const uint32_t at = get32(b, 6 + 12);
    return png_signature(&b[at], 8) ? 0 : get16(b, at + 14);
}

}  // namespace

TEST_F(IcoDepths, EveryDepthFollowsTheRulePixelByPixel) {
    if (!have_pillow()) GTEST_SKIP() << "not installed: Pillow (python3-pil)";
    const RgbaImage src = source(32, 32, 7, false), flat = opaque(src), mono = opaque(source(32, 32, 8, true));
    const RgbaImage big = source(256, 256, 9, false);
    save_png(dir_ + "src.png", src);
    save_png(dir_ + "opaque.png", flat);
    save_png(dir_ + "mono.png", mono);
    save_png(dir_ + "big.png", big);
    ASSERT_EQ(std::system((python() + " -c \"" + PILLOW_SCRIPT + "\" '" + dir_ + "'").c_str()), 0);
    const std::string im = magick();
    if (!im.empty()) {
        ASSERT_EQ(std::system((im + " '" + dir_ + "opaque.png' -colors 16 '" + dir_ + "im4.ico'").c_str()), 0);
        ASSERT_EQ(std::system((im + " '" + dir_ + "big.png' '" + dir_ + "im256.ico'").c_str()), 0);
    }

    // Pillow's 32-bit image with an AND bitmap after it that says nothing:
    // the alpha is the mask all the same.
    const auto empty_and_mask = [](Bytes& b) {
        b.insert(b.end(), 32 * 4, 0);
        put32(b, 6 + 8, get32(b, 6 + 8) + 32 * 4);
    };
    // Alpha 0 throughout, from a program that leaves it unused: the AND bitmap is the mask.
    const auto alpha_unused = [&src](Bytes& b) {
        const size_t px = get32(b, 6 + 12) + 40;
        for (size_t i = 3; i < 32 * 32 * 4; i += 4) b[px + i] = 0;
        for (int row = 31; row >= 0; --row)  // bottom row first, 1 = transparent
            for (int j = 0; j < 4; ++j) {
                uint8_t byte = 0;
                for (int k = 0; k < 8; ++k)
                    if (src.pixels[(size_t(row) * 32 + size_t(j * 8 + k)) * 4 + 3] < 128)
                        byte = uint8_t(byte | (0x80 >> k));
                b.push_back(byte);
            }
    };
    // The directory says 2 colours and 1 bit of an 8-bit image.
    const auto count_lies = [](Bytes& b) {
        b[6 + 2] = 2;
        put16(b, 6 + 6, 1);
    };
    const Made made[] = {
        {"one.ico", &mono, Rule::MONO, 1, nullptr},
        {"im4.ico", &flat, Rule::COLOUR, 4, nullptr},
        {"p8.ico", &flat, Rule::COLOUR, 8, nullptr},
        {"p8.ico", &flat, Rule::COLOUR, 8, count_lies},
        {"rgb24.ico", &flat, Rule::COLOUR, 24, nullptr},
        {"rgba32.ico", &src, Rule::COLOUR_ALPHA, 32, nullptr},
        {"rgba32.ico", &src, Rule::COLOUR_ALPHA, 32, empty_and_mask},
        {"rgba32.ico", &src, Rule::COLOUR_ALPHA, 32, alpha_unused},
        {"png.ico", &src, Rule::COLOUR_ALPHA, 0, nullptr},
        {"png256.ico", &big, Rule::COLOUR_ALPHA, 0, nullptr},  // entry size 0: 256
        {"im256.ico", &big, Rule::COLOUR_ALPHA, 32, nullptr},  // a 256 x 256 bitmap, entry size 0
    };
    std::string missing;
    for (const Made& m : made) {
        SCOPED_TRACE(m.name);
        Bytes b = read_bytes(dir_ + m.name);
        if (b.empty() && im.empty() && std::string(m.name).rfind("im", 0) == 0) {
            missing = " ImageMagick";
            continue;
        }
        ASSERT_GT(b.size(), 22u);
        ASSERT_EQ(header_bits(b), m.bits) << "the tool wrote another depth";
        if (m.src->width == 256) {
            EXPECT_EQ(b[6], 0) << "256 is written as 0";
        }
        if (m.change) m.change(b);
        free_all_docs();
        const int16_t doc = doc_alloc();
        FILE* f = file_of(b);
        SkippedImages skipped;
        ASSERT_EQ(read_ico_images(doc, f, &skipped), FILE_OK);
        std::fclose(f);
        EXPECT_EQ(skipped.total(), 0);
        ASSERT_EQ(doc_win[doc].icon_count, 1);
        EXPECT_EQ(off_rule(doc, 0, *m.src, m.rule), 0);
    }
    if (!missing.empty()) GTEST_SKIP() << "not installed:" << missing;
}

TEST_F(IcoDepths, DamagedImagesOfEachDepthAreLeftOutAsDamaged) {
    if (!have_pillow()) GTEST_SKIP() << "not installed: Pillow (python3-pil)";
    const RgbaImage src = source(32, 32, 7, false);
    save_png(dir_ + "src.png", src);
    save_png(dir_ + "opaque.png", opaque(src));
    save_png(dir_ + "mono.png", opaque(source(32, 32, 8, true)));
    save_png(dir_ + "big.png", source(256, 256, 9, false));
    ASSERT_EQ(std::system((python() + " -c \"" + PILLOW_SCRIPT + "\" '" + dir_ + "'").c_str()), 0);

    // Cut in the palette, or half way through the pixel rows.
    const auto cut_palette = [](Bytes& b) { b.resize(22 + 40 + 30); };
    const auto cut_pixels = [](Bytes& b) {
        const int bits = get16(b, 22 + 14);
        const uint32_t used = get32(b, 22 + 32);
        const size_t palette = bits > 8 ? 0 : 4 * size_t(used != 0 ? used : 1u << bits);
        b.resize(22 + 40 + palette + size_t(32 * 32 * bits / 8) / 2);
    };
    // The length of the PNG chunk named `type`, changed.
    const auto chunk_length = [](const char* type, uint32_t length) {
        return [type, length](Bytes& b) {
            const auto at = std::search(b.begin(), b.end(), type, type + 4) - b.begin() - 4;
            b[size_t(at)] = uint8_t(length >> 24), b[size_t(at) + 1] = uint8_t(length >> 16);
            b[size_t(at) + 2] = uint8_t(length >> 8), b[size_t(at) + 3] = uint8_t(length);
        };
    };
    const struct {
        const char* what;
        const char* file;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"8 bits, cut in the palette", "p8.ico", cut_palette},
        {"8 bits, cut in the pixel rows", "p8.ico", cut_pixels},
        {"24 bits, cut in the pixel rows", "rgb24.ico", cut_pixels},
        {"32 bits, cut in the pixel rows", "rgba32.ico", cut_pixels},
        {"a header of a length no header has", "rgb24.ico", [](Bytes& b) { put32(b, 22, 7); }},
        {"PNG, cut short", "png.ico", [](Bytes& b) { b.resize(b.size() / 2); }},
        {"PNG whose pixel chunk's length lies", "png.ico", chunk_length("IDAT", 0x7FFFFF00)},
        {"PNG whose header chunk's length lies", "png.ico", chunk_length("IHDR", 14)},
        {"PNG of another size than its entry", "png.ico", [](Bytes& b) { b[6] = b[7] = 16; }},
        {"PNG claiming 256 x 256 in its entry", "png.ico", [](Bytes& b) { b[6] = b[7] = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b = read_bytes(dir_ + c.file);
        ASSERT_GT(b.size(), 22u);
        c.damage(b);
        free_all_docs();
        int16_t doc = doc_alloc();
        FILE* f = file_of(b);
        SkippedImages skipped;
        EXPECT_EQ(read_ico_images(doc, f, &skipped), FILE_NO_ICO_IMAGE);
        std::fclose(f);
        EXPECT_EQ(skipped.by_reason[SKIP_DAMAGED], 1);
        EXPECT_EQ(skipped.total(), 1);
        EXPECT_EQ(doc_win[doc].icon_count, 0) << "nothing half made";
    }
}
