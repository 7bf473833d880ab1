// form_do driven by real clicks and keys on the headless host.
#include <algorithm>
#include <array>
#include <cstring>

#include "tests/support/objects_fixture.h"

namespace {

// A dialog at (100, 100): three usable fields with a disabled and a hidden one
// between them, a radio group, a touch-exit button, Cancel and a default OK.
struct Dialog : Tree {
    // The TEDINFOs point into these arrays, so a copied Dialog would still edit the text of the
    // one it was copied from.
    char text[5][8] = {};
    char tmplt[8] = "______";
    char valid[2] = "X";
    TEDINFO ted[5];
    int16_t f1, disabled, f2, hidden, f3, group, r1, r2, r3, touch, cancel, ok;
    Dialog() {
        // Both lengths count the terminator: 7 means six characters typed into six template slots.
        // The fields share one template and one validation string.
        for (int i = 0; i < 5; ++i) ted[i] = TEDINFO{text[i], tmplt, valid, IBM, 0, TE_LEFT, 0x1180, 0, 0, 7, 7};
        const int16_t root = add(NIL, G_BOX, NONE, NORMAL, colour_word(2, BLACK, BLACK, 0, WHITE), 100, 100, 400, 200);
        // The index picks the text as well as the row: field 4 lies at y = 10 + 20 * 4 = 90 in the
        // root, 190 on the screen.
        auto field = [&](int i, uint16_t flags, uint16_t state) {
            return add(root, G_FTEXT, uint16_t(EDITABLE | flags), state, reinterpret_cast<OBSPEC>(&ted[i]), 10,
                       10 + 20 * i, 80, 16);
        };
        // f1, f2 and f3 own text[0], text[2] and text[4]. The odd entries belong to the disabled
        // and the hidden field, so typing must leave them empty.
        f1 = field(0, NONE, NORMAL);
        disabled = field(1, NONE, DISABLED);
        f2 = field(2, NONE, NORMAL);
        hidden = field(3, HIDETREE, NORMAL);
        f3 = field(4, NONE, NORMAL);
        group = add(root, G_IBOX, NONE, NORMAL, colour_word(0, BLACK, BLACK, 0, WHITE), 200, 10, 100, 80);
        // The buttons hang under the group, not the root, so their positions count from it: r1 is
        // at x = 100 + 200 + 10 = 310 on the screen. It starts as the selected one.
        r1 = add(group, G_BUTTON, SELECTABLE | RBUTTON, SELECTED, OBSPEC("One"), 10, 10, 80, 16);
        r2 = add(group, G_BUTTON, SELECTABLE | RBUTTON, NORMAL, OBSPEC("Two"), 10, 30, 80, 16);
        r3 = add(group, G_BUTTON, SELECTABLE | RBUTTON, NORMAL, OBSPEC("Three"), 10, 50, 80, 16);
        touch = add(root, G_BOXCHAR, TOUCHEXIT, NORMAL, OBSPEC(uint32_t('T') << 24 | 0x00011100), 300, 100, 64, 16);
        cancel = add(root, G_BUTTON, SELECTABLE | EXIT, NORMAL, OBSPEC("Cancel"), 200, 150, 64, 16);
        ok = add(root, G_BUTTON, SELECTABLE | EXIT | DEFAULT, NORMAL, OBSPEC("OK"), 300, 150, 64, 16);
    }
    // Middle of an object on the screen.
    int16_t cx(int16_t obj) {
        int16_t x = 0, y = 0;
        // ob_x and ob_y are relative to the parent, so the position comes from objc_offset. For r2
        // that is x = 310, and the middle is 310 + 80 / 2 = 350.
        objc_offset(get(), obj, &x, &y);
        return int16_t(x + objs[size_t(obj)].ob_width / 2);
    }
    int16_t cy(int16_t obj) {
        int16_t x = 0, y = 0;
        objc_offset(get(), obj, &x, &y);
        return int16_t(y + objs[size_t(obj)].ob_height / 2);
    }
};

class FormTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        // Draws the tree as built, since the pixel checks need a picture; what a test body changes
        // in d comes after this draw.
        objc_draw(d.get(), ROOT, MAX_DEPTH, 0, 0, SCREEN_W, SCREEN_H);
    }
    void type(const char* s) {
        // The cast through uint8_t keeps a char above 127 from being sign-extended into a
        // different key code.
        for (; *s; ++s) host.key(uint16_t(uint8_t(*s)));
    }
    void click(int16_t obj) { host.click(d.cx(obj), d.cy(obj)); }
    // Input is queued before this call, because form_do keeps the test's thread until the form
    // ends. Each script must therefore finish with something that leaves the form.
    int16_t run() {
        hand_over();
        // With 0 as the start object the cursor begins in f1, where the first typed letters land.
        return form_do(d.get(), 0);
    }
    Dialog d;
};

TEST_F(FormTest, TabGoesRoundFieldsRadioGroupAndExitButtonsArrowsMoveWithin) {
    type("a");
    host.key(K_TAB);
    type("b");
    host.key(K_TAB);
    type("c");
    // Goes back from f3 to f2, so "e" is added after the "b" already there.
    host.key(K_SHIFT_TAB, K_LSHIFT);
    type("e");
    host.key(K_UP);
    type("f");
    host.key(K_UP);  // at the first field: stays
    type("g");
    host.key(K_DOWN);
    type("h");
    host.key(K_TAB);
    host.key(K_TAB);   // the radio group, at its selected button
    host.key(K_DOWN);  // the choice moves down the group
    host.key(K_TAB);   // Cancel (the touch-exit box is no stop)
    host.key(K_TAB);   // OK
    host.key(K_TAB);   // round to the first field
    type("i");
    host.key(K_SHIFT_TAB, K_LSHIFT);  // back to OK
    host.key(uint16_t(' '));          // Space chooses the focused button
    EXPECT_EQ(run(), d.ok);
    EXPECT_STREQ(d.text[0], "afgi");
    EXPECT_STREQ(d.text[1], "");
    EXPECT_STREQ(d.text[2], "beh");
    EXPECT_STREQ(d.text[3], "");
    EXPECT_STREQ(d.text[4], "c");
    EXPECT_FALSE(d[d.r1].ob_state & SELECTED);
    EXPECT_TRUE(d[d.r2].ob_state & SELECTED);
    // The chosen button is left selected and drawn so; the focus ring is gone.
    EXPECT_TRUE(d[d.ok].ob_state & SELECTED);
    // OK starts at x = 400 and its middle is 432: 402 is inside, left of the caption, while 396 is
    // just beyond the three-pixel outward frame at 397 to 399.
    EXPECT_EQ(px(d.cx(d.ok) - 30, d.cy(d.ok)), BLACK);
    EXPECT_EQ(px(d.cx(d.ok) - 36, d.cy(d.ok)), WHITE);
}

TEST_F(FormTest, EscapeClearsAFieldThenIsCancel) {
    type("ab");
    host.key(K_ESC);  // clears
    // Shows that the first Escape left the form running with the cursor still in the field.
    type("c");
    host.key(K_ESC);
    host.key(K_ESC);  // the field is empty: Cancel
    EXPECT_EQ(run(), d.cancel);
    EXPECT_STREQ(d.text[0], "");
    EXPECT_TRUE(d[d.cancel].ob_state & SELECTED);
}

TEST_F(FormTest, EditingKeysAndClickingAField) {
    type("abc");
    // From "abc" the cursor goes back to after "a"; Backspace leaves "bc", Delete leaves "c",
    // Right steps past it and "x" gives "cx".
    host.key(K_LEFT);
    host.key(K_LEFT);
    host.key(K_BACKSPACE);
    host.key(K_DELETE);
    host.key(K_RIGHT);
    type("x");
    click(d.f3);  // the cursor goes to the end of the clicked field
    type("zz");
    host.key(K_ESC);
    type("y");
    click(d.f2);
    type("q");
    click(d.cancel);
    EXPECT_EQ(run(), d.cancel);
    EXPECT_STREQ(d.text[0], "cx");
    EXPECT_STREQ(d.text[2], "q");
    EXPECT_STREQ(d.text[4], "y");
    EXPECT_TRUE(d[d.cancel].ob_state & SELECTED);
    EXPECT_FALSE(d[d.ok].ob_state & SELECTED);
}

TEST_F(FormTest, RadioButtonsAreExclusive) {
    click(d.r2);
    click(d.r3);
    click(d.cancel);
    EXPECT_EQ(run(), d.cancel);
    EXPECT_FALSE(d[d.r1].ob_state & SELECTED);
    EXPECT_FALSE(d[d.r2].ob_state & SELECTED);
    EXPECT_TRUE(d[d.r3].ob_state & SELECTED);
    // Left of each caption: white when normal, inverted when selected.
    EXPECT_EQ(px(d.cx(d.r1) - 36, d.cy(d.r1)), WHITE);
    // These buttons are 80 wide, so 36 left of the middle is four pixels in, clear of even
    // "Three", which starts 20 pixels in.
    EXPECT_EQ(px(d.cx(d.r2) - 36, d.cy(d.r2)), WHITE);
    EXPECT_EQ(px(d.cx(d.r3) - 36, d.cy(d.r3)), BLACK);
}

TEST_F(FormTest, ReturnWithoutDefaultIsIgnored) {
    d[d.ok].ob_flags &= uint16_t(~DEFAULT);
    host.key(K_RETURN);
    // Return must not end the form, so this click is what lets form_do come back.
    click(d.cancel);
    EXPECT_EQ(run(), d.cancel);
    EXPECT_FALSE(d[d.ok].ob_state & SELECTED);
}

TEST_F(FormTest, TouchExitAnswersThePressAndReportsDoubleClicks) {
    click(d.touch);
    EXPECT_EQ(run(), d.touch);
    host.double_click(d.cx(d.touch), d.cy(d.touch));
    // A double click sets the top bit, which makes the int16_t negative: index 10 would return as
    // 0x800A, or -32758. Both sides are cast so that they compare as unsigned.
    EXPECT_EQ(uint16_t(run()), uint16_t(d.touch | 0x8000));
}

TEST_F(FormTest, ButtonReleasedOutsideIsNotChosen) {
    host.pause(1000);
    host.move(d.cx(d.cancel), d.cy(d.cancel));
    host.press();
    // From (332, 258) to (432, 318), which is below the dialog's last row, 299, so the release
    // hits no other object.
    host.move(d.cx(d.cancel) + 100, d.cy(d.cancel) + 60);
    host.release();
    click(d.ok);
    EXPECT_EQ(run(), d.ok);
    EXPECT_FALSE(d[d.cancel].ob_state & SELECTED);
    EXPECT_EQ(px(d.cx(d.cancel) - 30, d.cy(d.cancel)), WHITE);
}

TEST_F(FormTest, DisabledAndNonSelectableExitsDoNothing) {
    d[d.cancel].ob_state |= DISABLED;
    // Has EXIT but not SELECTABLE. If clicking it or the disabled Cancel ended the form, run()
    // would not return OK.
    const int16_t plain = d.add(ROOT, G_BUTTON, EXIT, NORMAL, OBSPEC("No"), 10, 150, 64, 16);
    click(d.cancel);
    click(plain);
    click(d.ok);
    EXPECT_EQ(run(), d.ok);
    EXPECT_FALSE(d[d.cancel].ob_state & SELECTED);
}

TEST_F(FormTest, FormCenterCentresBelowTheMenuBar) {
    d[ROOT].ob_state = OUTLINED;
    int16_t x, y, w, h;
    // The reported rectangle includes the outline, three pixels on each side: x = (640 - 400) / 2
    // - 3 = 117 and w = 400 + 6 = 406. The root itself moves to the centred position without it.
    form_center(d.get(), &x, &y, &w, &h);
    EXPECT_EQ(d[ROOT].ob_x, 120);
    EXPECT_EQ(d[ROOT].ob_y, 19 + (480 - 19 - 200) / 2);
    EXPECT_EQ(x, 117);
    EXPECT_EQ(y, d[ROOT].ob_y - 3);
    EXPECT_EQ(w, 406);
    EXPECT_EQ(h, 206);
}

}  // namespace

namespace {

class FormDialTest : public ObjectsTest {
protected:
    // Messages waiting now, without waiting for more.
    std::vector<std::array<int16_t, 8>> messages() {
        std::vector<std::array<int16_t, 8>> out;
        for (;;) {
            std::array<int16_t, 8> m{};
            int16_t d;
            // The zero timer makes the call return even when no message waits; a result without
            // MU_MESAG then ends the loop. The outputs not needed here share one dummy.
            if (!(evnt_multi(MU_MESAG | MU_TIMER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m.data(), 0, 0, &d, &d, &d, &d,
                             &d, &d) &
                  MU_MESAG))
                return out;
            out.push_back(m);
        }
    }
};

TEST_F(FormDialTest, FinishAsksTheWindowsUnderTheAreaToRedraw) {
    const int16_t h = wind_create(NAME, 0, 19, 640, 461);
    ASSERT_GT(h, 0);
    wind_open(h, 50, 50, 400, 300);
    // Throws away what opening the window queued, so that the count below covers form_dial alone.
    messages();
    int16_t wx, wy, ww, wh;
    wind_get(h, WF_WORKXYWH, &wx, &wy, &ww, &wh);
    form_dial(FMD_FINISH, 0, 0, 0, 0, 100, 100, 120, 80);
    const auto got = messages();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][0], WM_REDRAW);
    EXPECT_EQ(got[0][3], h);
    // The area, within the work area.
    EXPECT_EQ(got[0][4], 100);
    EXPECT_EQ(got[0][5], std::max<int16_t>(100, wy));
    EXPECT_EQ(got[0][6], 120);
    // The bottom edge stays at 100 + 80 = 180 even if the work area starts lower and cuts the top:
    // a top of 110 would leave a height of 70.
    EXPECT_EQ(got[0][4 + 1] + got[0][7], 180);
}

}  // namespace
