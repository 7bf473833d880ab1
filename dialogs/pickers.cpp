// The colour and pattern pickers: built-in trees of sixteen and eight cells,
// four to a row, that draw themselves, run as popups.
#include "dialogs/pickers.h"

#include "dialogs/picker_cells.h"
#include "dialogs/popup.h"

namespace {

// No character, frame one pixel outside the box, black frame and text,
// transparent, hollow white fill.
constexpr OBSPEC POPUP_BOX = 0x00FF1100;
// Cell counts have to be multiples of this, because box() divides by it to get the number of rows.
constexpr int16_t CELLS_PER_ROW = 4;
constexpr int16_t CELL_W = 4, CELL_H = 2;  // character cells
constexpr int16_t COLOUR_CELLS = 16, PATTERN_CELLS = 8;

// The root's children are objects 1 to cells. Sixteen cells give a box of 16 x 8 characters, eight
// give 16 x 4.
constexpr OBJECT box(int16_t cells) {
    return OBJECT{NIL,
                  1,
                  cells,
                  G_BOX,
                  NONE,
                  NORMAL,
                  POPUP_BOX,
                  0,
                  0,
                  int16_t(CELLS_PER_ROW * CELL_W),
                  int16_t(cells / CELLS_PER_ROW * CELL_H)};
}

// Cell k of a tree of `cells`; its type and ob_spec are set before each run.
constexpr OBJECT cell(int16_t k, int16_t cells) {
    // Objects count from 1, grid places from 0: k = 6 gives i = 5, column 1 of row 1, so position
    // (4, 2).
    const int16_t i = int16_t(k - 1);
    // The last cell links back to the root and carries LASTOB; popup_run's walk over the entries
    // and its arrow keys stop there.
    return OBJECT{k == cells ? ROOT : int16_t(k + 1),
                  NIL,
                  NIL,
                  G_BOXCHAR,
                  k == cells ? LASTOB : NONE,
                  NORMAL,
                  0,
                  int16_t(CELL_W * (i % CELLS_PER_ROW)),
                  int16_t(CELL_H * (i / CELLS_PER_ROW)),
                  CELL_W,
                  CELL_H};
}

OBJECT colour_tree[COLOUR_CELLS + 1] = {box(COLOUR_CELLS), cell(1, 16),  cell(2, 16),  cell(3, 16),  cell(4, 16),
                                        cell(5, 16),       cell(6, 16),  cell(7, 16),  cell(8, 16),  cell(9, 16),
                                        cell(10, 16),      cell(11, 16), cell(12, 16), cell(13, 16), cell(14, 16),
                                        cell(15, 16),      cell(16, 16)};
OBJECT pattern_tree[PATTERN_CELLS + 1] = {box(PATTERN_CELLS), cell(1, 8), cell(2, 8), cell(3, 8), cell(4, 8),
                                          cell(5, 8),         cell(6, 8), cell(7, 8), cell(8, 8)};
// The cells' ob_spec points into these blocks, so they must live as long as the trees.
APPLBLK colour_blocks[COLOUR_CELLS];
APPLBLK pattern_blocks[PATTERN_CELLS];

// Ties a tree to the blocks, drawing routine and workstation variable its cells use, so that
// prepare and run serve both pickers.
struct Picker {
    OBJECT* tree;
    int16_t cells;
    APPLBLK* blocks;
    int16_t (*routine)(PARMBLK*);
    int16_t* vdi;
    bool in_pixels;
};

Picker colour_picker{colour_tree, COLOUR_CELLS, colour_blocks, colour_cell, &colour_cell_vdi, false};
Picker pattern_picker{pattern_tree, PATTERN_CELLS, pattern_blocks, pattern_cell, &pattern_cell_vdi, false};

OBJECT* pixel_tree(Picker& p) {
    // rsrc_obfix converts in place, so a second pass would scale the pixel values again. The loop
    // includes object 0, the box itself.
    if (!p.in_pixels) {
        for (int16_t i = 0; i <= p.cells; ++i) rsrc_obfix(p.tree, i);
        p.in_pixels = true;
    }
    return p.tree;
}

// Every run starts from plain cells that draw themselves, whatever the last
// run left in them.
void prepare(Picker& p, int16_t handle) {
    OBJECT* tree = pixel_tree(p);
    *p.vdi = handle;
    for (int16_t k = 1; k <= p.cells; ++k) {
        OBJECT& ob = tree[k];
        APPLBLK& block = p.blocks[k - 1];
        ob.ob_state &= uint16_t(~SELECTED);
        ob.ob_flags |= SELECTABLE | TOUCHEXIT;
        // Only the low byte holds the object type; the high byte is kept.
        ob.ob_type = uint16_t((ob.ob_type & 0xFF00) | G_PROGDEF);
        block.ab_code = p.routine;
        // The parameter counts from 0 while objects count from 1: cell 6 carries 0x10005, number 5
        // with its label.
        block.ab_parm = intptr_t(k - 1) | CELL_LABEL;
        ob.ob_spec = reinterpret_cast<OBSPEC>(&block);
    }
}

int16_t run(Picker& p, int16_t handle, int16_t x, int16_t y, int16_t current) {
    prepare(p, handle);
    // Turns a value into its entry, 5 into 6. Anything out of range becomes 0, which lets
    // popup_run choose the opening entry.
    const int16_t start = (current >= 0 && current < p.cells) ? int16_t(current + 1) : int16_t(0);
    // prepare must come first, since popup_run reads the root's size in pixels. Its result passes
    // through unchanged, so an entry is the value plus one.
    return popup_run(x, y, p.tree, start);
}

}  // namespace

int16_t colour_popup(int16_t vdi_handle, int16_t x, int16_t y, int16_t current) {
    return run(colour_picker, vdi_handle, x, y, current);
}
int16_t pattern_popup(int16_t vdi_handle, int16_t x, int16_t y, int16_t current) {
    return run(pattern_picker, vdi_handle, x, y, current);
}
// Going through pixel_tree makes the width valid even before the popup's first run.
int16_t colour_popup_width() { return pixel_tree(colour_picker)[ROOT].ob_width; }
int16_t pattern_popup_width() { return pixel_tree(pattern_picker)[ROOT].ob_width; }

// colour_cell uses this for both the selection frame and the number, so that they stand out from
// the fill.
int16_t contrast_colour(int16_t colour) {
    return (colour == WHITE || colour == GREEN || colour == CYAN || colour == YELLOW) ? BLACK : WHITE;
}
