// ICO files as other programs see them: icoutils' icotool, Pillow and
// ImageMagick must find black, white and transparent pixels where this
// program's planes have them, in files it writes and in the sample files.
// Each tool is skipped, saying so, when it is not installed.
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <dirent.h>
#include <functional>

#include "base/memory.h"
#include "formats/icon_readers.h"
#include "tests/support/writer_fixtures.h"

namespace {

struct Rgba {
    int w = 0, h = 0;
    Bytes px;  // 4 bytes a pixel, top row first
};

bool have(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

Bytes run(const std::string& command) {
    Bytes out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        uint8_t buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.insert(out.end(), buf, buf + n);
        ::pclose(p);
    }
    return out;
}

std::string temp_path(const std::string& name) {
    return testing::TempDir() + "tambex-interop-" + std::to_string(::getpid()) + "-" + name;
}

Rgba decode_png(const std::string& path) {
    Rgba r;
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return r;
    img.format = PNG_FORMAT_RGBA;
    r.px.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, r.px.data(), 0, nullptr)) return Rgba{};
    r.w = int(img.width);
    r.h = int(img.height);
    return r;
}

// Image `entry` (directory order, from 0) of the file as each tool decodes it.
Rgba by_icotool(const std::string& ico, int entry) {
    const std::string png = temp_path("icotool.png");
    std::remove(png.c_str());
    run("icotool -x -i " + std::to_string(entry + 1) + " -o '" + png + "' '" + ico + "' 2>/dev/null");
    Rgba r = decode_png(png);
    std::remove(png.c_str());
    return r;
}

std::string python() { return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3"; }
bool have_pillow() { return std::system((python() + " -c 'import PIL.IcoImagePlugin' 2>/dev/null").c_str()) == 0; }

// Pillow orders the directory its own way: the image is found by its offset.
Rgba by_pillow(const std::string& ico, uint32_t offset, int w, int h) {
    const std::string script =
        "import sys\n"
        "from PIL import IcoImagePlugin\n"
        "f = IcoImagePlugin.IcoFile(open(sys.argv[1], 'rb'))\n"
        "i = [e['offset'] for e in f.entry].index(int(sys.argv[2]))\n"
        "sys.stdout.buffer.write(f.frame(i).convert('RGBA').tobytes())\n";
    Rgba r;
    r.px = run(python() + " -c \"" + script + "\" '" + ico + "' " + std::to_string(offset) + " 2>/dev/null");
    if (r.px.size() == size_t(w) * size_t(h) * 4) r.w = w, r.h = h;
    return r;
}

std::string magick() {
    for (const char* tool : {"magick", "convert-im6.q16"})
        if (have(tool)) return std::string(tool) + (std::string(tool) == "magick" ? " convert" : "");
    return "";
}
Rgba by_imagemagick(const std::string& ico, int entry, int w, int h) {
    Rgba r;
    r.px = run(magick() + " '" + ico + "[" + std::to_string(entry) + "]' -depth 8 rgba:- 2>/dev/null");
    if (r.px.size() == size_t(w) * size_t(h) * 4) r.w = w, r.h = h;
    return r;
}

// What a pixel of a stored icon must look like: 'k' black, 'w' white, 't'
// transparent, or '?' for data without mask (the screen inverted), which
// a picture cannot show.
char expected_pixel(const Bytes& mask, const Bytes& data, int w, int x, int y) {
    const size_t rb = size_t((w + 15) / 16) * 2;
    const size_t word = size_t(y) * rb + size_t(x / 16) * 2;
    const int bit = 15 - x % 16;
    const bool m = ((mask[word] | (mask[word + 1] << 8)) >> bit) & 1;
    const bool d = ((data[word] | (data[word + 1] << 8)) >> bit) & 1;
    return m ? (d ? 'k' : 'w') : (d ? '?' : 't');
}

char seen_pixel(const Rgba& r, int x, int y) {
    const uint8_t* p = &r.px[(size_t(y) * size_t(r.w) + size_t(x)) * 4];
    if (p[3] == 0) return 't';
    if (p[3] == 255 && p[0] == 0 && p[1] == 0 && p[2] == 0) return 'k';
    if (p[3] == 255 && p[0] == 255 && p[1] == 255 && p[2] == 255) return 'w';
    return 'x';
}

// Counts the pixels of icon k of doc that the tool shows otherwise.
int mismatches(const Rgba& seen, int16_t doc, int k) {
    const ICONBLK& ib = doc_win[doc].icons[k];
    if (seen.w != ib.ib_wicon || seen.h != ib.ib_hicon) return -1;
    const Bytes mask = mask_of(doc, k), data = data_of(doc, k);
    int bad = 0;
    for (int y = 0; y < seen.h; ++y)
        for (int x = 0; x < seen.w; ++x) {
            const char want = expected_pixel(mask, data, ib.ib_wicon, x, y);
            if (want != '?' && seen_pixel(seen, x, y) != want) ++bad;
        }
    return bad;
}

using Decode = std::function<Rgba(const std::string& ico, int entry, uint32_t offset, int w, int h)>;

struct Tool {
    const char* name;
    bool present;
    Decode decode;
};
std::vector<Tool> tools() {
    return {
        {"icotool (icoutils)", have("icotool"),
         [](const std::string& f, int e, uint32_t, int, int) { return by_icotool(f, e); }},
        {"Pillow (python3-pil)", have_pillow(),
         [](const std::string& f, int, uint32_t o, int w, int h) { return by_pillow(f, o, w, h); }},
        {"ImageMagick (imagemagick)", !magick().empty(),
         [](const std::string& f, int e, uint32_t, int w, int h) { return by_imagemagick(f, e, w, h); }},
    };
}

uint32_t get32(const Bytes& b, size_t at) { return uint32_t(get16(b, at)) | (uint32_t(get16(b, at + 2)) << 16); }

void save_bytes(const std::string& path, const Bytes& b) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

}  // namespace

TEST_F(WriterTest, OtherProgramsSeeTheIconsWeWrite) {
    const int16_t doc = new_doc();
    // Random planes hold every kind of pixel, in sizes with and without row padding.
    const struct { int16_t w, h; } sizes[] = {{32, 32}, {48, 24}, {16, 16}, {64, 48}};
    for (const auto& s : sizes) ASSERT_EQ(add_icon(doc, icon_of(s.w, s.h, uint32_t(s.w + s.h))), 0);
    const Written w = write_with(write_ico_file, doc);
    ASSERT_EQ(w.result, 0);
    const std::string path = temp_path("ours.ico");
    save_bytes(path, w.bytes);

    std::string missing;
    for (const Tool& tool : tools()) {
        if (!tool.present) {
            missing += std::string(" ") + tool.name;
            continue;
        }
        for (int k = 0; k < doc_win[doc].icon_count; ++k) {
            const ICONBLK& ib = doc_win[doc].icons[k];
            const Rgba seen = tool.decode(path, k, get32(w.bytes, 6 + 16 * size_t(k) + 12), ib.ib_wicon, ib.ib_hicon);
            EXPECT_EQ(mismatches(seen, doc, k), 0) << tool.name << ", image " << k;
        }
    }
    std::remove(path.c_str());
    if (!missing.empty()) GTEST_SKIP() << "not installed:" << missing;
}

TEST_F(WriterTest, OtherProgramsSeeTheSampleImagesAsWeRead) {
    REQUIRE_SAMPLES();
    std::vector<std::string> files;
    if (DIR* dir = opendir((samples_dir() + "/ico").c_str())) {
        while (const dirent* e = readdir(dir))
            if (e->d_name[0] != '.') files.push_back(samples_dir() + "/ico/" + e->d_name);
        closedir(dir);
    }
    std::sort(files.begin(), files.end());
    const std::vector<Tool> all = tools();
    std::string missing;
    for (const Tool& tool : all)
        if (!tool.present) missing += std::string(" ") + tool.name;
    int compared = 0;
    for (const std::string& path : files) {
        const Bytes b = read_bytes(path);
        free_all_docs();
        const int16_t doc = read_with(read_ico_file, b);
        if (doc < 0) continue;
        // The reader's icons follow the directory entries it accepts, in order:
        // each entry is put to the reader's converter to know which.
        int k = 0;
        const int count = int16_t(get16(b, 4));
        FILE* f = file_of(b);
        for (int e = 0; e < count && k < doc_win[doc].icon_count; ++e) {
            const size_t at = 6 + 16 * size_t(e);
            const int bw = b[at] == 0 ? 256 : b[at], bh = b[at + 1] == 0 ? 256 : b[at + 1];
            const uint8_t colours = b[at + 2];
            if (doc_plane_bytes(int16_t(bw), int16_t(bh)) < 0) continue;
            const uint32_t offset = get32(b, at + 12);
            ICONBLK ib{};
            ib.ib_wicon = int16_t(bw), ib.ib_hicon = int16_t(bh);
            SkipReason why;
            const int bits = get16(b, at + 6);
            const bool known = bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
            const int listed = known ? bits : colours == 2 ? 1 : colours == 16 ? 4 : 0;
            if (std::fseek(f, long(offset), SEEK_SET) != 0 || read_ico_image(f, &ib, listed, &why) != 0) continue;
            mem_free(ib.ib_pdata);
            mem_free(ib.ib_pmask);
            const int icon = k++;
            // Only 2-colour images of a black and white palette are shown as
            // this program reads them; other palettes it takes as black and white
            // too, and other depths are dithered.
            const uint8_t* pal = &b[offset + 40];
            if (get16(b, offset + 14) != 1 || pal[0] | pal[1] | pal[2] || (pal[4] & pal[5] & pal[6]) != 0xFF) continue;
            for (const Tool& tool : all) {
                if (!tool.present) continue;
                // A tool stricter than this reader may refuse an image
                // (icotool does a size field that disagrees): nothing to compare.
                const Rgba seen = tool.decode(path, e, offset, bw, bh);
                if (seen.w == 0) continue;
                EXPECT_EQ(mismatches(seen, doc, icon), 0) << tool.name << ": " << path << " entry " << e;
                ++compared;
            }
        }
        std::fclose(f);
    }
    EXPECT_GT(compared, 2);
    if (!missing.empty()) GTEST_SKIP() << "not installed:" << missing;
}
