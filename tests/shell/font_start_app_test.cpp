// Start-up on damaged fonts: a font file that cannot be read, whatever is
// wrong with it, stops the program just where a missing font file does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gem/vdi/fonts.h"
#include "tests/support/app_runner.h"
#include "tests/support/font_fixtures.h"

namespace fs = std::filesystem;
using fontfix::Bytes;

namespace {

// The host's own font files come back after the test, and are read afresh.
struct HostFontsAfterwards {
    ~HostFontsAfterwards() { vdi::use_font_files(vdi::default_font_files()); }
};

struct Outcome {
    bool ended = false;
    int status = -1;
    std::vector<uint8_t> screen;
};

Outcome start_with(const vdi::FontFiles& files) {
    vdi::use_font_files(files);
    AppRunner app;
    EXPECT_TRUE(app.start());
    return Outcome{app.ended(), app.exit_status(), app.host.screen()};  // a running program is quit
}

}  // namespace

TEST(FontStart, ADamagedFontEndsTheStartAsAMissingOneDoes) {
    HostFontsAfterwards restore;
    const fs::path dir = fs::temp_directory_path() / ("tambex-fonts-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto file = [&](const std::string& name, const Bytes& b) {
        std::ofstream((dir / name).string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), long(b.size()));
        return (dir / name).string();
    };
    const Bytes psf1 = fontfix::make_psf1();
    const Bytes packed = fontfix::gzip(psf1);

    // The made font is enough to start on: what stops the start below is the damage.
    const Outcome good = start_with({{file("good.psf.gz", packed)}});
    ASSERT_FALSE(good.ended) << "the program did not start on the made font";

    const Outcome missing = start_with({{(dir / "none.psf").string()}});
    EXPECT_TRUE(missing.ended);
    EXPECT_EQ(missing.status, 4);

    Bytes huge_header = fontfix::make_psf2();
    fontfix::put32(huge_header, fontfix::PSF2_HEADER_SIZE, 0xFFFFFFF0, false);

    struct Case {
        const char* name;
        vdi::FontFiles files;
    };
    const Case cases[] = {
        {"system font cut short", {{file("cut.psf", Bytes(psf1.begin(), psf1.begin() + 900))}}},
        {"system font's header size near 2^32", {{file("header.psf", huge_header)}}},
        {"system font's .gz cut short", {{file("cut.psf.gz", Bytes(packed.begin(), packed.end() - 5))}}},
        {"system font's .gz not gzip at all", {{file("plain.psf.gz", psf1)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = start_with(c.files);
        EXPECT_TRUE(o.ended);
        EXPECT_EQ(o.status, missing.status);
        EXPECT_TRUE(o.screen == missing.screen) << "the screen differs from a start without the font";
    }
    fs::remove_all(dir);
}
