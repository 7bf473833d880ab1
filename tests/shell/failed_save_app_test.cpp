// A save that fails never changes or removes the file that was there and
// leaves no file behind: refusals of the writers, a declined question, folders
// that are gone or are files, a disk that fills up.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "gem/gem.h"
#include "tambex_rsc.h"
#include "tests/support/screen_text.h"
#include "tests/support/ui.h"
#include "tests/support/app_test.h"

namespace fs = std::filesystem;

namespace {

// Bytes that stand for a user's file: no writer makes them.
std::vector<uint8_t> precious(size_t n) {
    std::vector<uint8_t> b(n);
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t(i * 7 + 3);
    return b;
}

void put_le(std::vector<uint8_t>& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// An ICO file of n black 32 x 32 two-colour images.
std::vector<uint8_t> ico_of(int n) {
    constexpr uint32_t IMAGE = 40 + 8 + 128 + 128;
    std::vector<uint8_t> b;
    put_le(b, 0, 2);
    put_le(b, 1, 2);
    put_le(b, uint32_t(n), 2);
    for (int i = 0; i < n; ++i) {
        b.push_back(32), b.push_back(32), b.push_back(2), b.push_back(0);
        put_le(b, 0, 4);
        put_le(b, IMAGE, 4);
        put_le(b, 6 + 16 * uint32_t(n) + IMAGE * uint32_t(i), 4);
    }
    for (int i = 0; i < n; ++i) {
        put_le(b, 40, 4), put_le(b, 32, 4), put_le(b, 64, 4);
        put_le(b, 1, 2), put_le(b, 1, 2);
        put_le(b, 0, 4), put_le(b, 128, 4);
        b.insert(b.end(), 16, 0);
        put_le(b, 0x00000000, 4), put_le(b, 0x00FFFFFF, 4);  // black, white
        b.insert(b.end(), 256, 0);                           // black, not transparent
    }
    return b;
}

class FailedSave : public AppTest {
protected:
    // An alert of n buttons covers the screen that was there before the
    // command; clicking its button k (from 1) brings that screen back.
    void answer_alert(const std::vector<uint8_t>& before, size_t n, size_t k) {
        ASSERT_FALSE(app_->host.screen() == before) << "an alert is shown";
        const std::vector<ui::Point> b = ui::alert_buttons(*app_, n);
        ASSERT_EQ(b.size(), n) << "an alert with " << n << " buttons";
        app_->host.click(b[k - 1].x, b[k - 1].y);
        ASSERT_TRUE(app_->idle());
        EXPECT_TRUE(app_->host.screen() == before) << "the alert is gone, the screen as it was";
    }
    std::vector<uint8_t> screen() const { return app_->host.screen(); }
};

TEST_F(FailedSave, SeventyOneIconsIntoTheDesktopFormatKeepTheFileThatWasThere) {
    ui::ScratchDir dir("seventyone");
    ui::write_bytes(dir.path("MANY.ICO"), ico_of(71));
    ui::write_bytes(dir.path("DESK.ICN"), precious(4000));
    AppRunner& app = start({dir.path("MANY.ICO").string()});
    ASSERT_EQ(doc_win[0].icon_count, 71);
    const std::string title = doc_win[0].title;

    std::vector<uint8_t> before = screen();
    ui::save_as(app, FMT_DESKTOP, "DESK.ICN");
    answer_alert(before, 1, 1);  // alert 5: the desktop format needs 72 icons
    EXPECT_EQ(ui::read_bytes(dir.path("DESK.ICN")), precious(4000));
    ui::save_as(app, FMT_DESKTOP, "NEW.ICN");
    answer_alert(before, 1, 1);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"DESK.ICN", "MANY.ICO"})) << "no file is left behind";
    EXPECT_EQ(std::string(doc_win[0].title), title);
    EXPECT_EQ(doc_win[0].format, FMT_ICO);
}

TEST_F(FailedSave, DecliningTheOneIconQuestionKeepsTheFile) {
    ui::ScratchDir dir("declined");
    ui::write_bytes(dir.path("TWO.ICR"), precious(900));
    AppRunner& app = start();
    ui::new_collection(app, 5);
    const std::vector<uint8_t> before = screen();
    ui::save_as(app, FMT_RCS, "TWO.ICR");
    ASSERT_TRUE(ui::answer(app, 2, 0));  // Replace
    answer_alert(before, 2, 2);          // alert 6, not the first button
    EXPECT_EQ(ui::read_bytes(dir.path("TWO.ICR")), precious(900));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"TWO.ICR"});
    EXPECT_EQ(std::string(doc_win[0].title), " Untitled ");

    // Confirmed, both icons are written over it.
    ui::save_as(app, FMT_RCS, "TWO.ICR");
    ASSERT_TRUE(ui::answer(app, 2, 0));  // Replace
    const std::vector<ui::Point> b = ui::alert_buttons(app, 2);
    ASSERT_EQ(b.size(), 2u);
    app.host.click(b[0].x, b[0].y);
    ASSERT_TRUE(app.idle());
    const std::vector<uint8_t> text = ui::read_bytes(dir.path("TWO.ICR"));
    const std::string s(text.begin(), text.end());
    EXPECT_EQ(s.rfind("/* GEM Icon Definition: */\r\n", 0), 0u);
    EXPECT_NE(s.find("UWORD x24[DATASIZE]"), std::string::npos) << s.substr(0, 200);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"TWO.ICR"});
}

// An RCS icon source of one array (the picture and its mask) of a black icon of w x h.
std::string one_array_rcs(int w, int h) {
    const int words = (w + 15) / 16 * h;
    char head[160];
    std::snprintf(head, sizeof head,
                  "/* GEM Icon Definition: */\r\n#define ICON_W 0x%04X\r\n#define ICON_H 0x%04X\r\n"
                  "#define DATASIZE 0x%04X\r\nUWORD wide[DATASIZE] =\r\n",
                  w, h, words);
    std::string t = head;
    for (int i = 0; i < words; ++i)
        t += std::string(i == 0 ? "{ " : i % 4 == 0 ? "  " : "") + "0xFFFF, " + (i % 4 == 3 ? "\r\n" : "");
    return t + "};\r\n";
}

// ICO holds sides of at most 256 pixels: Save as ICO of a wider icon says so
// and writes nothing; the collection keeps its name and format.
TEST_F(FailedSave, AnIconTooLargeForIcoIsRefusedWithAnAlert) {
    ui::ScratchDir dir("tooforico");
    const std::string text = one_array_rcs(272, 16);
    ui::write_bytes(dir.path("WIDE.ICN"), std::vector<uint8_t>(text.begin(), text.end()));
    AppRunner& app = start({dir.path("WIDE.ICN").string()});
    ASSERT_EQ(doc_win[0].icon_count, 1);
    ASSERT_EQ(doc_win[0].icons[0].ib_wicon, 272);
    const std::string title = doc_win[0].title;
    const std::vector<uint8_t> before = screen();
    ui::save_as(app, FMT_ICO, "WIDE.ICO");
    answer_alert(before, 1, 1);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"WIDE.ICN"});
    EXPECT_EQ(std::string(doc_win[0].title), title);
    EXPECT_EQ(doc_win[0].format, FMT_RCS);
}

// The folder of a saved collection is taken away or replaced by a file; Save
// then says the file was not written, and whatever is there stays.
TEST_F(FailedSave, AFolderThatIsGoneOrIsAFileGivesAnAlertAndChangesNothing) {
    for (const bool becomes_file : {false, true}) {
        SCOPED_TRACE(becomes_file ? "the folder is now a file" : "the folder is gone");
        ui::ScratchDir dir(becomes_file ? "folderfile" : "foldergone");
        fs::create_directories(dir.path("icons"));
        fs::current_path(dir.path("icons"));
        AppRunner& app = start();
        ui::new_collection(app, 3);
        ui::save_as(app, FMT_ICO, "ICON.ICO");
        ASSERT_TRUE(fs::exists(dir.path("icons/ICON.ICO")));
        const std::string title = doc_win[0].title;
        fs::current_path(dir.dir());
        fs::remove_all(dir.path("icons"));
        if (becomes_file) ui::write_bytes(dir.path("icons"), precious(300));

        const std::vector<uint8_t> before = screen();
        app.host.key(ui::CTRL_S, K_CTRL);
        ASSERT_TRUE(app.idle());
        answer_alert(before, 1, 1);  // the file was not written
        if (becomes_file) {
            EXPECT_EQ(ui::read_bytes(dir.path("icons")), precious(300));
            EXPECT_EQ(dir.names(), std::vector<std::string>{"icons"});
        } else {
            EXPECT_TRUE(dir.names().empty());
        }
        EXPECT_EQ(std::string(doc_win[0].title), title);
        app_.reset();
    }
}

// The alert about a file not written stands alone on the screen: nothing of
// the Save-as dialog is left around it. The same alert after Ctrl+S, with no
// dialog before it, shows the place it takes.
TEST_F(FailedSave, TheScreenUnderTheSaveAsDialogIsBackBeforeTheAlert) {
    ui::ScratchDir dir("underdialog");
    fs::create_directories(dir.path("icons"));
    fs::current_path(dir.path("icons"));
    AppRunner& app = start();
    ui::new_collection(app, 3);
    ui::save_as(app, FMT_ICO, "ICON.ICO");
    fs::current_path(dir.dir());
    fs::remove_all(dir.path("icons"));
    fs::create_directories(dir.path("SET.ICO"));  // Save as cannot write there either

    const std::vector<uint8_t> before = screen();
    app.host.key(ui::CTRL_S, K_CTRL);
    ASSERT_TRUE(app.idle());
    const std::vector<uint8_t> alone = screen();
    answer_alert(before, 1, 1);
    int x0 = SCREEN_W, y0 = SCREEN_H, x1 = -1, y1 = -1;
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x)
            if (alone[size_t(y * SCREEN_W + x)] != before[size_t(y * SCREEN_W + x)])
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    ASSERT_GE(x1, 0);

    // Save as by its shortcut, which leaves the menu bar as it is.
    app.host.key(ui::CTRL_A, K_CTRL);
    ASSERT_TRUE(app.idle());
    ui::answer_save_as(app, FMT_ICO, "SET.ICO");
    const std::vector<uint8_t> shown = screen();
    int left_over = 0;
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x)
            if ((x < x0 || x > x1 || y < y0 || y > y1) &&
                shown[size_t(y * SCREEN_W + x)] != before[size_t(y * SCREEN_W + x)])
                ++left_over;
    EXPECT_EQ(left_over, 0) << "pixels outside the alert that are not as before";
    answer_alert(before, 1, 1);
}

TEST_F(FailedSave, ATargetThatIsAFolderIsLeftAlone) {
    ui::ScratchDir dir("targetfolder");
    fs::create_directories(dir.path("SET.ICO"));
    ui::write_bytes(dir.path("SET.ICO/inside"), precious(10));
    AppRunner& app = start();
    ui::new_collection(app, 3);
    const std::vector<uint8_t> before = screen();
    ui::save_as(app, FMT_ICO, "SET.ICO");
    EXPECT_TRUE(screen_text::shows_anywhere(app.host.screen(), "No file of that name was made."))
        << "a folder is no file left unchanged";
    answer_alert(before, 1, 1);
    EXPECT_TRUE(fs::is_directory(dir.path("SET.ICO")));
    EXPECT_EQ(ui::read_bytes(dir.path("SET.ICO/inside")), precious(10));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"SET.ICO"});
    EXPECT_EQ(std::string(doc_win[0].title), " Untitled ");
}

// Files may grow to a few hundred bytes only, as on a disk that is nearly
// full; the limit's signal is ignored so that writes fail instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        old_signal_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, old_signal_);
    }

private:
    rlimit old_{};
    void (*old_signal_)(int) = nullptr;
};

TEST_F(FailedSave, ADiskThatFillsUpKeepsTheFileAndSaysSo) {
    // A desktop file is written in one piece at the end, an ICO of 72 images
    // as it goes: the write fails at either point.
    struct Case {
        int16_t format;
        const char* name;
    };
    for (const Case& c : {Case{FMT_DESKTOP, "DESK.ICN"}, Case{FMT_ICO, "SET.ICO"}}) {
        SCOPED_TRACE(c.name);
        ui::ScratchDir dir("diskfull");
        AppRunner& app = start();
        ui::new_collection(app, 1);
        ui::save_as(app, c.format, c.name);
        // The desktop set's captions and letters do not go into an ICO file.
        if (c.format == FMT_ICO) {
            ASSERT_TRUE(ui::answer(app, 2, 0));
        }
        ASSERT_EQ(dir.names(), std::vector<std::string>{c.name});
        const std::string title = doc_win[0].title;
        ui::write_bytes(dir.path(c.name), precious(5000));
        const std::vector<uint8_t> before = screen();
        {
            FileSizeLimit limit(1024);
            app.host.key(ui::CTRL_S, K_CTRL);
            ASSERT_TRUE(app.idle());
            if (c.format == FMT_ICO) {
                ASSERT_TRUE(ui::answer(app, 2, 0));  // Save without them
            }
        }
        answer_alert(before, 1, 1);  // the file was not written
        EXPECT_EQ(ui::read_bytes(dir.path(c.name)), precious(5000));
        EXPECT_EQ(dir.names(), std::vector<std::string>{c.name}) << "no temporary file is left";
        EXPECT_EQ(std::string(doc_win[0].title), title);
        EXPECT_EQ(doc_win[0].format, c.format);

        // With room again, Save writes the file.
        app.host.key(ui::CTRL_S, K_CTRL);
        ASSERT_TRUE(app.idle());
        if (c.format == FMT_ICO) {
            ASSERT_TRUE(ui::answer(app, 2, 0));
        }
        EXPECT_NE(ui::read_bytes(dir.path(c.name)), precious(5000));
        app_.reset();
    }
}

// Under a file-size limit whose signal nobody ignores, the program is not
// ended half-way through a save: the write fails, it says so, and neither the
// file nor a temporary one is left changed. Run in a process of its own.
TEST(FileSizeLimitSignal, TheProgramLivesOnAndKeepsTheFile) {
    ui::ScratchDir dir("fsizesignal");
    const std::vector<uint8_t> set = ico_of(72);  // 23 KB, written back in pieces
    ui::write_bytes(dir.path("SET.ICO"), set);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit lim{};
        ::getrlimit(RLIMIT_FSIZE, &lim);
        lim.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &lim);
        AppRunner app({dir.path("SET.ICO").string()});
        if (!app.start() || doc_win[0].icon_count != 72) ::_exit(2);
        const std::vector<uint8_t> before = app.host.screen();
        app.host.key(ui::CTRL_S, K_CTRL);
        if (!app.idle() || app.host.screen() == before) ::_exit(3);  // no alert
        app.host.key(ui::RETURN);
        if (!app.idle() || app.host.screen() != before || app.ended()) ::_exit(4);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ui::read_bytes(dir.path("SET.ICO")), set);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"SET.ICO"});
}

}  // namespace
