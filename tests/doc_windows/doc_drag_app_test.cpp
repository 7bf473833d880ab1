// Dragging icons in the running program: pressed on an icon, dragged at real
// screen positions and let go over another window, the desktop or an editor;
// the menu at the drop point with the entries that fit; copy, move, replace
// and delete chosen by click and by key; the grids on screen, the documents,
// the files saved afterwards, and editors that follow their icons.
#include <filesystem>
#include "tests/doc_windows/drag_app.h"

namespace {

TEST_F(DragApp, CopyAndMoveBetweenTwoCollectionsByClickAndByKeyThenSaveAndReadBack) {
    IcoFile a_file({32, 16, 48, 32}, "a"), b_file({16, 32}, "b");
    run({a_file.path(), b_file.path()});
    const DOCWIN& a = doc_win[0];
    const DOCWIN& b = doc_win[1];
    ASSERT_EQ(a.icon_count, 4);
    ASSERT_EQ(b.icon_count, 2);
    const std::vector<Pic> a0 = pics(a), b0 = pics(b);

    // While the outline follows the pointer, the pointer is a flat hand.
    top(0);
    const Point grip{picture(a, 0).x + 4, picture(a, 0).y + 4};
    app->host.pause(1000);
    app->host.move(grip.x, grip.y);
    app->host.press();
    app->host.pause(1000);
    app->host.move(grip.x + 1, grip.y);
    app->host.move(grip.x + 60, grip.y + 40);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(app->host.pointer_shape(), FLAT_HAND);
    app->host.release();
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(app->host.pointer_shape(), THIN_CROSS) << "the working pointer is back for the menu";
    key(KEY_ESCAPE);
    EXPECT_EQ(pics(a), a0);

    // Icon 0 of A onto the empty part of B: three entries at the drop point; Move by click.
    Point drop = empty_spot(b);
    drag_icon(0, 0, drop);
    Menu m = menu_at(drop);
    EXPECT_EQ(m.x, drop.x);
    EXPECT_EQ(m.entries, COPY_MOVE_MENU);
    pick(m, 2);
    EXPECT_EQ(pics(a), (std::vector<Pic>{a0[1], a0[2], a0[3]})) << "the others close up in their order";
    EXPECT_EQ(pics(b), (std::vector<Pic>{b0[0], b0[1], a0[0]})) << "appended to the target";
    EXPECT_TRUE(b.modified);
    EXPECT_TRUE(a.modified) << "the source lost an icon: it is no longer what its file holds";
    EXPECT_TRUE(menu_at(drop).entries.empty()) << "the menu is gone";
    expect_screen_shows_grids();

    // Icon 0 of B onto A: the first entry is highlighted, Return copies.
    drop = empty_spot(a);
    drag_icon(1, 0, drop);
    EXPECT_EQ(menu_at(drop).entries, COPY_MOVE_MENU);
    key(KEY_RETURN);
    EXPECT_EQ(pics(a), (std::vector<Pic>{a0[1], a0[2], a0[3], b0[0]}));
    EXPECT_EQ(pics(b), (std::vector<Pic>{b0[0], b0[1], a0[0]})) << "a copy leaves the source as it was";
    EXPECT_TRUE(a.modified);

    // Down and Return move; Up from the first entry stays there.
    drag_icon(1, 1, empty_spot(a));
    key(KEY_UP);
    key(KEY_DOWN);
    key(KEY_RETURN);
    EXPECT_EQ(pics(a), (std::vector<Pic>{a0[1], a0[2], a0[3], b0[0], b0[1]}));
    EXPECT_EQ(pics(b), (std::vector<Pic>{b0[0], a0[0]}));
    expect_screen_shows_grids();

    // Each saved in its own format under its own name, both read back as left.
    const std::vector<Pic> a_now = pics(a), b_now = pics(b);
    for (int16_t doc : {0, 1}) {
        top(doc);
        app->host.key(ui::CTRL_S, K_CTRL);
        ASSERT_TRUE(app->idle());
    }
    app.reset();
    run({a_file.path(), b_file.path()});
    EXPECT_EQ(pictures(pics(doc_win[0])), pictures(a_now));
    EXPECT_EQ(pictures(pics(doc_win[1])), pictures(b_now));
}

// Every kind of drop shows its own menu at the drop point; whichever way it
// is left without a choice, nothing changes. A press that drags the outline
// away and back to where it started is a click.
TEST_F(DragApp, EachDropOffersTheEntriesThatFitAndCancellingChangesNothing) {
    IcoFile a_file({32, 16, 48, 32}, "a"), b_file({16, 32}, "b");
    run({a_file.path(), b_file.path()});
    const DOCWIN& a = doc_win[0];
    const DOCWIN& b = doc_win[1];
    const std::vector<Pic> a0 = pics(a), b0 = pics(b);

    enum Leave { ESCAPE, CLICK_OUTSIDE, CANCEL_ENTRY };
    struct Case {
        const char* what;
        int16_t doc;
        int k;
        Point drop;
        Entries want;
        Leave leave;
    };
    const Point own = picture(a, 0);
    const Case cases[] = {
        {"onto the desktop", 0, 0, on_desktop(), DELETE_MENU, ESCAPE},
        {"onto the empty part of its own window", 0, 0, empty_spot(a), COPY_MENU, CLICK_OUTSIDE},
        {"onto the empty part of the other window", 0, 0, empty_spot(b), COPY_MOVE_MENU, CANCEL_ENTRY},
        {"onto the other window's title bar", 0, 0, {b.work.g_x + 200, b.work.g_y - 30}, COPY_MOVE_MENU, ESCAPE},
        {"onto an icon of the same size in the other window", 0, 0, onto(b, 1), replace_menu("Icon 2"), ESCAPE},
        {"onto an icon of another size in the other window", 0, 0, onto(b, 0), COPY_MOVE_MENU, CLICK_OUTSIDE},
        {"onto an icon of the same size in its own window", 0, 0, onto(a, 3), replace_menu("Icon 4"), CANCEL_ENTRY},
        {"onto another size in its own window", 0, 0, onto(a, 2), COPY_MENU, ESCAPE},
        {"onto itself", 0, 0, {own.x + 3, own.y + 2}, replace_menu("Icon 1"), ESCAPE},
        {"from the other window onto the desktop", 1, 1, {330, 300}, DELETE_MENU, CANCEL_ENTRY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drag_icon(c.doc, c.k, c.drop);
        const Menu m = menu_at(c.drop);
        EXPECT_EQ(m.x, c.drop.x) << "at the drop point";
        EXPECT_EQ(m.entries, c.want);
        switch (c.leave) {
        case ESCAPE: key(KEY_ESCAPE); break;
        case CLICK_OUTSIDE:
            app->host.click(c.drop.x - 20, c.drop.y + 100);
            ASSERT_TRUE(app->idle());
            break;
        case CANCEL_ENTRY: pick(m, int(c.want.size())); break;
        }
        EXPECT_TRUE(menu_at(c.drop).entries.empty());
        EXPECT_EQ(pics(a), a0);
        EXPECT_EQ(pics(b), b0);
        EXPECT_FALSE(a.modified || b.modified);
        expect_screen_shows_grids();
    }

    // Let go where the outline started: no menu, only the click's toggle.
    // Icon 2 alone selected first, so that only its cell may change.
    top(0);
    const Point p = {picture(a, 2).x + 4, picture(a, 2).y + 4};
    app->host.click(p.x, p.y);
    ASSERT_TRUE(app->idle());
    ASSERT_TRUE(selected(a, 2));
    ASSERT_EQ(selected_count(a), 1);
    // The screen holds the pointer: it starts and ends at the same place.
    app->host.move(p.x, p.y);
    ASSERT_TRUE(app->idle());
    const std::vector<uint8_t> before_screen = app->host.screen();

    app->host.pause(1000);
    app->host.press();
    app->host.pause(1000);
    // The drag begins a pixel off; the outline then goes away and comes back.
    for (const Point q :
         {Point{p.x + 1, p.y}, Point{p.x + 40, p.y + 30}, Point{p.x + 90, p.y + 60}, Point{p.x + 1, p.y}})
        app->host.move(q.x, q.y);
    app->host.release();
    app->host.move(p.x, p.y);
    ASSERT_TRUE(app->idle());
    EXPECT_EQ(selected_count(a), 0);

    EXPECT_TRUE(alert_buttons(app->host, 2).empty());
    EXPECT_EQ(pics(a), a0);
    // Only the icon's own cell changed on the screen.
    const std::vector<uint8_t> after_screen = app->host.screen();
    const GRECT cell{int16_t(icon_origin(a, 2).x), int16_t(icon_origin(a, 2).y), DOC_CELL_W, a.row_h};
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x) {
            if (x >= cell.g_x && x < cell.g_x + cell.g_w && y >= cell.g_y && y < cell.g_y + cell.g_h) continue;
            const size_t i = size_t(y) * SCREEN_W + size_t(x);
            ASSERT_EQ(before_screen[i], after_screen[i]) << "at " << x << ", " << y;
        }
}

TEST_F(DragApp, MovingWithinItsOwnWindowPutsTheIconLastAndReplaceKeepsSizeAndPlace) {
    IcoFile a_file({32, 16, 48, 32}, "a"), b_file({16, 32}, "b");
    run({a_file.path(), b_file.path()});
    const DOCWIN& a = doc_win[0];
    const DOCWIN& b = doc_win[1];
    const std::vector<Pic> a0 = pics(a), b0 = pics(b);

    // Onto an icon of its size in its own window, the second entry: moved to the end.
    Point drop = onto(a, 3);
    drag_icon(0, 0, drop);
    Menu m = menu_at(drop);
    ASSERT_EQ(m.entries, replace_menu("Icon 4"));
    pick(m, 2);
    EXPECT_EQ(pics(a), (std::vector<Pic>{a0[1], a0[2], a0[3], a0[0]}));
    EXPECT_TRUE(a.modified);
    expect_screen_shows_grids();

    // Copy within its own window appends a duplicate.
    drag_icon(0, 1, empty_spot(a));
    key(KEY_RETURN);
    EXPECT_EQ(pics(a), (std::vector<Pic>{a0[1], a0[2], a0[3], a0[0], a0[2]}));

    // B's 32-pixel icon over A's icon 2 (the same size): planes, colours,
    // letter, text box and caption; its size and grid place stay.
    const OBJECT place = a.tree[3];
    ICONBLK want = b.icons[1];
    drop = onto(a, 2);
    drag_icon(1, 1, drop);
    m = menu_at(drop);
    ASSERT_EQ(m.entries, replace_menu("Icon 4"));
    pick(m, 3);
    ASSERT_EQ(a.icon_count, 5);
    EXPECT_EQ(pic(a, 2), b0[1]);
    const ICONBLK& got = a.icons[2];
    EXPECT_EQ(got.ib_char, want.ib_char);
    EXPECT_EQ(got.ib_xchar, want.ib_xchar);
    EXPECT_EQ(got.ib_xtext, want.ib_xtext);
    EXPECT_EQ(got.ib_wtext, want.ib_wtext);
    EXPECT_EQ(got.ib_htext, want.ib_htext);
    EXPECT_EQ(a.tree[3].ob_x, place.ob_x);
    EXPECT_EQ(a.tree[3].ob_y, place.ob_y);
    EXPECT_EQ(pics(b), b0) << "the source of a replace stays";
    EXPECT_FALSE(b.modified);
    expect_screen_shows_grids();

    // A caption too long for the entry is shortened with "..." to its 49 characters.
    const std::string long_caption = "A caption far longer than the entry holds";
    wind_update(BEG_UPDATE);
    doc_set_caption(1, &doc_win[1], long_caption.c_str());
    wind_update(END_UPDATE);
    // The menu is wider than the room right of the drop point: it moves left,
    // until its frame, a pixel right of the box, is the screen's last column.
    drop = onto(b, 1);
    drag_icon(0, 3, drop);
    m = menu_at(drop);
    EXPECT_EQ(m.x, SCREEN_W - 1 - 49 * 8);
    ASSERT_EQ(m.entries.size(), 4u);
    EXPECT_EQ(m.entries[2], " Replace \"" + long_caption.substr(0, 34) + "...\" ");
    EXPECT_EQ(m.entries[2].size(), 49u);
    key(KEY_DOWN);
    key(KEY_DOWN);
    key(KEY_RETURN);
    EXPECT_EQ(pic(b, 1), a0[0]) << "icon 3 of A was A's first";
    EXPECT_TRUE(b.modified);
}

TEST_F(DragApp, DeletingIconsClosesTheGridUpAndSelectionMarksStayInPlace) {
    IcoFile a_file({32, 16, 48, 32, 16}, "a"), b_file({32}, "b");
    run({a_file.path(), b_file.path()});
    const DOCWIN& a = doc_win[0];
    const DOCWIN& b = doc_win[1];
    const std::vector<Pic> a0 = pics(a);

    // Icon 1, selected by the press that drags it, onto the desktop; Return deletes.
    drag_icon(0, 1, on_desktop());
    ASSERT_EQ(menu_at(on_desktop()).entries, DELETE_MENU);
    ASSERT_TRUE(selected(a, 1)) << "the press selected the icon";
    key(KEY_RETURN);
    EXPECT_EQ(pics(a), (std::vector<Pic>{a0[0], a0[2], a0[3], a0[4]}));
    EXPECT_TRUE(selected(a, 1)) << "the mark stays at its grid place, on the icon that moved there";
    EXPECT_EQ(selected_count(a), 1);
    EXPECT_TRUE(a.modified) << "a deletion is a change to save";
    expect_screen_shows_grids();

    // The last of several: only the last object goes.
    drag_icon(0, 3, on_desktop());
    pick(menu_at(on_desktop()), 1);
    EXPECT_EQ(pics(a), (std::vector<Pic>{a0[0], a0[2], a0[3]}));
    EXPECT_EQ(a.tree[ROOT].ob_tail, 3);
    EXPECT_TRUE(a.tree[3].ob_flags & LASTOB);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(a.tree[k + 1].ob_spec, reinterpret_cast<OBSPEC>(&a.icons[k]));
    EXPECT_EQ(std::string(a.info), "Windows ICO format. 3 images.");
    expect_screen_shows_grids();

    // The only icon: an empty grid whose root is the last object.
    drag_icon(1, 0, on_desktop());
    pick(menu_at(on_desktop()), 1);
    EXPECT_EQ(b.icon_count, 0);
    EXPECT_EQ(b.tree[ROOT].ob_head, NIL);
    EXPECT_TRUE(b.tree[ROOT].ob_flags & LASTOB);
    EXPECT_EQ(std::string(b.info), "Windows ICO format. 0 images.");
    // Nothing of the icon is left: the work area shows only the background.
    EXPECT_EQ(screen_count(app->host, b.work.g_x, b.work.g_y, b.work.g_w, b.work.g_h, BLACK), 0);
    EXPECT_TRUE(b.modified);
}

// Dropped in the desktop's bottom right corner, the Delete icon menu moves
// up and left until the whole of it, its frame too, is on the screen.
TEST_F(DragApp, TheDeleteMenuAtTheScreensCornerShowsItsWholeFrame) {
    IcoFile a_file({32}, "a");
    run({a_file.path()});
    const DOCWIN& a = doc_win[0];
    drag_icon(0, 0, {640 - 32, 480 - 32});
    const int w = 8 * int(DELETE_MENU[0].size()), h = 16 * int(DELETE_MENU.size());
    // The frame runs one pixel outside the box on every side: the box ends
    // a pixel before the screen's last column and row.
    const Menu m = menu_at({639 - w, 479 - h});
    ASSERT_EQ(m.entries, DELETE_MENU);
    EXPECT_EQ(m.x, 639 - w);
    EXPECT_TRUE(screen_area_is(app->host, m.x + w, m.y - 1, 1, h + 2, BLACK)) << "the right edge";
    EXPECT_TRUE(screen_area_is(app->host, m.x - 1, m.y + h, w + 2, 1, BLACK)) << "the bottom edge";
    key(KEY_ESCAPE);
    EXPECT_EQ(a.icon_count, 1);
}

// The full collection: New gives 72 icons; a copy or move into it shows
// alert 7 and changes neither document; a replace in it works, and the
// desktop file saved afterwards holds the new picture.
TEST_F(DragApp, AFullCollectionTakesNoMoreIconsButReplacesThem) {
    ui::ScratchDir dir("dragfull");
    IcoFile a_file({32, 16}, "a");
    run({a_file.path()});
    ui::new_collection(*app, 1);
    const DOCWIN& a = doc_win[0];
    const DOCWIN& full = doc_win[1];
    ASSERT_EQ(full.icon_count, 72);
    move_window(full.handle, 320, 19);
    const std::vector<Pic> a0 = pics(a), f0 = pics(full);
    // Right of the three columns is no icon.
    const Point strip{full.work.g_x + 256, full.work.g_y + 20};
    const std::string full_text = alert_first_line(get_rsrc_string(AL_FULL));
    ASSERT_FALSE(full_text.empty());

    struct Case {
        const char* what;
        int16_t doc;
        int entry;
    };
    for (const Case& c : {Case{"copy", 0, 1}, Case{"move", 0, 2}, Case{"copy within itself", 1, 1}}) {
        SCOPED_TRACE(c.what);
        drag_icon(c.doc, 0, strip);
        const Menu m = menu_at(strip);
        ASSERT_EQ(m.entries, c.doc == 1 ? COPY_MENU : COPY_MOVE_MENU);
        pick(m, c.entry);
        // The alert stands in the middle of the screen, its button the default.
        EXPECT_TRUE(ScreenText(app->host).shows(full_text, GRECT{120, 180, 200, 100})) << "alert 7 shows";
        key(KEY_RETURN);
        EXPECT_EQ(pics(a), a0);
        EXPECT_EQ(pics(full), f0);
        EXPECT_FALSE(a.modified || full.modified);
        expect_screen_shows_grids();
    }

    // A's 32-pixel icon over Drive 0.
    const Point drop = onto(full, 0);
    drag_icon(0, 0, drop);
    const Menu m = menu_at(drop);
    ASSERT_EQ(m.entries, replace_menu("Drive 0"));
    pick(m, 3);
    EXPECT_EQ(pic(full, 0), a0[0]);
    EXPECT_EQ(full.icon_count, 72);
    EXPECT_TRUE(full.modified);

    top(1);
    ui::save_as(*app, FMT_DESKTOP, "FULL.ICN");
    EXPECT_FALSE(full.modified) << "the file holds it now";
    quit_saved();
    run({dir.path("FULL.ICN").string()});
    ASSERT_EQ(doc_win[0].icon_count, 72);
    EXPECT_EQ(pictures({pic(doc_win[0], 0)}), pictures({a0[0]}));
    EXPECT_EQ(pictures({pic(doc_win[0], 1)}), pictures({f0[1]}));
}

// The alert about a full collection comes up over part of the drop menu:
// the menu's place is drawn again before the alert takes its copy of the
// screen, so neither while it stands nor after it is any of the menu seen.
TEST_F(DragApp, TheFullCollectionAlertLeavesNoPartOfTheDropMenu) {
    IcoFile a_file({32}, "a");
    run({a_file.path()});
    ui::new_collection(*app, 1);
    const DOCWIN& a = doc_win[0];
    const DOCWIN& full = doc_win[1];
    ASSERT_EQ(full.icon_count, 72);
    move_window(full.handle, 200, 140);
    // Right of the three columns, across the top edge of the alert.
    const Point strip{full.work.g_x + 256, full.work.g_y + 10};
    top(1);
    const std::vector<uint8_t> before = app->host.screen();
    drag_icon(1, 0, strip);
    const Menu m = menu_at(strip);
    ASSERT_EQ(m.entries, COPY_MENU);
    const GRECT menu{int16_t(m.x - 1), int16_t(m.y - 1), int16_t(8 * m.entries[0].size() + 2), int16_t(16 * 2 + 2)};
    pick(m, 1);
    const std::vector<Point> ok = alert_buttons(app->host, 1);
    ASSERT_EQ(ok.size(), 1u) << "the collection is full";
    // The alert stands in the middle of the screen, with its shadow.
    const GRECT alert{156, 200, 330, 100};
    // The menu's place as it was before the drag, but where the alert covers it.
    auto changed_in_menu = [&](bool alert_up) {
        const std::vector<uint8_t> now = app->host.screen();
        int n = 0;
        for (int y = menu.g_y; y < menu.g_y + menu.g_h; ++y)
            for (int x = menu.g_x; x < menu.g_x + menu.g_w && x < 640; ++x) {
                if (alert_up && x >= alert.g_x && x < alert.g_x + alert.g_w && y >= alert.g_y &&
                    y < alert.g_y + alert.g_h)
                    continue;
                n += now[size_t(y) * 640 + size_t(x)] != before[size_t(y) * 640 + size_t(x)];
            }
        return n;
    };
    ASSERT_LT(menu.g_y, alert.g_y) << "the menu reaches above the alert";
    EXPECT_EQ(changed_in_menu(true), 0) << "while the alert stands";
    app->host.click(ok[0].x, ok[0].y);
    ASSERT_TRUE(app->idle());
    EXPECT_TRUE(alert_buttons(app->host, 1).empty());
    EXPECT_EQ(changed_in_menu(false), 0) << "after the alert";
    EXPECT_FALSE(a.modified || full.modified);
}

// Editors keep editing their icon while the document changes: one whose
// icon is deleted closes without storing back, ones on later icons follow
// theirs down, one whose icon is moved to another collection goes with it;
// each title names the new place, and closing stores into that place. Icons
// dropped on an editor fill it as far as the two sizes overlap.
TEST_F(DragApp, EditorsFollowTheirIconsAndTakeDroppedOnes) {
    constexpr int16_t EDITORS_Y = 180;
    IcoFile a_file({32, 16, 32, 16, 32}, "a"), b_file({16}, "b");
    run({a_file.path(), b_file.path()});
    DOCWIN& a = doc_win[0];
    DOCWIN& b = doc_win[1];
    const std::vector<Pic> a0 = pics(a), b0 = pics(b);
    auto title = [](const DOCWIN& d, int k) {
        // The icon's caption (the "Icon N" its ICO file gave it, which goes
        // with the icon), then the collection's file by its name alone.
        const std::string path = d.path;
        return " " + std::string(d.icons[k].ib_ptext) + " - " + path.substr(path.rfind('\\') + 1) + " ";
    };

    // The documents shortened to two rows, and editors (with their sliders, as
    // tall as the desktop leaves below EDITORS_Y) on icons 1, 3 and 4
    // of A one over the other in the lower left corner, under them and
    // beside some free desktop.
    for (int16_t doc : {0, 1}) {
        top(doc);
        const Point s = middle(parts_of(doc_win[doc].handle).sizer);
        app->host.drag(s.x, s.y, s.x, s.y - 72);
        ASSERT_TRUE(app->idle());
        ASSERT_LE(outer_of(doc_win[doc].handle).g_y + outer_of(doc_win[doc].handle).g_h, EDITORS_Y);
    }
    auto open_on = [&](int k) {
        top(0);
        const Point o = icon_origin(a, k);
        app->host.double_click(o.x + 40, o.y + 10);
        EXPECT_TRUE(app->idle());
        const int16_t e = cur_edit;
        EXPECT_GE(e, 0);
        if (e >= 0) {
            move_window(edit_win[e].handle, 0, EDITORS_Y);
            EXPECT_EQ(outer_of(edit_win[e].handle).g_y, EDITORS_Y) << "the editor fits below";
        }
        return e;
    };
    const int16_t e1 = open_on(1), e3 = open_on(3), e4 = open_on(4);
    ASSERT_TRUE(e1 >= 0 && e3 >= 0 && e4 >= 0);
    EDITWIN& ed3 = edit_win[e3];
    EDITWIN& ed4 = edit_win[e4];
    ASSERT_EQ(std::string(ed3.title), title(a, 3));
    const Point desktop{560, 300};
    ASSERT_EQ(wind_find(desktop.x, desktop.y), 0) << "the desktop is free there";

    // Icon 1 deleted: its editor closes unstored; the later ones move down.
    drag_icon(0, 1, desktop);
    ASSERT_EQ(menu_at(desktop).entries, DELETE_MENU);
    key(KEY_RETURN);
    EXPECT_FALSE(edit_win[e1].in_use) << "its icon is gone";
    EXPECT_EQ(pics(a), (std::vector<Pic>{a0[0], a0[2], a0[3], a0[4]}));
    EXPECT_TRUE(a.modified) << "the deletion, though nothing was stored back";
    ASSERT_TRUE(ed3.in_use && ed4.in_use);
    EXPECT_EQ(ed3.src_index, 2);
    EXPECT_EQ(ed4.src_index, 3);
    EXPECT_EQ(std::string(ed3.title), title(a, 2));
    EXPECT_EQ(std::string(ed4.title), title(a, 3));
    EXPECT_STREQ(aes::window(ed4.handle)->name, ed4.title) << "the title bar shows the new place";

    // Icon 2 (ed3's) moved to B: ed3 goes with it, ed4 follows its icon down.
    drag_icon(0, 2, empty_spot(b));
    pick(menu_at(empty_spot(b)), 2);
    EXPECT_EQ(pics(a), (std::vector<Pic>{a0[0], a0[2], a0[4]}));
    EXPECT_EQ(pics(b), (std::vector<Pic>{b0[0], a0[3]}));
    EXPECT_EQ(ed3.src_doc, &b);
    EXPECT_EQ(ed3.src_index, 1);
    EXPECT_EQ(std::string(ed3.title), title(b, 1));
    EXPECT_EQ(ed4.src_doc, &a);
    EXPECT_EQ(ed4.src_index, 2);
    EXPECT_EQ(std::string(ed4.title), title(a, 2));
    expect_screen_shows_grids();

    // B's 16 x 16 icon onto ed4 (32 x 32, on top): only its top left 16 x 16
    // pixels change, and it takes the dropped icon's letter and colours.
    const Point on_editor{ed4.work.g_x + 60, ed4.work.g_y + 60};
    ASSERT_EQ(wind_find(on_editor.x, on_editor.y), ed4.handle);
    const std::vector<uint8_t> mask4(ed4.mask_std, ed4.mask_std + 128), data4(ed4.data_std, ed4.data_std + 128);
    drag_icon(1, 0, on_editor);
    EXPECT_TRUE(menu_at(on_editor).entries.empty()) << "no menu for an editor";
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool inside = x < 16 && y < 16;
            const int w = inside ? 16 : 32;
            const int16_t* m = inside ? b.icons[0].ib_pmask : nullptr;
            const int16_t* d = inside ? b.icons[0].ib_pdata : nullptr;
            const bool want_m = inside ? plane_bit(m, w, x, y) : std_bit(mask4.data(), 32, x, y);
            const bool want_d = inside ? plane_bit(d, w, x, y) : std_bit(data4.data(), 32, x, y);
            ASSERT_EQ(std_bit(ed4.mask_std, 32, x, y), want_m) << x << ", " << y;
            ASSERT_EQ(std_bit(ed4.data_std, 32, x, y), want_d) << x << ", " << y;
        }
    EXPECT_EQ(ed4.icon_blk.ib_char, b.icons[0].ib_char);
    EXPECT_EQ(ed4.icon_blk.ib_wicon, 32) << "the editor keeps its size";
    EXPECT_EQ(pics(b), (std::vector<Pic>{b0[0], a0[3]})) << "the dropped icon stays where it was";
    EXPECT_EQ(wrong_cells(app->host, ed4), 0) << "the editor shows its new pixels";

    // Closed, ed4 stores into the icon it followed to place 2 of A.
    close_editor(ed4);
    const Pic stored4 = pic(a, 2);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool inside = x < 16 && y < 16;
            const Pic& from = inside ? b0[0] : a0[4];
            const int w = inside ? 16 : 32;
            ASSERT_EQ(plane_bit(reinterpret_cast<const int16_t*>(stored4.data.data()), 32, x, y),
                      plane_bit(reinterpret_cast<const int16_t*>(from.data.data()), w, x, y))
                << x << ", " << y;
        }
    EXPECT_EQ(pic(a, 0), a0[0]);
    EXPECT_EQ(pic(a, 1), a0[2]);
    EXPECT_TRUE(a.modified);

    // A's 32 x 32 icon onto ed3 (16 x 16): the part that fits, stored into B's icon 1.
    ASSERT_EQ(wind_find(on_editor.x, on_editor.y), ed3.handle);
    drag_icon(0, 0, on_editor);
    close_editor(ed3);
    const Pic stored3 = pic(b, 1);
    ASSERT_EQ(stored3.w, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(plane_bit(reinterpret_cast<const int16_t*>(stored3.mask.data()), 16, x, y),
                      plane_bit(reinterpret_cast<const int16_t*>(a0[0].mask.data()), 32, x, y));
            ASSERT_EQ(plane_bit(reinterpret_cast<const int16_t*>(stored3.data.data()), 16, x, y),
                      plane_bit(reinterpret_cast<const int16_t*>(a0[0].data.data()), 32, x, y));
        }
    EXPECT_EQ(pic(b, 0), b0[0]);
    // (A's icon 2 took the small icon's text box from the drop, which now
    // lies over its picture: only B is compared with its planes.)
    expect_all_drawn(*app, b);
}

}  // namespace
