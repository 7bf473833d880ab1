// The font readers take damaged files without reading outside them.
#include <gtest/gtest.h>

#include <vector>

#include "gem/dos/dos.h"
#include "gem/vdi/fonts.h"

namespace {
struct FontFile {
    const char* path;
    bool (*parse)(const std::vector<uint8_t>&, vdi::Font&);
};
const FontFile kFiles[] = {
    {"/usr/share/consolefonts/Lat15-VGA16.psf.gz", vdi::parse_psf},
    {"/usr/share/fonts/X11/misc/6x10-ISO8859-1.pcf.gz", vdi::parse_pcf},
};
}  // namespace

TEST(FontFiles, CutOrDamagedFilesAreRefusedOrReadSafely) {
    for (const FontFile& f : kFiles) {
        SCOPED_TRACE(f.path);
        std::vector<uint8_t> data;
        if (!dos_read_file(f.path, data)) GTEST_SKIP() << f.path << " is not installed";
        vdi::Font font;
        ASSERT_TRUE(f.parse(data, font));
        // Cut short at many places: refused, or (a PSF cut inside its Unicode
        // table) read from what is there.
        for (size_t len = 0; len < data.size(); len += 1 + len / 8) {
            std::vector<uint8_t> cut(data.begin(), data.begin() + long(len));
            (void)f.parse(cut, font);
        }
        EXPECT_FALSE(f.parse(std::vector<uint8_t>(data.begin(), data.begin() + 40), font));
        // Every byte of the first kilobyte set to a large value in turn.
        for (size_t i = 0; i < 1024 && i < data.size(); ++i) {
            std::vector<uint8_t> bad = data;
            bad[i] = 0xFF;
            (void)f.parse(bad, font);
        }
    }
}

TEST(FontFiles, WholeFileReadingInflatesGzipAndRefusesWhatIsNotThere) {
    std::vector<uint8_t> data;
    ASSERT_FALSE(dos_read_file("/nonexistent/file.gz", data));
    EXPECT_TRUE(data.empty());
    EXPECT_FALSE(dos_read_file("/", data));
    if (!dos_read_file("/usr/share/consolefonts/Lat15-VGA16.psf.gz", data)) GTEST_SKIP() << "no console font";
    ASSERT_GE(data.size(), 4u);
    EXPECT_EQ(data[0], 0x36);  // the PSF magic of the inflated file
    EXPECT_EQ(data[1], 0x04);
}
