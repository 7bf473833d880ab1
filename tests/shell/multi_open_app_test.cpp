// Opening several files at once: in Open's file selector Ctrl-click adds or
// drops a file and Shift-click picks a range; the rows picked show inverted,
// and OK opens each file in a window of its own, in the list's order. A
// plain click still picks one, and Save as's selector takes one name only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "documents/doc_store.h"
#include "gem/gem.h"
#include "tambex_rsc.h"
#include "tests/support/app_runner.h"
#include "tests/support/app_test.h"
#include "tests/support/ico_files.h"
#include "tests/support/ui.h"

namespace {

constexpr int FSEL_X = (640 - 62 * 8) / 2, FSEL_Y = (480 - 280) / 2;
constexpr ui::Point FSEL_OK{FSEL_X + 47 * 8 + 48, FSEL_Y + 190};
constexpr ui::Point FSEL_CANCEL{FSEL_X + 47 * 8 + 48, FSEL_Y + 234};

// The files listed under "..": rows 1 to 4.
const char* const FILES[] = {"A.ICO", "B.ICO", "C.ICO", "D.ICO"};

// A picked row is drawn inverted: most of its pixels black.
bool row_inverted(const AppRunner& app, int n) {
    const int x = FSEL_X + 16 + 2, y = FSEL_Y + 100 + 2 + n * 16, w = 40 * 8 - 4, h = 16;
    return screen_count(app.host, x, y, w, h, BLACK) > w * h / 2;
}

// The names of the open collections' files, in the order their windows opened.
std::vector<std::string> opened() {
    std::vector<std::string> out;
    for (const DOCWIN& d : doc_win) {
        if (!d.in_use) continue;
        const std::string path = d.path;
        out.push_back(path.substr(path.find_last_of('\\') + 1));
    }
    return out;
}

class MultiOpen : public AppTest {
protected:
    void SetUp() override {
        for (const char* name : FILES) ui::write_bytes(dir_.path(name), icofiles::ico_of({32}));
    }
    // The program ends before its scratch folder goes.
    void TearDown() override {
        AppTest::TearDown();
        stop();
    }
    void click_row(AppRunner& app, int n, uint16_t shift = 0) {
        const ui::Point p = ui::selector_row(n);
        app.host.click(p.x, p.y, 1, shift);
        ASSERT_TRUE(app.idle());
    }
    ui::ScratchDir dir_{"multiopen"};
};

// Clicks in Open's selector (row, shift state), then OK.
struct Case {
    const char* what;
    std::vector<std::pair<int, uint16_t>> clicks;
    std::vector<int> inverted;  // rows 1 to 4 shown picked before OK
    std::vector<std::string> opened;
};

TEST_F(MultiOpen, ClicksPickTheFilesThatOpenEachInAWindowInListOrder) {
    const Case cases[] = {
        {"Ctrl-click two", {{3, K_CTRL}, {1, K_CTRL}}, {1, 3}, {"A.ICO", "C.ICO"}},
        {"Ctrl-click drops one picked", {{1, K_CTRL}, {2, K_CTRL}, {1, K_CTRL}}, {2}, {"B.ICO"}},
        {"Shift-click a range of three", {{2, 0}, {4, K_LSHIFT}}, {2, 3, 4}, {"B.ICO", "C.ICO", "D.ICO"}},
        {"Shift-click up the list", {{3, 0}, {1, K_RSHIFT}}, {1, 2, 3}, {"A.ICO", "B.ICO", "C.ICO"}},
        {"Ctrl+Shift adds a range",
         {{1, 0}, {3, K_CTRL}, {4, K_CTRL | K_LSHIFT}},
         {1, 3, 4},
         {"A.ICO", "C.ICO", "D.ICO"}},
        {"a plain click picks one again", {{1, K_CTRL}, {2, K_CTRL}, {4, 0}}, {4}, {"D.ICO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppRunner& app = start();
        ui::choose(app, T_FILE, OPEN);
        for (const auto& [row, shift] : c.clicks) click_row(app, row, shift);
        for (int row = 1; row <= 4; ++row) {
            const bool want = std::find(c.inverted.begin(), c.inverted.end(), row) != c.inverted.end();
            EXPECT_EQ(row_inverted(app, row), want) << "row " << row;
        }
        app.host.click(FSEL_OK.x, FSEL_OK.y);
        ASSERT_TRUE(app.idle());
        EXPECT_EQ(opened(), c.opened);
        stop();
    }
}

TEST_F(MultiOpen, ANameTypedStandsAlone) {
    AppRunner& app = start();
    ui::choose(app, T_FILE, OPEN);
    click_row(app, 1, K_CTRL);
    click_row(app, 2, K_CTRL);
    app.host.key(ui::ESCAPE);  // clears the name line, which shows A.ICO
    ui::type(app, "D.ICO");
    EXPECT_FALSE(row_inverted(app, 1));
    EXPECT_FALSE(row_inverted(app, 2));
    app.host.key(ui::RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(opened(), std::vector<std::string>{"D.ICO"});
}

TEST_F(MultiOpen, AFileThatFailsHasItsAlertAndTheRestStillOpen) {
    // B.PNG, where B.ICO was: a picture libpng refuses.
    std::filesystem::remove(dir_.path("B.ICO"));
    ui::write_bytes(dir_.path("B.PNG"),
                    {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 7});
    AppRunner& app = start();
    ui::choose(app, T_FILE, OPEN);
    click_row(app, 1);
    click_row(app, 3, K_LSHIFT);
    app.host.click(FSEL_OK.x, FSEL_OK.y);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(opened(), std::vector<std::string>{"A.ICO"}) << "A is open when B's alert shows";
    ASSERT_TRUE(ui::answer(app, 1, 0)) << "B's alert";
    EXPECT_EQ(opened(), (std::vector<std::string>{"A.ICO", "C.ICO"}));
}

TEST_F(MultiOpen, SaveAsTakesOneNameWhateverIsHeld) {
    AppRunner& app = start();
    ui::new_collection(app, 3);
    OBJECT* formats = ui::resource_tree(SAVEAS_TREE);
    ASSERT_NE(formats, nullptr);
    ui::choose(app, T_FILE, SAVE_AS);
    ui::click(app, formats, SAVEAS_ICO);
    ui::click(app, formats, SAVEAS_OK);
    click_row(app, 1);
    click_row(app, 2, K_CTRL);
    EXPECT_FALSE(row_inverted(app, 1));
    EXPECT_TRUE(row_inverted(app, 2));
    click_row(app, 4, K_LSHIFT);
    EXPECT_FALSE(row_inverted(app, 2));
    EXPECT_FALSE(row_inverted(app, 3));
    EXPECT_TRUE(row_inverted(app, 4));
    app.host.click(FSEL_CANCEL.x, FSEL_CANCEL.y);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(ui::read_bytes(dir_.path("D.ICO")), icofiles::ico_of({32})) << "nothing was written";
}

}  // namespace
