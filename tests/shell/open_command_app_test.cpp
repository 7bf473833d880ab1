// File > Open as a person uses it on GEM files: the file selector lists
// resource files beside icon files, a resource file opens as an untitled
// collection that shows its icons as they look, and Save asks for a format
// and a name instead of writing a file of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "gem/gem.h"
#include "tambex_rsc.h"
#include "tests/support/app_screen.h"
#include "tests/support/app_test.h"
#include "tests/support/rsc_builder.h"
#include "tests/support/ui.h"

namespace {

// Where the file selector, centred on the screen, has its list and OK.
constexpr int FSEL_X = (640 - 62 * 8) / 2, FSEL_Y = (480 - 280) / 2;
Point fsel_row(int row) { return {FSEL_X + 56, FSEL_Y + 110 + 16 * row}; }
constexpr Point FSEL_OK{FSEL_X + 47 * 8 + 48, FSEL_Y + 190};

std::vector<std::vector<uint8_t>> planes_of(const DOCWIN& d) {
    std::vector<std::vector<uint8_t>> out;
    for (int k = 0; k < d.icon_count; ++k) {
        const ICONBLK& ib = d.icons[k];
        const size_t p = size_t(ib.ib_wicon / 8 * ib.ib_hicon);
        for (const int16_t* plane : {ib.ib_pmask, ib.ib_pdata}) {
            const auto* b = reinterpret_cast<const uint8_t*>(plane);
            out.emplace_back(b, b + p);
        }
    }
    return out;
}

void expect_icons_look_right(const AppRunner& app, const DOCWIN& d) {
    for (int k = 0; k < d.icon_count; ++k) {
        const IconLook look = look_of_icon(app.host, d, k);
        EXPECT_GT(look.checked, 0) << "icon " << k << " is on the screen";
        EXPECT_EQ(look.wrong, 0) << "icon " << k;
    }
}

class OpenCommand : public AppTest {};

TEST_F(OpenCommand, AResourceFileOpensUntitledAndSaveAsksWhereAndHow) {
    ui::ScratchDir dir("openrsc");
    const std::vector<uint8_t> resource = rsctest::build_rsc(true).b;
    ui::write_bytes(dir.path("A.ICN"), {1, 2, 3});
    ui::write_bytes(dir.path("B.TXT"), {'x'});
    ui::write_bytes(dir.path("GEM.RSC"), resource);

    AppRunner& app = start();
    ui::choose(app, T_FILE, OPEN);
    // The list: "..", A.ICN, GEM.RSC; the text file is not listed.
    app.host.click(fsel_row(2).x, fsel_row(2).y);
    ASSERT_TRUE(app.idle());
    app.host.click(FSEL_OK.x, FSEL_OK.y);
    ASSERT_TRUE(app.idle());

    const DOCWIN& d = doc_win[0];
    ASSERT_TRUE(d.in_use) << "the resource file opens";
    EXPECT_EQ(std::string(d.title), " Untitled ");
    EXPECT_EQ(std::string(d.info).rfind("No default format. 3 icons.", 0), 0u) << d.info;
    ASSERT_EQ(d.icon_count, 3);
    expect_icons_look_right(app, d);
    const auto opened = planes_of(d);

    // Save: the format dialog and the file selector, as Save as has them.
    app.host.key(ui::CTRL_S, K_CTRL);
    ASSERT_TRUE(app.idle());
    ui::answer_save_as(app, FMT_ICO, "BACK.ICO");
    // The resource file's icons have letters and captions an ICO file drops.
    ASSERT_TRUE(ui::answer(app, 2, 0));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"A.ICN", "B.TXT", "BACK.ICO", "GEM.RSC"}))
        << "nothing written under Untitled";
    EXPECT_EQ(ui::read_bytes(dir.path("GEM.RSC")), resource) << "the resource file is left as it was";
    EXPECT_EQ(std::string(d.path), ui::dos_name(dir.path("BACK.ICO")));
    EXPECT_EQ(d.format, FMT_ICO);
    stop();

    start({dir.path("BACK.ICO").string()});
    ASSERT_TRUE(doc_win[0].in_use);
    EXPECT_EQ(planes_of(doc_win[0]), opened) << "every plane comes back";
}

// A source holding one array shows every set pixel in the foreground colour.
TEST_F(OpenCommand, AnIconSourceOfOneArrayShowsAsItLooks) {
    ui::ScratchDir dir("openrcs");
    std::string text =
        "\r\n/* GEM Icon Definition: */\r\n#define ICON_W 0x0020\r\n#define ICON_H 0x0010\r\n"
        "#define DATASIZE 0x0020\r\nUWORD ring[DATASIZE] =\r\n";
    for (int line = 0; line < 8; ++line)
        text += line == 0 ? "{ 0x0FF0, 0x0FF0, 0x300C, 0x300C,\r\n" : "  0x300C, 0x300C, 0x0FF0, 0x0FF0,\r\n";
    text += "};\r\n";
    ui::write_bytes(dir.path("RING.ICN"), std::vector<uint8_t>(text.begin(), text.end()));
    AppRunner& app = start({dir.path("RING.ICN").string()});
    const DOCWIN& d = doc_win[0];
    ASSERT_TRUE(d.in_use);
    ASSERT_EQ(d.icon_count, 1);
    EXPECT_STREQ(d.icons[0].ib_ptext, "ring");
    expect_icons_look_right(app, d);
}

}  // namespace
