// The magnified canvas: one filled cell per pixel of the part of the icon in
// view, in the colour and pattern of the pixel's state, and a grid over the
// cells; then the keyboard's cursor and the selection's frame.
#include <algorithm>
#include <cstring>

#include "editor/edit_draw.h"
#include "editor/edit_view.h"
#include "editor/edit_window.h"
#include "editor/plane_bits.h"
#include "base/display_settings.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {

// Cells and grid lines that would reach past the canvas's last pixel stop
// there: the far border of an exact fit would fall on the panel or the
// window's edge. Cells one pixel wide have no grid lines between them, which
// would cover them all.
using Cells = EditView;

int16_t at_most(int32_t v, int16_t limit) { return v < limit ? int16_t(v) : limit; }

// State of a pixel from its data bit D and mask bit M: 0 both, 1 mask only,
// 2 neither, 3 data only.
int state_from(bool d, bool m) {
    if (m) return d ? 0 : 1;
    return d ? 3 : 2;
}

int state_of(const EDITWIN* ed, int16_t wb, int16_t x, int16_t y) {
    return state_from(plane_get(ed->data_std, wb, x, y), plane_get(ed->mask_std, wb, x, y));
}

// Fill colour and pattern of a pixel state, from the settings as they are now.
void use_state(int state) {
    vsf_color(vdi_handle, edit_colour[state]);
    vsf_style(vdi_handle, int16_t(edit_shade[state] + 1));
}

// Cells from..to-1 of one row, all of one state, as one filled rectangle.
// Neighbouring cells share their border line, and the grid, drawn next in
// replace mode, covers every border: only the inside of the run is filled.
// Columns and rows here count from the view's first cell.
void fill_cells(const Cells& c, int16_t from, int16_t to, int16_t row) {
    const int16_t pxy[4] = {int16_t(c.ox + from * c.cell + c.grid), int16_t(c.oy + row * c.cell + c.grid),
                            at_most(c.ox + int32_t(to) * c.cell - c.grid, c.x_max),
                            at_most(c.oy + int32_t(row + 1) * c.cell - c.grid, c.y_max)};
    if (pxy[0] <= pxy[2] && pxy[1] <= pxy[3]) v_bar(vdi_handle, pxy);
}

// What each state paints, asked of the VDI once a redraw: its pattern's 16
// rows (by screen row mod 16) and its colour.
struct StateLooks {
    uint16_t rows[4][16];
    int16_t colour[4];
};

StateLooks state_looks() {
    StateLooks l{};
    for (int s = 0; s < 4; ++s) {
        use_state(s);
        vqf_pattern(vdi_handle, l.rows[s]);
        int16_t a[5] = {};
        vqf_attributes(vdi_handle, a);
        l.colour[s] = a[1];
    }
    return l;
}

// A band of screen columns of one cell row: the states of its cells, and
// its screen rows as four planes of device-form rows (leftmost pixel in bit
// 7 of the first byte), built eight bytes a step from the pixels of each
// state's cells in the same form.
constexpr int kBandBytes = 128, kBandRows = EDIT_ZOOM_MAX + 1;
struct Band {
    int xb, xe;       // its first and last screen column
    int first, last;  // the view's columns of its first and last cell
    int in_use;       // the state the fill attributes are set to, or -1
    bool made;        // whether `on` is made
    // Each state's bytes in each plane by screen row mod 16, made when a
    // first row needs them.
    uint64_t on[16][4][4];
    uint8_t states[kBandBytes * 8 + 1];
    alignas(8) uint8_t planes[4][kBandRows][kBandBytes];
    alignas(8) uint8_t of_state[4][kBandBytes];
};

uint64_t load8(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

void set_bits(uint8_t* row, int from, int to) {
    for (int x = from; x <= to;) {
        const int j = x >> 3, first = x & 7, last = (to >> 3) == j ? (to & 7) : 7;
        row[j] = uint8_t(row[j] | ((0xFFu >> first) & (0xFFu << (7 - last))));
        x = (j + 1) << 3;
    }
}

// Eight bytes of a pattern row for bands from screen column x: the word
// turned so that its bit for x comes first.
uint64_t pattern_bytes(uint16_t word, int x) {
    const int turn = x & 15;
    const uint16_t w = turn ? uint16_t(word << turn | word >> (16 - turn)) : word;
    uint8_t b[8];
    for (int k = 0; k < 8; k += 2) {
        b[k] = uint8_t(w >> 8);
        b[k + 1] = uint8_t(w);
    }
    return load8(b);
}

// The bytes of each state's pattern rows in each plane, asked of the VDI.
// Bands start at x_left's place in the pattern, as they are a whole number of
// pattern words apart.
void make_pattern_bytes(Band& band, int x_left) {
    const StateLooks looks = state_looks();
    for (int phase = 0; phase < 16; ++phase)
        for (int s = 0; s < 4; ++s) {
            const uint64_t bytes = pattern_bytes(looks.rows[s][phase], x_left);
            for (int p = 0; p < 4; ++p) band.on[phase][p][s] = (looks.colour[s] >> p) & 1 ? bytes : 0;
        }
    band.in_use = -1;  // the looks were asked with each state set in turn
    band.made = true;
}

// The states of the band's cells in row y of the view, read a plane byte at
// a time; returns how many runs of one state they make.
int band_states(const Cells& c, const EDITWIN* ed, int16_t wb, int16_t y, Band& band) {
    const int32_t row = int32_t(wb) * (c.row0 + y);
    const uint8_t *d = ed->data_std + row, *m = ed->mask_std + row;
    int runs = 0;
    for (int i = band.first; i <= band.last; ++i) {
        const int x = c.col0 + i, col = (x >> 3) ^ 1;
        const unsigned bit = 0x80u >> (x & 7);
        // A row of an odd number of bytes: its last pixel reads as clear.
        const int s = col < wb ? state_from(d[col] & bit, m[col] & bit) : state_from(false, false);
        band.states[i - band.first] = uint8_t(s);
        runs += i == band.first || s != band.states[i - band.first - 1];
    }
    return runs;
}

// The band's part of row y of the view, a run of cells of one state in one
// rectangle: patterns lie on the screen's grid, so a run looks exactly like
// its cells.
void fill_runs(const Cells& c, Band& band, int16_t y) {
    int i = band.first;
    while (i <= band.last) {
        const int state = band.states[i - band.first];
        int end = i + 1;
        while (end <= band.last && band.states[end - band.first] == state) ++end;
        if (state != band.in_use) use_state(state);
        band.in_use = state;
        fill_cells(c, int16_t(i), int16_t(end), y);
        i = end;
    }
}

// The band's part of row y of the view built in a form from its cells'
// states and copied to the screen: the same pixels the rectangles of its
// runs give. Pixels of the grid's columns take their cell's state and are
// covered by the grid drawn next; with no grid a cell owns the pixels up to
// the next one's, and the last cell one more, as the rectangles overlap.
void fill_form(const Cells& c, int16_t y, int x_left, Band& band) {
    if (!band.made) make_pattern_bytes(band, x_left);
    const int ya = c.oy + y * c.cell + c.grid;
    const int yb = std::min<int>(c.oy + (y + 1) * c.cell - (c.grid || y + 1 < c.rows ? 1 : 0), c.y_max);
    if (ya > yb) return;
    const int bytes = ((band.xe - band.xb) >> 6) * 8 + 8;
    std::memset(band.of_state, 0, sizeof band.of_state);
    for (int i = band.first; i <= band.last; ++i) {
        const int from = std::max(band.xb, c.ox + i * c.cell);
        const int to = i == c.cols - 1 ? band.xe : std::min(band.xe, c.ox + (i + 1) * c.cell - 1);
        set_bits(band.of_state[band.states[i - band.first]], from - band.xb, to - band.xb);
    }
    for (int r = 0; r <= yb - ya; ++r) {
        for (int p = 0; p < 4; ++p) {
            const uint64_t* bits = band.on[(ya + r) & 15][p];
            uint8_t* out = band.planes[p][r];
            for (int k = 0; k < bytes; k += 8) {
                const uint64_t v = (load8(band.of_state[0] + k) & bits[0]) | (load8(band.of_state[1] + k) & bits[1]) |
                                   (load8(band.of_state[2] + k) & bits[2]) | (load8(band.of_state[3] + k) & bits[3]);
                std::memcpy(out + k, &v, 8);
            }
        }
    }
    MFDB form{band.planes, int16_t(kBandBytes * 8), kBandRows, kBandBytes / 2, 0, 4, 0, 0, 0};
    MFDB screen{nullptr, 0, 0, 0, 0, 0, 0, 0, 0};
    const int16_t pxy[8] = {
        0,          0, int16_t(band.xe - band.xb), int16_t(yb - ya), int16_t(band.xb), int16_t(ya), int16_t(band.xe),
        int16_t(yb)};
    vro_cpyfm(vdi_handle, S_ONLY, pxy, &form, &screen);
}

// Bands of more runs than this are built in forms: a rectangle costs about
// as much as this share of a band's rows built and copied.
constexpr int kRunsForBars = 12;

// A whole canvas row by row, each row's bands in rectangles or in forms,
// whichever draws them sooner.
void fill_all(const Cells& c, const EDITWIN* ed, int16_t wb) {
    const int x_left = c.ox + c.grid, x_right = at_most(c.ox + int32_t(c.cols) * c.cell - c.grid, c.x_max);
    if (x_left > x_right) return;
    Band band;
    band.in_use = -1;
    band.made = false;
    for (int xb = x_left; xb <= x_right; xb += kBandBytes * 8) {
        band.xb = xb;
        band.xe = std::min(x_right, xb + kBandBytes * 8 - 1);
        band.first = (xb - c.ox) / c.cell;
        band.last = std::min((band.xe - c.ox) / c.cell, c.cols - 1);
        for (int16_t y = 0; y < c.rows; ++y) {
            if (band_states(c, ed, wb, y, band) <= kRunsForBars) fill_runs(c, band, y);
            else fill_form(c, y, x_left, band);
        }
    }
}

void line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    const int16_t pxy[4] = {x1, y1, x2, y2};
    v_pline(vdi_handle, 2, pxy);
}

// The grid from the canvas origin down to row y_end and across to column x_end.
void grid(const Cells& c, int16_t x_end, int16_t y_end) {
    const int16_t bottom = at_most(c.oy + int32_t(y_end) * c.cell, c.y_max);
    const int16_t right = at_most(c.ox + int32_t(x_end) * c.cell, c.x_max);
    for (int16_t i = 0; c.grid && i <= c.cols; ++i) {
        const int32_t x = c.ox + int32_t(i) * c.cell;
        if (x <= c.x_max) line(int16_t(x), c.oy, int16_t(x), bottom);
    }
    for (int16_t i = 0; c.grid && i <= c.rows; ++i) {
        const int32_t y = c.oy + int32_t(i) * c.cell;
        if (y <= c.y_max) line(c.ox, int16_t(y), right, int16_t(y));
    }
}

}  // namespace

int16_t edit_draw_canvas(PARMBLK* pb) {
    if (pb == nullptr) return 0;
    auto* ed = reinterpret_cast<EDITWIN*>(pb->pb_parm);
    if (ed != nullptr) edit_draw_cells(ed, &ed->icon_blk, 1, 0, 0, pb->pb_obj);
    // The routine drew everything: no state of the object is left to the AES.
    return 0;
}

namespace {
// The fill attributes the cells are drawn with, and those found given back.
class CellFills {
public:
    CellFills() {
        vqf_attributes(vdi_handle, saved_);
        vsf_interior(vdi_handle, FIS_PATTERN);
        vsf_perimeter(vdi_handle, 0);
        vswr_mode(vdi_handle, MD_REPLACE);
    }
    ~CellFills() {
        vsf_interior(vdi_handle, saved_[0]);
        vsf_color(vdi_handle, saved_[1]);
        vsf_style(vdi_handle, saved_[2]);
        vsf_perimeter(vdi_handle, saved_[4]);
    }
    CellFills(const CellFills&) = delete;
    CellFills& operator=(const CellFills&) = delete;

private:
    int16_t saved_[5] = {};
};

bool drawable(const EDITWIN* ed, const ICONBLK* ib) {
    return ed != nullptr && ib != nullptr && editor_tree != nullptr && ed->mask_std != nullptr &&
           ed->data_std != nullptr;
}
}  // namespace

void edit_draw_cells(EDITWIN* ed, const ICONBLK* ib, int16_t all, int16_t column, int16_t row, int16_t canvas) {
    (void)canvas;  // the view is always of the canvas object
    if (!drawable(ed, ib)) return;
    if (!all) {
        const EditCell cell{column, row};
        edit_draw_cell_list(ed, &cell, 1);
        return;
    }
    Cells c;
    if (!edit_view(ed, &c)) return;
    const CellFills fills;
    fill_all(c, ed, int16_t(ib->ib_wicon / 8));
    grid(c, c.cols, c.rows);
    edit_draw_marks(ed, c);
}

// Only the insides of the cells are filled: the grid between them is on the
// screen already, and nothing drawn over a cell (its marks) reaches it.
void edit_draw_cell_list(EDITWIN* ed, const EditCell* cells, size_t count) {
    if (!drawable(ed, &ed->icon_blk) || count == 0) return;
    Cells c;
    if (!edit_view(ed, &c)) return;
    const int16_t wb = int16_t(ed->icon_blk.ib_wicon / 8);
    const CellFills fills;
    // A few hundred cells at a time, state by state: the fill attributes are
    // set once for each state rather than for nearly every cell.
    constexpr size_t kChunk = 256;
    constexpr uint8_t kHidden = 4;
    uint8_t states[kChunk];
    for (size_t from = 0; from < count; from += kChunk) {
        const size_t n = std::min(kChunk, count - from);
        const EditCell* chunk = cells + from;
        bool used[4] = {};
        for (size_t i = 0; i < n; ++i) {
            const EditCell at = chunk[i];
            states[i] = edit_view_shows(c, at.x, at.y) ? uint8_t(state_of(ed, wb, at.x, at.y)) : kHidden;
            if (states[i] != kHidden) used[states[i]] = true;
        }
        for (uint8_t state = 0; state < 4; ++state) {
            if (!used[state]) continue;
            use_state(state);
            for (size_t i = 0; i < n;) {
                if (states[i++] != state) continue;
                const EditCell at = chunk[i - 1];
                // Without a grid the next cells listed to its right in the same
                // state join its run (with one, a run would cover the lines between).
                int16_t end = int16_t(at.x + 1);
                while (!c.grid && i < n && states[i] == state && chunk[i].y == at.y && chunk[i].x == end) {
                    ++end;
                    ++i;
                }
                fill_cells(c, int16_t(at.x - c.col0), int16_t(end - c.col0), int16_t(at.y - c.row0));
            }
        }
    }
    edit_draw_marks_on(ed, c, cells, count);
}
