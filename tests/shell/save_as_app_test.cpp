// Save as through its dialog and the file selector, in each format, and Save
// afterwards: the file is written under the name typed and reads back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "gem/gem.h"
#include "tambex_rsc.h"
#include "base/current_windows.h"
#include "tests/support/app_screen.h"
#include "tests/support/ui.h"
#include "tests/support/app_test.h"
#include "tests/support/rsc_builder.h"

namespace fs = std::filesystem;

namespace {

// Planes and captions of a document, as its store holds them.
struct Snapshot {
    std::vector<std::vector<uint8_t>> planes;  // mask, data of each icon
    std::vector<std::string> captions;
    std::vector<std::pair<int16_t, int16_t>> sizes;
};

Snapshot snapshot(const DOCWIN& d) {
    Snapshot s;
    for (int k = 0; k < d.icon_count; ++k) {
        const ICONBLK& ib = d.icons[k];
        const size_t p = size_t(ib.ib_wicon / 8 * ib.ib_hicon);
        const auto* m = reinterpret_cast<const uint8_t*>(ib.ib_pmask);
        const auto* a = reinterpret_cast<const uint8_t*>(ib.ib_pdata);
        s.planes.emplace_back(m, m + p);
        s.planes.emplace_back(a, a + p);
        s.captions.push_back(ib.ib_ptext);
        s.sizes.emplace_back(ib.ib_wicon, ib.ib_hicon);
    }
    return s;
}

bool starts_with(const std::vector<uint8_t>& bytes, const std::string& text) {
    return bytes.size() >= text.size() && std::memcmp(bytes.data(), text.data(), text.size()) == 0;
}

int occurrences(const std::vector<uint8_t>& bytes, const std::string& text) {
    const std::string s(bytes.begin(), bytes.end());
    int n = 0;
    for (size_t at = s.find(text); at != std::string::npos; at = s.find(text, at + 1)) ++n;
    return n;
}

class SaveAs : public AppTest {};

TEST_F(SaveAs, EachFormatIsWrittenUnderTheTypedNameAndReadsBack) {
    struct Case {
        int16_t kind, format;
        const char* name;
        size_t bytes;        // 0: text of no fixed length
        const char* starts;  // the first bytes of a desktop or RCS file
        int read_back;       // icons of the file opened again
    };
    const Case cases[] = {
        {1, FMT_DESKTOP, "DESK.ICN", 3498, "\x72\x16\x08\x09", 72},
        {2, FMT_DESKTOP, "WIDE.ICN", 0, "", 72},
        {3, FMT_ICO, "ICON.ICO", 326, "", 1},
        {5, FMT_ICO, "TWO.ICO", 6 + 32 + 304 + 432, "", 2},
        {4, FMT_RCS, "WIDE.ICR", 0, "/* GEM Icon Definition: */\r\n#define ICON_W 0x0030\r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScratchDir dir("saveas");
        Snapshot made;
        {
            AppRunner& app = start();
            ui::new_collection(app, c.kind);
            ASSERT_TRUE(doc_win[0].in_use);
            made = snapshot(doc_win[0]);
            ui::save_as(app, c.format, c.name);
            EXPECT_EQ(std::string(doc_win[0].path), ui::dos_name(dir.path(c.name)));
            EXPECT_EQ(doc_win[0].format, c.format);
            const char* shown = c.format == FMT_ICO   ? "Windows ICO format."
                                : c.format == FMT_RCS ? "GEM RCS format."
                                                      : "GEM desktop format.";
            EXPECT_EQ(std::string(doc_win[0].info).rfind(shown, 0), 0u)
                << "the info line names the new format: " << doc_win[0].info;
            stop();
        }
        EXPECT_EQ(dir.names(), std::vector<std::string>{c.name}) << "one file, nothing else";
        const std::vector<uint8_t> bytes = ui::read_bytes(dir.path(c.name));
        if (c.bytes != 0) {
            EXPECT_EQ(bytes.size(), c.bytes);
        }
        // An ICO file begins with 0 and 1 (an icon file); the others as given.
        EXPECT_TRUE(starts_with(bytes, c.format == FMT_ICO ? std::string("\0\0\1\0", 4) : std::string(c.starts)));

        AppRunner& again = start({dir.path(c.name).string()});
        ASSERT_TRUE(doc_win[0].in_use) << "the file opens";
        EXPECT_EQ(doc_win[0].format, c.format);
        ASSERT_EQ(doc_win[0].icon_count, c.read_back);
        const Snapshot read = snapshot(doc_win[0]);
        // Every picture comes back bit for bit (the RCS source keeps the first icon).
        for (size_t i = 0; i < read.planes.size(); ++i) EXPECT_EQ(read.planes[i], made.planes[i]) << "plane " << i;
        EXPECT_EQ(read.sizes[0], made.sizes[0]);
        if (c.format == FMT_DESKTOP) {
            EXPECT_EQ(read.captions[0], "Drive 1");
            EXPECT_EQ(read.captions[7], "Drive 8");
            EXPECT_EQ(read.captions[8], "App 0");
            EXPECT_EQ(read.captions[40], "App 0") << "the captions of 8 to 39 stand for the rest";
            EXPECT_EQ(read.captions[71], "App 31");
        }
        (void)again;
        stop();
    }
}

TEST_F(SaveAs, SaveAfterSaveAsWritesTheNewFormatToTheNewName) {
    ui::ScratchDir dir("saveagain");
    AppRunner& app = start();
    ui::new_collection(app, 3);  // an ICO collection
    ui::save_as(app, FMT_RCS, "ONE.ICR");
    const std::vector<uint8_t> first = ui::read_bytes(dir.path("ONE.ICR"));
    ASSERT_TRUE(starts_with(first, "/* GEM Icon Definition: */\r\n"));
    EXPECT_EQ(occurrences(first, "/* GEM Icon Definition: */"), 2) << "data and mask of one icon";
    EXPECT_EQ(occurrences(first, "UWORD icon[DATASIZE] =\r\n"), 1);
    EXPECT_EQ(occurrences(first, "UWORD icon_mask[DATASIZE] =\r\n"), 1);

    ui::write_bytes(dir.path("ONE.ICR"), {'o', 'l', 'd'});
    app.host.key(ui::CTRL_S, K_CTRL);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(ui::read_bytes(dir.path("ONE.ICR")), first) << "Save writes the RCS source again";
    EXPECT_EQ(dir.names(), std::vector<std::string>{"ONE.ICR"}) << "nothing written under the old name";
    EXPECT_EQ(doc_win[0].format, FMT_RCS);
}

TEST_F(SaveAs, TheDialogKeepsTheFormatAndCancelWritesNothing) {
    ui::ScratchDir dir("saveascancel");
    AppRunner& app = start();
    ui::new_collection(app, 5);
    ui::save_as(app, FMT_ICO, "TWO.ICO");
    ASSERT_EQ(dir.names(), std::vector<std::string>{"TWO.ICO"});

    OBJECT* t = ui::resource_tree(SAVEAS_TREE);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t[8].ob_state & SELECTED, 0) << "OK is cleared after the call";
    const std::vector<uint8_t> before = app.host.screen();
    app.host.key(0x1E01, K_CTRL);  // Ctrl+A
    ASSERT_TRUE(app.idle());
    EXPECT_NE(t[5].ob_state & SELECTED, 0) << "the ICO choice is shown again";
    EXPECT_EQ(t[4].ob_state & SELECTED, 0);
    ui::click(app, t, 7);  // Cancel
    EXPECT_TRUE(app.host.screen() == before) << "no file selector follows";
    EXPECT_EQ(dir.names(), std::vector<std::string>{"TWO.ICO"});
}

// A file that is there already is replaced only once the user says so:
// Return takes Cancel, the default, and the file stays byte for byte.
TEST_F(SaveAs, AnExistingFileIsReplacedOnlyAfterTheQuestion) {
    ui::ScratchDir dir("replace");
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    ui::write_bytes(dir.path("ICON.ICO"), old);
    AppRunner& app = start();
    ui::new_collection(app, 3);
    ui::save_as(app, FMT_ICO, "ICON.ICO");
    ASSERT_EQ(ui::alert_buttons(app, 2).size(), 2u) << "Replace or Cancel is asked";
    app.host.key(ui::RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(ui::read_bytes(dir.path("ICON.ICO")), old) << "Cancel is the default";
    EXPECT_EQ(std::string(doc_win[0].path), "");

    ui::save_as(app, FMT_ICO, "ICON.ICO");
    ASSERT_TRUE(ui::answer(app, 2, 0));  // Replace
    EXPECT_EQ(ui::read_bytes(dir.path("ICON.ICO")).size(), 326u) << "the collection replaced it";
    EXPECT_EQ(std::string(doc_win[0].path), ui::dos_name(dir.path("ICON.ICO")));

    // Its own file again: Save as asks nothing, as Save does not.
    ui::write_bytes(dir.path("ICON.ICO"), old);
    const std::vector<uint8_t> before = app.host.screen();
    ui::save_as(app, FMT_ICO, "ICON.ICO");
    EXPECT_TRUE(app.host.screen() == before) << "no alert";
    EXPECT_EQ(ui::read_bytes(dir.path("ICON.ICO")).size(), 326u);
}

// The file of another open collection is never written over, whatever the
// name it is reached by: the alert says why, and both files stay.
TEST_F(SaveAs, TheFileOfAnotherOpenCollectionIsRefused) {
    ui::ScratchDir dir("openelsewhere");
    AppRunner& app = start();
    ui::new_collection(app, 3);
    ui::save_as(app, FMT_ICO, "ONE.ICO");
    const std::vector<uint8_t> one = ui::read_bytes(dir.path("ONE.ICO"));
    ui::new_collection(app, 5);
    ASSERT_TRUE(doc_win[1].in_use);
    for (const char* name : {"ONE.ICO", "one.ico"}) {
        SCOPED_TRACE(name);
        ui::save_as(app, FMT_ICO, name);
        ASSERT_EQ(ui::alert_buttons(app, 1).size(), 1u) << "an alert with OK";
        ASSERT_TRUE(ui::answer(app, 1, 0));
        EXPECT_TRUE(ui::alert_buttons(app, 2).empty()) << "no question follows";
        EXPECT_EQ(ui::read_bytes(dir.path("ONE.ICO")), one);
        EXPECT_EQ(std::string(doc_win[1].path), "");
    }
    EXPECT_EQ(dir.names(), std::vector<std::string>{"ONE.ICO"});
}

// Save on a collection that has no file of its own asks for a format and a
// name as Save as does; it never writes a file of a fixed name.
TEST_F(SaveAs, SaveWithoutAFileGoesThroughSaveAs) {
    ui::ScratchDir dir("savenew");
    AppRunner& app = start();
    ui::new_collection(app, 3);
    app.host.key(ui::CTRL_S, K_CTRL);
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(dir.names().empty()) << "nothing is written before a name is given";
    ui::answer_save_as(app, FMT_ICO, "MINE.ICO");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"MINE.ICO"});
    EXPECT_EQ(std::string(doc_win[0].path), ui::dos_name(dir.path("MINE.ICO")));

    // Cancelled, the second new one writes nothing at all.
    ui::new_collection(app, 3);
    app.host.key(ui::CTRL_S, K_CTRL);
    ASSERT_TRUE(app.idle());
    ui::click(app, ui::resource_tree(SAVEAS_TREE), SAVEAS_CANCEL);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"MINE.ICO"});
    EXPECT_TRUE(doc_win[1].in_use);
    EXPECT_EQ(std::string(doc_win[1].path), "");
}

// The Save-as dialog opens on the collection's own format; a collection of
// none (read from a resource file) gets the format of the last save.
TEST_F(SaveAs, TheDialogOffersTheCollectionsOwnFormat) {
    ui::ScratchDir dir("ownformat");
    ui::write_bytes(dir.path("GEM.RSC"), rsctest::build_rsc(true).b);
    AppRunner& app = start();
    OBJECT* t = ui::resource_tree(SAVEAS_TREE);
    ASSERT_NE(t, nullptr);
    const auto shown = [&] {
        int16_t n = 0;
        for (int16_t obj = SAVEAS_DESKTOP; obj <= SAVEAS_RCS; ++obj)
            if (t[obj].ob_state & SELECTED) n = int16_t(n * 10 + obj - SAVEAS_DESKTOP + 1);
        return n;
    };
    const auto open_dialog = [&] {
        app.host.key(ui::CTRL_A, K_CTRL);
        ASSERT_TRUE(app.idle());
    };
    ui::new_collection(app, 3);  // ICO
    open_dialog();
    EXPECT_EQ(shown(), FMT_ICO);
    ui::click(app, t, SAVEAS_RCS);
    ui::click(app, t, SAVEAS_OK);
    ui::type(app, "ONE.ICR");
    app.host.key(ui::RETURN);
    ASSERT_TRUE(app.idle());
    ASSERT_EQ(doc_win[0].format, FMT_RCS);

    ui::new_collection(app, 1);  // desktop
    open_dialog();
    EXPECT_EQ(shown(), FMT_DESKTOP) << "not the choice left from the last time";
    ui::click(app, t, SAVEAS_CANCEL);

    ui::choose(app, T_FILE, OPEN);
    ui::type(app, "GEM.RSC");
    app.host.key(ui::RETURN);
    ASSERT_TRUE(app.idle());
    ASSERT_TRUE(doc_win[2].in_use);
    ASSERT_EQ(doc_win[2].format, FMT_NONE);
    open_dialog();
    EXPECT_EQ(shown(), FMT_RCS) << "the format of the last save";
    ui::click(app, t, SAVEAS_CANCEL);
}

// Saved as ICO, a collection loses what the format cannot hold: the question
// names it first, Cancel its default; an ICO collection as TAMBEX made it
// asks nothing.
TEST_F(SaveAs, SavingWhatTheFormatCannotHoldAsksFirst) {
    ui::ScratchDir dir("losses");
    AppRunner& app = start();
    ui::new_collection(app, 5);  // ICO: nothing an ICO file drops
    ui::save_as(app, FMT_ICO, "TWO.ICO");
    EXPECT_TRUE(ui::alert_buttons(app, 2).empty()) << "no question";
    ASSERT_EQ(dir.names(), std::vector<std::string>{"TWO.ICO"});

    ui::new_collection(app, 1);  // the desktop set: captions and letters
    ui::save_as(app, FMT_ICO, "DESK.ICO");
    ASSERT_EQ(ui::alert_buttons(app, 2).size(), 2u) << "Save or Cancel";
    app.host.key(ui::RETURN);
    ASSERT_TRUE(app.idle());
    EXPECT_EQ(dir.names(), std::vector<std::string>{"TWO.ICO"}) << "Cancel writes nothing";
    EXPECT_EQ(doc_win[1].format, FMT_DESKTOP);
    ui::save_as(app, FMT_ICO, "DESK.ICO");
    ASSERT_TRUE(ui::answer(app, 2, 0));  // Save
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"DESK.ICO", "TWO.ICO"}));
    EXPECT_EQ(doc_win[1].format, FMT_ICO);
}

// Closing a collection with changes asks Save, Discard or Cancel (the
// default): Cancel keeps it, Save writes its file and closes it, Discard
// closes it unwritten; one without a file saves through Save as, and a Save
// as cancelled keeps it open.
TEST_F(SaveAs, ClosingAModifiedCollectionOffersSaveDiscardAndCancel) {
    ui::ScratchDir dir("closing");
    AppRunner& app = start();
    const auto close_window = [&](int16_t doc) {
        const GRECT c = parts_of(doc_win[doc].handle).closer;
        app.host.click(c.g_x + c.g_w / 2, c.g_y + c.g_h / 2);
        ASSERT_TRUE(app.idle());
    };
    ui::new_collection(app, 3);
    ui::save_as(app, FMT_ICO, "ONE.ICO");
    const std::vector<uint8_t> written = ui::read_bytes(dir.path("ONE.ICO"));
    const std::vector<uint8_t> old{'o', 'l', 'd'};
    for (const size_t answer : {2u, 1u, 0u}) {  // Cancel, Discard, Save
        const std::string name = "R" + std::to_string(answer) + ".ICO";
        if (!doc_win[0].in_use) ui::new_collection(app, 3);
        ui::save_as(app, FMT_ICO, name.c_str());
        ui::write_bytes(dir.path(name), old);
        doc_win[0].modified = 1;
        close_window(0);
        ASSERT_TRUE(ui::answer(app, 3, answer)) << "three buttons, answer " << answer;
        EXPECT_EQ(doc_win[0].in_use != 0, answer == 2) << answer;
        EXPECT_EQ(ui::read_bytes(dir.path(name)), answer == 0 ? written : old) << answer;
    }

    // No file yet: Save is Save as, whose Cancel keeps the collection.
    ui::new_collection(app, 3);
    const int16_t doc = cur_doc;
    doc_win[doc].modified = 1;
    close_window(doc);
    ASSERT_TRUE(ui::answer(app, 3, 0));
    app.host.key(ui::ESCAPE);  // the Save-as dialog, cancelled
    ASSERT_TRUE(app.idle());
    EXPECT_TRUE(doc_win[doc].in_use) << "not saved: kept open";
    EXPECT_TRUE(doc_win[doc].modified);
    stop();
}

// Save as starts in the collection's own folder, not where the program was
// started, and a whole name typed in the selection line, in DOS form or as a
// host path, is taken as it stands.
TEST_F(SaveAs, StartsInTheCollectionsFolderAndTakesAWholeNameTyped) {
    ui::ScratchDir dir("saveas-folder");
    {
        AppRunner app;
        ASSERT_TRUE(app.start());
        ui::new_collection(app, 5);
        ui::save_as(app, FMT_ICO, "FIRST.ICO");
    }
    fs::create_directories(dir.path("kept/here"));
    fs::create_directory(dir.path("other"));
    fs::rename(dir.path("FIRST.ICO"), dir.path("kept/here/FIRST.ICO"));

    AppRunner app({dir.path("kept/here/FIRST.ICO").string()});
    ASSERT_TRUE(app.start());
    ui::save_as(app, FMT_ICO, "SECOND.ICO");
    EXPECT_TRUE(fs::exists(dir.path("kept/here/SECOND.ICO"))) << "beside the file it was read from";
    EXPECT_EQ(std::string(doc_win[0].path), ui::dos_name(dir.path("kept/here/SECOND.ICO")));

    ui::save_as(app, FMT_ICO, ui::dos_name(dir.path("other/THIRD.ICO")));
    EXPECT_TRUE(fs::exists(dir.path("other/THIRD.ICO"))) << "a whole DOS name";
    ui::save_as(app, FMT_ICO, dir.path("other/FOURTH.ICO").string());
    EXPECT_TRUE(fs::exists(dir.path("other/FOURTH.ICO"))) << "a whole host path";
    EXPECT_EQ(std::string(doc_win[0].path), ui::dos_name(dir.path("other/FOURTH.ICO")));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"kept", "other"})) << "nothing where the program started";
}

}  // namespace
