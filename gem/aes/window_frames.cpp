// How the AES paints: the desktop background and window frames with all their
// parts, through its own workstation, clipped to one rectangle at a time.
#include <algorithm>
#include <cstring>
#include <string>

#include "gem/aes/aes_internal.h"
#include "gem/aes/wm_core.h"
#include "gem/records.h"
#include "gem/vdi.h"

namespace aes {
namespace {

// Widget symbols, 16 x 16, '#' a black pixel.
using Art = const char* [16];
const Art CLOSER_ART = {"................", "................", "................", "...##.....##....",
                        "....##...##.....", ".....##.##......", "......###.......", "......###.......",
                        ".....##.##......", "....##...##.....", "...##.....##....", "................",
                        "................", "................", "................", "................"};
const Art FULLER_ART = {"................", "................", "..###########...", "..#.........#...",
                        "..#.#######.#...", "..#.#.....#.#...", "..#.#.....#.#...", "..#.#.....#.#...",
                        "..#.#.....#.#...", "..#.#######.#...", "..#.........#...", "..###########...",
                        "................", "................", "................", "................"};
const Art SIZER_ART = {"................", "................", "..######........", "..#....#........",
                       "..#....#........", "..######.####...", "........#..#....", ".......##..#....",
                       "......#.#..#....", "..#####.#..#....", "..#......#.#....", "..#.........#...",
                       "..###########...", "................", "................", "................"};
const Art UP_ART = {"................", "................", "................", "........#.......",
                    ".......###......", "......#####.....", ".....#######....", "....#########...",
                    "...###########..", ".......###......", ".......###......", ".......###......",
                    ".......###......", "................", "................", "................"};
const Art DOWN_ART = {"................", "................", "................", ".......###......",
                      ".......###......", ".......###......", ".......###......", "...###########..",
                      "....#########...", ".....#######....", "......#####.....", ".......###......",
                      "........#.......", "................", "................", "................"};
const Art LEFT_ART = {"................", "................", "................", "........#.......",
                      ".......##.......", "......###.......", ".....#########..", "....##########..",
                      ".....#########..", "......###.......", ".......##.......", "........#.......",
                      "................", "................", "................", "................"};
const Art RIGHT_ART = {"................", "................", "................", ".......#........",
                       ".......##.......", ".......###......", "..#########.....", "..##########....",
                       "..#########.....", ".......###......", ".......##.......", ".......#........",
                       "................", "................", "................", "................"};

struct Symbol {
    uint16_t device[16];  // the bitmap in the screen's own form
};

// Column 0 of the art becomes the top bit of its word: the closer's fourth row, with pixels in
// columns 3, 4, 10 and 11, gives 0x1830. vr_trnfm then turns the standard form into the device
// form that the copy to the screen expects.
Symbol make_symbol(const Art& art) {
    uint16_t standard[16];
    for (int row = 0; row < 16; ++row) {
        uint16_t word = 0;
        for (int col = 0; col < 16; ++col)
            if (art[row][col] == '#') word = uint16_t(word | (0x8000u >> col));
        standard[row] = word;
    }
    Symbol s{};
    // The fifth field tells the two forms apart, 1 for standard and 0 for device. Both are one
    // plane of one word a row, so the 16 words of each array are exactly enough.
    MFDB src{standard, 16, 16, 1, 1, 1, 0, 0, 0};
    MFDB dst{s.device, 16, 16, 1, 0, 1, 0, 0, 0};
    vr_trnfm(vdi(), &src, &dst);
    return s;
}

// The order must match the arts list in symbol(), which is indexed by these values; S_COUNT stays
// last because it sizes both tables.
enum SymbolId { S_CLOSER, S_FULLER, S_SIZER, S_UP, S_DOWN, S_LEFT, S_RIGHT, S_COUNT };

// The bitmaps are converted on first use and again when the workstation handle changes. With
// handle 0 the table would be returned as it stands, perhaps still blank, so the painting
// functions return early when there is no workstation.
const Symbol& symbol(SymbolId id) {
    static int16_t made_for = 0;
    static Symbol table[S_COUNT];
    if (made_for != vdi()) {
        const Art* arts[S_COUNT] = {&CLOSER_ART, &FULLER_ART, &SIZER_ART, &UP_ART, &DOWN_ART, &LEFT_ART, &RIGHT_ART};
        for (int i = 0; i < S_COUNT; ++i) table[i] = make_symbol(*arts[i]);
        made_for = vdi();
    }
    return table[id];
}

// VDI rectangles name their last pixel, not one past it: a 16 x 16 rectangle at 10, 20 becomes 10,
// 20, 25, 35. An empty rectangle would give a second corner before the first, so fill and the
// callers of set_clip test for that beforehand.
void corners(const GRECT& r, int16_t pxy[4]) {
    pxy[0] = r.g_x;
    pxy[1] = r.g_y;
    pxy[2] = int16_t(r.g_x + r.g_w - 1);
    pxy[3] = int16_t(r.g_y + r.g_h - 1);
}

// The clip stays on the workstation until the next call, and the drawing helpers below never set
// one themselves. Whoever paints must therefore come through here first.
void set_clip(const GRECT& r) {
    int16_t pxy[4];
    corners(r, pxy);
    vs_clip(vdi(), 1, pxy);
}

// All the fill attributes are set anew each time because the workstation keeps the last ones.
// After invert_part, for one, the writing mode is still MD_XOR, and a fill that relied on it would
// invert instead of paint.
void fill(const GRECT& r, int16_t colour, int16_t interior = FIS_SOLID, int16_t style = 1) {
    if (rect_empty(r)) return;
    int16_t pxy[4];
    corners(r, pxy);
    vswr_mode(vdi(), MD_REPLACE);
    vsf_interior(vdi(), interior);
    vsf_style(vdi(), style);
    vsf_color(vdi(), colour);
    vr_recfl(vdi(), pxy);
}

// Five points are needed for four sides, since a polyline does not close itself. The line runs on
// the outermost pixels inside r, which is what lets neighbouring parts share a border.
void outline(const GRECT& r) {
    if (rect_empty(r)) return;
    const int16_t x1 = int16_t(r.g_x + r.g_w - 1), y1 = int16_t(r.g_y + r.g_h - 1);
    const int16_t pxy[10] = {r.g_x, r.g_y, x1, r.g_y, x1, y1, r.g_x, y1, r.g_x, r.g_y};
    vswr_mode(vdi(), MD_REPLACE);
    vsl_type(vdi(), 1);
    vsl_width(vdi(), 1);
    vsl_color(vdi(), BLACK);
    v_pline(vdi(), 5, pxy);
}

// A white box with its border and, when given, a symbol in the middle.
void widget(const GRECT& r, const Symbol* s) {
    if (rect_empty(r)) return;
    fill(r, WHITE);
    outline(r);
    if (!s) return;
    MFDB src{const_cast<uint16_t*>(s->device), 16, 16, 1, 0, 1, 0, 0, 0};
    MFDB screen{nullptr, 0, 0, 0, 0, 0, 0, 0, 0};
    // Half the spare room goes on each side and one pixel more to the left and top: in a box 20
    // wide the symbol starts 3 pixels in.
    const int16_t x = int16_t(r.g_x + (r.g_w - 16) / 2 + 1), y = int16_t(r.g_y + (r.g_h - 16) / 2 + 1);
    const int16_t pxy[8] = {0, 0, 15, 15, x, y, int16_t(x + 15), int16_t(y + 15)};
    const int16_t colours[2] = {BLACK, WHITE};
    // In transparent mode only the set bits are drawn, in BLACK; the white box shows through the
    // others.
    vrt_cpyfm(vdi(), MD_TRANS, pxy, &src, &screen, colours);
}

// Text in the system font, cut to the width available.
void text(const GRECT& r, const char* s, int16_t colour, bool centred) {
    if (!s || rect_empty(r)) return;
    // Four pixels are kept free of the width before whole characters are counted. Were WCHAR 8, a
    // box 100 wide would take 12 characters; one too narrow for any gives 0, and nothing is drawn.
    const int room = std::max(0, (r.g_w - 4) / WCHAR);
    std::string t(s, std::min(std::strlen(s), size_t(room)));
    if (t.empty()) return;
    int16_t cw, ch, bw, bh, ha, va;
    vst_height(vdi(), 13, &cw, &ch, &bw, &bh);
    // Vertical alignment 5 puts y at the top of the character cell rather than on the baseline, as
    // the centring by HCHAR below assumes.
    vst_alignment(vdi(), 0, 5, &ha, &va);
    vst_color(vdi(), colour);
    vswr_mode(vdi(), MD_TRANS);
    const int width = int(t.size()) * WCHAR;
    const int x = centred ? r.g_x + (r.g_w - width) / 2 : r.g_x + WCHAR;
    const int y = r.g_y + (r.g_h - HCHAR) / 2;
    if (centred) {  // the name sits on a white ground across the title pattern
        // The ground reaches half a character beyond the name on both sides and stops a pixel
        // short of the top and bottom, so the border lines survive.
        fill({int16_t(x - WCHAR / 2), int16_t(r.g_y + 1), int16_t(width + WCHAR), int16_t(r.g_h - 2)}, WHITE);
    }
    v_gtext(vdi(), int16_t(x), int16_t(y), t.c_str());
}

// Order matters here: the white box wipes what was there, the pattern goes on it, and the name
// comes last with its own ground. A window that is not on top gets only the box and a name in
// LBLACK.
void draw_title(const Window& w, const Layout& l, bool top) {
    if (!l.has_title) return;
    widget(l.title, nullptr);
    if (top) {
        // The top window's title shows that it can be dragged: lines across it.
        const GRECT inside{int16_t(l.name.g_x + 1), int16_t(l.name.g_y + 2), int16_t(l.name.g_w - 2),
                           int16_t(l.name.g_h - 4)};
        if (w.kind & MOVER) fill(inside, BLACK, FIS_PATTERN, 1);
        // No test of the kind is needed: layout leaves the closer and fuller empty when the window
        // lacks them, and widget draws nothing for an empty rectangle.
        widget(l.closer, &symbol(S_CLOSER));
        widget(l.fuller, &symbol(S_FULLER));
        outline(l.name);
    }
    text(l.name, w.name, top ? BLACK : LBLACK, true);
}

// The blank bar is drawn for every window that has one, which also clears the controls of a window
// that has just lost the top. The elevator must follow the track, because it lies on it.
void draw_vbar(const Window& w, const Layout& l, bool top) {
    if (!l.has_vbar) return;
    widget(l.vbar, nullptr);
    if (!top) return;
    widget(l.up, &symbol(S_UP));
    widget(l.down, &symbol(S_DOWN));
    if (w.kind & VSLIDE) {
        fill(l.vtrack, BLACK, FIS_PATTERN, 1);
        outline(l.vtrack);
        widget(l.velev, nullptr);
    }
}

// The same steps as draw_vbar, turned sideways: blank bar, arrows, track, then the elevator over
// it.
void draw_hbar(const Window& w, const Layout& l, bool top) {
    if (!l.has_hbar) return;
    widget(l.hbar, nullptr);
    if (!top) return;
    widget(l.left, &symbol(S_LEFT));
    widget(l.right, &symbol(S_RIGHT));
    if (w.kind & HSLIDE) {
        fill(l.htrack, BLACK, FIS_PATTERN, 1);
        outline(l.htrack);
        widget(l.helev, nullptr);
    }
}

}  // namespace

void paint_desktop(const GRECT& clip) {
    if (vdi() == 0 || rect_empty(clip)) return;
    set_clip(clip);
    fill(clip, GREEN, FIS_PATTERN, 4);
}

// Paints the frame only, never the work area, which belongs to the application. A closed window or
// an unknown handle draws nothing. The parts are drawn at their full size and the clip cuts them,
// so a partial repaint joins up with what is already on the screen.
void draw_frame(int16_t handle, const GRECT& clip) {
    const Window* w = window(handle);
    if (vdi() == 0 || !w || !w->open) return;
    const Layout l = layout(*w);
    // Limiting the clip to the frame also gives the smallest area for the part tests below.
    const GRECT c = rect_and(clip, l.frame);
    if (rect_empty(c)) return;
    set_clip(c);
    const bool top = handle == top_window();
    // Parts wholly outside the clip would draw nothing: they are left out, so
    // that showing one part anew (a new info line, a slider) costs that part.
    auto meets = [&](const GRECT& part) { return !rect_empty(rect_and(part, c)); };
    outline(l.frame);
    if (meets(l.title)) draw_title(*w, l, top);
    if (l.has_info && meets(l.info)) {
        widget(l.info, nullptr);
        text(l.info, w->info, BLACK, false);
    }
    if (meets(l.vbar)) draw_vbar(*w, l, top);
    if (meets(l.hbar)) draw_hbar(*w, l, top);
    // Below the top the sizer box stays, empty, so the symbol it showed goes.
    if ((w->kind & SIZER) && meets(l.sizer)) widget(l.sizer, top ? &symbol(S_SIZER) : nullptr);
}

// Each visible rectangle of the window is painted with its own clip, so windows lying above it are
// not overdrawn. The whole frame is walked once per rectangle, with the parts outside it skipped.
void draw_frame_in(int16_t handle, const GRECT& area) {
    for (const GRECT& r : region_and(visible(handle), area)) draw_frame(handle, r);
}

// XOR makes the call its own undoing: a second one with the same rectangles restores the pixels,
// provided nothing was drawn there in between. Button tracking depends on such pairs.
void invert_part(const GRECT& r, const GRECT& clip) {
    const GRECT c = rect_and(clip, r);
    if (vdi() == 0 || rect_empty(c)) return;
    set_clip(c);
    int16_t pxy[4];
    // One pixel is left out on each side so that the border shared with the neighbouring parts is
    // not inverted.
    corners({int16_t(r.g_x + 1), int16_t(r.g_y + 1), int16_t(r.g_w - 2), int16_t(r.g_h - 2)}, pxy);
    vswr_mode(vdi(), MD_XOR);
    vsf_interior(vdi(), FIS_SOLID);
    vsf_color(vdi(), BLACK);
    vr_recfl(vdi(), pxy);
}

}  // namespace aes
