// Drawing an editor: the binding of one editor into the shared editor tree,
// its layout in the window, the magnified canvas and the refresh after a change.
#pragma once
#include <cstddef>
#include <cstdint>

#include "gem/gem.h"

struct EDITWIN;
struct EditView;

// Plugs editor `slot` into the editor tree; everything that draws or reads
// the tree binds first.
void edit_bind(int16_t slot);
// Reads the work area and fits the tree to it.
void edit_layout(int16_t slot);
// CHECKED on the current pen's button only, SELECTED on none; SELECTED on
// the current tool's button; the right button's pen box in its pen's look.
void edit_mark_pen(EDITWIN* ed);
// The canvas's user-drawn routine; returns 0.
int16_t edit_draw_canvas(PARMBLK* pb);
// All cells and the grid (all != 0), or the one cell (column, row), of the
// canvas object `canvas` of the editor tree.
void edit_draw_cells(EDITWIN* ed, const ICONBLK* ib, int16_t all, int16_t column, int16_t row, int16_t canvas);
// One cell of an icon.
struct EditCell {
    int16_t x, y;
};
// The cells listed (those in view), each with its marks, through one set-up.
void edit_draw_cell_list(EDITWIN* ed, const EditCell* cells, size_t count);
// Cells gathered a row at a time and drawn a batch at a time, in memory of
// its own: drawing needs no allocation.
class EditCellBatch {
public:
    explicit EditCellBatch(EDITWIN* ed) : ed_(ed) {}
    ~EditCellBatch() { flush(); }
    EditCellBatch(const EditCellBatch&) = delete;
    EditCellBatch& operator=(const EditCellBatch&) = delete;
    void add(int16_t x, int16_t y) {
        cells_[count_++] = EditCell{x, y};
        if (count_ == kCells) flush();
    }
    void flush() {
        edit_draw_cell_list(ed_, cells_, count_);
        count_ = 0;
    }

private:
    static constexpr size_t kCells = 256;
    EDITWIN* ed_;
    size_t count_ = 0;
    EditCell cells_[kCells];
};
// Over all the cells just drawn: the letter's marks, the keyboard's cursor
// and the selection's dotted frame where they fall.
void edit_draw_marks(EDITWIN* ed, const EditView& v);
// The same over the cells listed.
void edit_draw_marks_on(EDITWIN* ed, const EditView& v, const EditCell* cells, size_t count);
// The cells of the icon's rectangle r drawn now, with their marks: the whole
// canvas at once when that is most of it.
void edit_draw_area(EDITWIN* ed, const GRECT& r);
// After a change of planes or colours: swatches updated, device planes
// regenerated, preview and swatches redrawn through posted redraws.
void edit_refresh(EDITWIN* ed);
// After a change that shows in the preview alone (the caption's place): the
// preview redrawn through a posted redraw.
void edit_refresh_preview(EDITWIN* ed);
// After a change of the planes alone, in the icon's rectangle `cells`: the
// preview's part of them redrawn, and nothing else.
void edit_refresh_cells(EDITWIN* ed, const GRECT& cells);
