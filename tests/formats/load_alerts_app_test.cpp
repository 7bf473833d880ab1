// Files that cannot become a document, named on the command line of the
// running program: the alert of the resource file that says why, its button,
// and nothing left behind.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/format_fixtures.h"
#include "gem/aes/alerts.h"
#include "gem/aes/wm_core.h"
#include "base/current_windows.h"
#include "base/resource_strings.h"
#include "tests/support/app_screen.h"
#include "formats/icon_pixels.h"
#include "formats/png_file.h"
#include "formats/skipped_images.h"
#include "shell/file_alerts.h"
#include "tests/support/ico_files.h"
#include "tests/support/rsc_builder.h"
#include "tests/support/screen_text.h"
#include "tambex_rsc.h"
#include "tests/support/ui.h"

namespace fs = std::filesystem;

namespace {

constexpr uint16_t RETURN = 0x1C0D;

// Width of alert string n as the AES lays it out: the picture, its longest
// line and its longest button, in 8-pixel cells with their margins.
int alert_text_width(const char* text) {
    const aes::AlertText t = aes::parse_alert(text);
    size_t line = 0, button = 0;
    for (const std::string& s : t.lines) line = std::max(line, s.size());
    for (const std::string& s : t.buttons) button = std::max(button, s.size());
    const int text_col = t.icon != 0 ? 8 : 2;
    return (text_col + int(line) + 1 + int(button) + 1 + 2) * 8;
}
int alert_width(int16_t n) { return alert_text_width(get_rsrc_string(n)); }

// The one-button alert on the screen, by its width (it is centred across the
// screen, its button's right edge two cells in from the box's).
int shown_alert_width(const AppRunner& app) {
    const std::vector<Point> b = alert_buttons(app.host, 1);
    if (b.size() != 1) return -1;
    const int right_interior = b[0].x + 4;
    return 2 * (right_interior + 17 - 320);
}

int documents() {
    int n = 0;
    for (const DOCWIN& d : doc_win) n += d.in_use ? 1 : 0;
    return n;
}

// A file of its own under the temporary folder, removed afterwards.
class TempFile {
public:
    TempFile(const std::string& name, const Bytes& bytes)
        : path_(fs::temp_directory_path() / ("tambex-" + std::to_string(::getpid()) + "-" + name)) {
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ~TempFile() { fs::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

// An ICO file of n 2-colour 16 x 16 images, every entry naming the same image.
Bytes mono_ico(int n) {
    Bytes b(6, 0);
    put16(b, 2, 1);
    put16(b, 4, uint16_t(n));
    const size_t image = 6 + 16 * size_t(n);
    for (int i = 0; i < n; ++i) {
        const size_t e = 6 + 16 * size_t(i);
        b.resize(e + 16, 0);
        b[e] = 16;
        b[e + 1] = 16;
        b[e + 2] = 2;
        put32(b, e + 12, uint32_t(image));
    }
    Bytes head(48 + 64 + 64, 0);
    put32(head, 0, 40);
    put32(head, 4, 16);
    put32(head, 8, 32);
    b.insert(b.end(), head.begin(), head.end());
    return b;
}

class LoadAlerts : public ScreenTest {
protected:
    // Starts with the file, expects alert n over the loading and answers it.
    void expect_alert_then_nothing(const std::string& file, int16_t n) {
        expect_alert_then_nothing(
            file, [n] { return std::string(get_rsrc_string(n)); }, {}, "alert " + std::to_string(n));
    }
    // The same for the alert of that text (made once the program has its
    // resource file), showing the lines given.
    void expect_alert_then_nothing(const std::string& file, const std::function<std::string()>& text,
                                   const std::vector<std::string>& lines, const std::string& what) {
        AppRunner app({file});
        ASSERT_TRUE(app.start());
        EXPECT_FALSE(app.ended()) << "the alert waits for its button";
        EXPECT_EQ(shown_alert_width(app), alert_text_width(text().c_str())) << what << " is shown";
        for (const std::string& line : lines) EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), line)) << line;
        // The file is read before its window would open: none is there under the alert.
        for (int16_t h = 1; h < aes::MAX_WINDOWS; ++h) EXPECT_EQ(aes::window(h), nullptr) << "window " << h;
        app.host.key(RETURN);
        ASSERT_TRUE(app.idle());
        EXPECT_FALSE(app.ended());
        EXPECT_EQ(documents(), 0) << "no document is left";
        EXPECT_EQ(aes::top_window(), 0) << "no window is left";
        EXPECT_EQ(cur_doc, -1);
        EXPECT_EQ(shown_alert_width(app), -1) << "the alert is gone";
        shot_on_failure(app);
    }
};

// Files of images of every depth open whole; those whose every image is left
// out say how many and why.
TEST_F(LoadAlerts, IcoSamplesOfNoImageThatCanBeReadSayWhy) {
    const struct {
        const char* file;
        SkipReason why;
        const char* line;
    } cases[] = {
        {"ico/imagers_crash-981fee30.ico", SKIP_KIND, "1 of a kind TAMBEX cannot read"},  // run-length compressed
        {"ico/imagers_oom-ff076e70.ico", SKIP_DAMAGED, "1 damaged or cut short"},         // a PNG of another size
        {"ico/pillow_decompression_bomb.ico", SKIP_DAMAGED, "1 damaged or cut short"},  // header far from the directory
        {"ico/pillow_hopper_unexpected.ico", SKIP_DAMAGED, "1 damaged or cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        if (!have_sample(c.file)) GTEST_SKIP() << "sample file " << c.file << " not found under " TAMBEX_SAMPLES_DIR;
        SkippedImages s;
        s.add(c.why);
        const std::string path = sample(c.file), name = path.substr(path.rfind('/') + 1);
        expect_alert_then_nothing(
            path, [&] { return skipped_alert_text(s, true, path.c_str()); },
            {name, "holds no image TAMBEX can read:", c.line}, "the alert of no image");
    }
}

TEST_F(LoadAlerts, IcoSamplesOfTrueColourAndPngImagesOpenWithoutAWord) {
    for (const char* f : {"ico/imagers_lenient-bpp.ico", "ico/imagers_truncated_mask_32bpp.ico",
                          "ico/pillow_hopper_mask.ico", "ico/nsis_nsis3-install.ico"}) {
        SCOPED_TRACE(f);
        if (!have_sample(f)) GTEST_SKIP() << "sample file " << f << " not found under " TAMBEX_SAMPLES_DIR;
        AppRunner app({sample(f)});
        ASSERT_TRUE(app.start());
        EXPECT_EQ(shown_alert_width(app), -1) << "no alert";
        ASSERT_EQ(documents(), 1);
        EXPECT_NE(aes::top_window(), 0);
        EXPECT_GT(doc_win[0].icon_count, 0);
        shot_on_failure(app);
    }
}

// An image the store cannot hold is left out, and the user is told over the
// window of the rest, by the file's name.
TEST_F(LoadAlerts, ImagesLeftOutAreToldOverTheWindowOfTheRest) {
    IcoFile ico({32, 24, 16});
    SkippedImages s;
    s.add(SKIP_SIZE);
    AppRunner app({ico.path()});
    ASSERT_TRUE(app.start());
    const std::string text = skipped_alert_text(s, false, ico.path().c_str());
    // The name without its folder, cut to the alert's line with "...".
    std::string name = ico.path().substr(ico.path().rfind('/') + 1) + ":";
    if (name.size() > 40) name = name.substr(0, 36) + "...:";
    ASSERT_EQ(documents(), 1);
    EXPECT_EQ(doc_win[0].icon_count, 2);
    EXPECT_NE(aes::top_window(), 0) << "the window is open under the alert";
    EXPECT_EQ(shown_alert_width(app), alert_text_width(text.c_str()));
    for (const std::string& line :
         {name, std::string("1 image(s) were left out:"), std::string("1 of a size TAMBEX cannot hold")})
        EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), line)) << line;
    app.host.key(RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(shown_alert_width(app), -1) << "the alert is gone";
    EXPECT_EQ(documents(), 1) << "the collection stays";
    shot_on_failure(app);
}

// A PNG file opens as a collection of one icon, untitled like a resource
// file's; one too large or damaged gives the alert that says so.
TEST_F(LoadAlerts, APngFileOpensAsOneIconOrSaysWhyNot) {
    RgbaImage pic;
    pic.width = 20, pic.height = 10;
    pic.pixels.assign(size_t(20 * 10 * 4), 0);
    for (int i = 0; i < 20 * 10; ++i) {
        uint8_t* p = &pic.pixels[size_t(i) * 4];
        const int x = i % 20;
        p[0] = p[1] = p[2] = x < 10 ? 0 : 255;  // dark left, light right
        p[3] = i / 20 < 5 ? 255 : 0;            // the lower half clear
    }
    const auto png_bytes = [](const RgbaImage& image) {
        FILE* f = std::tmpfile();
        std::string error;
        EXPECT_TRUE(png_write_rgba(f, image, error)) << error;
        Bytes b(size_t(std::ftell(f)));
        std::rewind(f);
        EXPECT_EQ(std::fread(b.data(), 1, b.size(), f), b.size());
        std::fclose(f);
        return b;
    };
    const Bytes good = png_bytes(pic);
    {
        TempFile file("PICTURE.PNG", good);
        AppRunner app({file.path()});
        ASSERT_TRUE(app.start());
        EXPECT_EQ(shown_alert_width(app), -1) << "no alert";
        ASSERT_EQ(documents(), 1);
        const DOCWIN& d = doc_win[0];
        ASSERT_EQ(d.icon_count, 1);
        EXPECT_STREQ(d.title, " Untitled ");
        EXPECT_EQ(d.format, FMT_NONE) << "Save goes through Save as";
        ASSERT_EQ(d.icons[0].ib_wicon, 32);  // padded to whole words
        ASSERT_EQ(d.icons[0].ib_hicon, 10);
        const Bytes mask = standard_plane(d.icons[0].ib_pmask, 40), data = standard_plane(d.icons[0].ib_pdata, 40);
        Bytes want_mask(40, 0), want_data(40, 0);
        rgba_to_icon(pic.pixels.data(), 20, 10, 32, want_mask.data(), want_data.data());
        EXPECT_EQ(mask, want_mask);
        EXPECT_EQ(data, want_data);
        EXPECT_EQ(want_mask[0], 0xFF) << "the rule itself: opaque pixels are mask";
        EXPECT_EQ(want_data[1], 0xFF) << "and the dark ones data";
        shot_on_failure(app);
    }
    RgbaImage huge;
    huge.width = 1024, huge.height = 1024;
    huge.pixels.assign(size_t(1024 * 1024 * 4), 255);
    Bytes damaged = good;
    damaged[33 + 3] ^= 0x40;  // the first chunk's length after the header: its data runs elsewhere
    const struct {
        const char* what;
        Bytes bytes;
        int16_t alert;
    } cases[] = {
        {"larger than the store holds", png_bytes(huge), AL_PNG_SIZE},
        {"a chunk length that lies", damaged, AL_PNG_DAMAGED},
        {"cut short", Bytes(good.begin(), good.begin() + long(good.size() / 2)), AL_PNG_DAMAGED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFile file("BAD.PNG", c.bytes);
        expect_alert_then_nothing(file.path(), c.alert);
    }
}

TEST_F(LoadAlerts, TheSeventyThirdImageGivesAlert7AndNoDocument) {
    TempFile f("73.ico", mono_ico(73));
    expect_alert_then_nothing(f.path(), 7);
}

TEST_F(LoadAlerts, SeventyTwoImagesMakeAFullDocument) {
    TempFile f("72.ico", mono_ico(72));
    AppRunner app({f.path()});
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(doc_win[0].in_use);
    EXPECT_EQ(doc_win[0].icon_count, 72);
    EXPECT_STREQ(doc_win[0].info, "Windows ICO format. 72 images.");
}

TEST_F(LoadAlerts, DesktopRecordsOfASizeNoIconCanHaveGiveAlert5) {
    // 72 records of 24 x 24 pixels: rows that are not whole words.
    Bytes b(2452 + 64, 0);
    put16(b, 0, 2312 + 2452);
    put16(b, 2, 2312);
    for (int i = 0; i < 72; ++i) {
        put16(b, size_t(4 + 34 * i + 22), 24);
        put16(b, size_t(4 + 34 * i + 24), 24);
    }
    TempFile f("odd.icn", b);
    expect_alert_then_nothing(f.path(), 5);
}

TEST_F(LoadAlerts, ANinthFileGivesAlert1AndTheEightStay) {
    std::vector<std::string> files;
    for (const char* f : {"desktop/gemxm_DESKHI.ICN", "desktop/gemxm_DESKLO.ICN", "desktop/opengem_DESKHI.ICN",
                          "desktop/opengem_DESKLO.ICN", "desktop/emutos2002_deskhi.icn", "ico/putty_putty.ico",
                          "ico/imagers_smile.ico", "ico/infozip_sfxw.ico", "ico/putty_pageants.ico"}) {
        if (!have_sample(f)) GTEST_SKIP() << "sample file " << f << " not found under " TAMBEX_SAMPLES_DIR;
        files.push_back(sample(f));
    }
    AppRunner app(files);
    ASSERT_TRUE(app.start());
    EXPECT_EQ(documents(), 8);
    EXPECT_EQ(shown_alert_width(app), alert_width(1)) << "alert 1 is shown";
    app.host.key(RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(documents(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(std::string(doc_win[i].path), ui::dos_name(files[size_t(i)]));
    EXPECT_EQ(cur_doc, 7);
    shot_on_failure(app);
}

// A resource file is refused whole, with the alert that says what is wrong.
TEST_F(LoadAlerts, DamagedResourceFilesGiveTheAlertThatSaysWhy) {
    using namespace rsctest;
    auto with = [](int icons, auto change) {
        Built r = build_rsc(true, icons);
        change(r);
        return r.b;
    };
    struct Case {
        const char* what;
        Bytes bytes;
        int16_t alert;
    };
    const Case cases[] = {
        {"cut short", with(1, [](Built& r) { r.b.resize(r.b.size() - 1); }), AL_RSC_OUTSIDE},
        {"siblings in a ring", with(1, [](Built& r) { set_word(r.b, r.object(2), 1, r.big); }), AL_RSC_TREE},
        {"icon of height 0", with(1, [](Built& r) { set_word(r.b, r.iconblk + 24, 0, r.big); }), AL_RSC_SIZE},
        {"73 icons", with(71, [](Built&) {}), AL_RSC_MANY},
        {"nothing to show",
         with(1,
              [](Built& r) {
                  set_word(r.b, r.object(1) + 6, G_BOX, r.big);
                  set_word(r.b, r.object(2) + 6, G_BOX, r.big);
                  r.header(W_NIMAGES, 0);
              }),
         AL_RSC_EMPTY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFile file("DAMAGED.RSC", c.bytes);
        expect_alert_then_nothing(file.path(), c.alert);
    }
}

// Damaged files fail without an alert or load what they hold; none leaves a
// half-made document or stops the program.
TEST_F(LoadAlerts, DamagedSamplesFailQuietlyOrLoad) {
    struct Case {
        const char* file;
        int icons;  // 0: refused
    };
    const Case cases[] = {
        {"ico/pillow_ico1device_independent.ico", 0},  // not an ICO header: read as a desktop file
        {"rcs/opengem_hires_BULLET.ICN", 1},           // the data array alone: it is the mask too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (!have_sample(c.file)) GTEST_SKIP() << "sample file " << c.file << " not found under " TAMBEX_SAMPLES_DIR;
        AppRunner app({sample(c.file)});
        ASSERT_TRUE(app.start());
        EXPECT_FALSE(app.ended());
        EXPECT_EQ(shown_alert_width(app), -1) << "no alert";
        EXPECT_EQ(documents(), c.icons ? 1 : 0);
        if (c.icons) {
            EXPECT_EQ(doc_win[0].icon_count, c.icons);
        }
        EXPECT_EQ(aes::top_window() != 0, c.icons != 0);
        shot_on_failure(app);
    }
}

}  // namespace
