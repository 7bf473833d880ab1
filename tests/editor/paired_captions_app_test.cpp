// The desktop format keeps one caption for icons 8 to 39 and the icon 32
// places on: a desktop-format collection shows what its file will hold, and
// a collection of another format saved so is written only once the user
// knows which captions its file keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor/editor_app.h"
#include "tests/support/ui.h"

namespace {

constexpr uint16_t CTRL_Z = 0x2C1A;

class PairedCaptions : public EditorApp {
protected:
    void key(uint16_t code, uint16_t shift = 0) {
        app->host.key(code, shift);
        ASSERT_TRUE(app->idle());
    }
    std::string caption(int16_t doc, int16_t k) const { return doc_win[doc].icons[k].ib_ptext; }
};

TEST_F(PairedCaptions, ACaptionSetOnOneIconOfAPairShowsOnBothAndIsSaved) {
    ui::ScratchDir dir("paired");
    ui::new_collection(*app, 1);
    const int16_t doc = 0;
    ASSERT_EQ(doc_win[doc].icon_count, 72);
    EXPECT_NE(std::string(doc_win[doc].info).find("Icons 9-40 share captions with 41-72."), std::string::npos)
        << "the info line says so: " << doc_win[doc].info;
    for (int16_t k = 8; k < 40; ++k) EXPECT_EQ(caption(doc, k), caption(doc, int16_t(k + 32))) << k;

    for (const int16_t k : {int16_t(9), int16_t(45)}) {
        SCOPED_TRACE(k);
        const int16_t partner = int16_t(k < 40 ? k + 32 : k - 32);
        const std::string before = caption(doc, k);
        open_editor(doc, k);
        click(editor_object(ED_CAPTION_BTN));
        key(ui::ESCAPE);
        ui::type(*app, "Mail");
        key(ui::RETURN);
        click(parts_of(edit_win[cur_edit].handle).closer);
        EXPECT_EQ(caption(doc, k), "Mail");
        EXPECT_EQ(caption(doc, partner), "Mail") << "its partner shows the caption its file holds";
        EXPECT_EQ(look_of_icon(app->host, doc_win[doc], partner).wrong, 0) << "and is drawn so";
        key(CTRL_Z, K_CTRL);
        EXPECT_EQ(caption(doc, k), before) << "one step takes both back";
        EXPECT_EQ(caption(doc, partner), before);
    }
    open_editor(doc, 41);
    click(editor_object(ED_CAPTION_BTN));
    key(ui::ESCAPE);
    ui::type(*app, "Mail");
    key(ui::RETURN);
    click(parts_of(edit_win[cur_edit].handle).closer);

    // Nothing differs: Save as asks nothing, and the file keeps the caption.
    ui::save_as(*app, FMT_DESKTOP, "DESK.ICN");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"DESK.ICN"});
    const std::vector<uint8_t> bytes = ui::read_bytes(dir.path("DESK.ICN"));
    const std::string s(bytes.begin(), bytes.end());
    EXPECT_NE(s.find(std::string("Mail\0", 5)), std::string::npos);
}

// An ICO collection of 72 icons, each captioned differently, saved in the
// desktop format: the question first, Cancel its default; Save writes the
// captions of 9-40 for both.
TEST_F(PairedCaptions, DifferingPairsAreSavedOnlyAfterTheQuestion) {
    ui::ScratchDir dir("pairedask");
    std::vector<TestIcon> icons;
    for (int i = 0; i < 72; ++i) icons.emplace_back(32, 32, uint8_t(i), "Own " + std::to_string(i));
    const int16_t doc = add_doc("MANY.ICO", icons);
    doc_win[doc].format = FMT_ICO;
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    ui::write_bytes(dir.path("DESK.ICN"), old);

    ui::save_as(*app, FMT_DESKTOP, "DESK.ICN");
    ASSERT_TRUE(ui::answer(*app, 2, 0));  // Replace
    ASSERT_EQ(ui::alert_buttons(*app, 2).size(), 2u) << "the captions question";
    key(ui::RETURN);
    EXPECT_EQ(ui::read_bytes(dir.path("DESK.ICN")), old) << "Cancel is the default: the file is untouched";
    EXPECT_EQ(doc_win[doc].format, FMT_ICO);

    ui::save_as(*app, FMT_DESKTOP, "DESK.ICN");
    ASSERT_TRUE(ui::answer(*app, 2, 0));  // Replace
    ASSERT_TRUE(ui::answer(*app, 2, 0));  // Save
    EXPECT_EQ(doc_win[doc].format, FMT_DESKTOP);
    stop();
    AppRunner& again = start({dir.path("DESK.ICN").string()});
    (void)again;
    ASSERT_EQ(doc_win[0].icon_count, 72);
    EXPECT_EQ(caption(0, 9), "Own 9");
    EXPECT_EQ(caption(0, 41), "Own 9") << "the caption of 9-40 stands for both";
}

}  // namespace
