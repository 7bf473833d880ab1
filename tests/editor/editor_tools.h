// An editor open on one icon, driven as a person would: cells to point at,
// strokes with the button held, the picture read back as letters (X m . d
// for the four states) and the cells two pictures differ in.
#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/pickers.h"
#include "tests/editor/editor_app.h"
#include "tests/editor/editor_fixtures.h"

using Cell = std::pair<int, int>;  // column, row

class EditorTools : public EditorApp {
protected:
    // An editor open on the first of these icons, the document out of its way.
    EDITWIN& open(std::vector<TestIcon>& icons) {
        doc = add_doc("TOOLS.ICN", icons);
        move_doc_aside(doc);
        open_editor(doc, 0);
        EXPECT_EQ(cur_edit, 0);
        return edit_win[0];
    }
    // One 32 x 32 icon with all four states in it, or with every pixel clear.
    EDITWIN& open_one(bool blank = false) {
        icons.emplace_back(32, 32, 7, "Tools");
        if (blank) {
            std::fill(icons[0].mask.begin(), icons[0].mask.end(), 0);
            std::fill(icons[0].data.begin(), icons[0].data.end(), 0);
        }
        return open(icons);
    }

    static EDITWIN& ed() { return edit_win[0]; }

    Point cell_point(Cell c) {
        const CanvasCells g = canvas_of(ed());
        return {g.ox + c.first * g.cw + g.cw / 2, g.oy + c.second * g.ch + g.ch / 2};
    }

    static Picture picture() {
        static const char names[] = "Xm.d";
        Picture p;
        for (int y = 0; y < ed().icon_blk.ib_hicon; ++y) {
            std::string row;
            for (int x = 0; x < ed().icon_blk.ib_wicon; ++x) row += names[state_at(ed(), x, y)];
            p.push_back(row);
        }
        return p;
    }
    static std::set<Cell> changed(const Picture& a, const Picture& b) {
        std::set<Cell> out;
        for (size_t y = 0; y < a.size(); ++y)
            for (size_t x = 0; x < a[y].size(); ++x)
                if (a[y][x] != b[y][x]) out.insert({int(x), int(y)});
        return out;
    }

    void choose_pen(int pen) { click(editor_object(int16_t(PEN0 + pen))); }
    void click_cell(Cell c) {
        const Point p = cell_point(c);
        app->host.click(p.x, p.y);
        ASSERT_TRUE(app->idle());
    }
    // Press in the first cell, move to each of the others with the button
    // down, release.
    void stroke(const std::vector<Cell>& cells) {
        app->host.pause(1000);
        Point p = cell_point(cells.front());
        app->host.move(p.x, p.y);
        app->host.press();
        for (size_t i = 1; i < cells.size(); ++i) {
            p = cell_point(cells[i]);
            app->host.move(p.x, p.y);
        }
        app->host.release();
        ASSERT_TRUE(app->idle());
    }

    // Where the colour popup below a swatch shows colour c: 4 x 4 cells of
    // 4 x 2 characters, moved inside the desktop.
    static Point colour_cell(int16_t swatch, int c) {
        const GRECT sw = editor_object(swatch);
        const int w = colour_popup_width(), h = w;  // 16 x 8 characters of 8 x 16 pixels
        int x = sw.g_x, y = sw.g_y + sw.g_h;
        x = std::min(x, desk_work.g_x + desk_work.g_w - w);
        y = std::min(y, desk_work.g_y + desk_work.g_h - h);
        return {x + (c % 4) * (w / 4) + w / 8, y + (c / 4) * (h / 4) + h / 8};
    }
    static int fg() { return (uint16_t(ed().icon_blk.ib_char) >> 12) & 15; }
    static int bg() { return (uint16_t(ed().icon_blk.ib_char) >> 8) & 15; }

    std::vector<TestIcon> icons;
    int16_t doc = -1;
};
