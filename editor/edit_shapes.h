// The cells of the shapes the drawing tools paint, free of any drawing: each
// shape calls visit(x, y) for its cells, in icon coordinates, and may name
// cells outside the icon (the caller clips). A cell may be visited twice.
#pragma once
#include <cstdint>
#include <cstdlib>

// The tools of the editor's panel, in the order of their buttons.
enum EditTool : int16_t {
    TOOL_DRAW,  // freehand: the cells the pointer passes
    TOOL_LINE,
    TOOL_BOX,     // outline of a rectangle
    TOOL_BAR,     // filled rectangle
    TOOL_OVAL,    // outline of an ellipse
    TOOL_DISC,    // filled ellipse
    TOOL_FILL,    // the 4-connected area of one state
    TOOL_SELECT,  // rectangular selection
    TOOL_COUNT
};

// Every cell of the straight line from (x0, y0) to (x1, y1), both included,
// each one step from the one before. The line is always walked from its
// upper-left end, so a to b and b to a give the same cells.
template <typename Visit>
void shape_line(int x0, int y0, int x1, int y1, Visit&& visit) {
    if (y1 < y0 || (y1 == y0 && x1 < x0)) {
        int t = x0;
        x0 = x1;
        x1 = t;
        t = y0;
        y0 = y1;
        y1 = t;
    }
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        visit(x0, y0);
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// The rectangle with corners (x0, y0) and (x1, y1), given in any order:
// its border only, or every cell inside it too.
template <typename Visit>
void shape_box(int x0, int y0, int x1, int y1, bool filled, Visit&& visit) {
    const int l = x0 < x1 ? x0 : x1, r = x0 < x1 ? x1 : x0;
    const int t = y0 < y1 ? y0 : y1, b = y0 < y1 ? y1 : y0;
    for (int y = t; y <= b; ++y) {
        if (filled || y == t || y == b) {
            for (int x = l; x <= r; ++x) visit(x, y);
        } else {
            visit(l, y);
            if (r != l) visit(r, y);
        }
    }
}

// The ellipse that fits the rectangle with corners (x0, y0) and (x1, y1).
// A cell belongs to it when its centre lies inside the ellipse through the
// rectangle's outer edges; each row is one run, measured from the middle in
// half cells, so the shape is the same mirrored either way. The outline is
// the cells of the filled shape with a side on a cell outside it.
struct ShapeSpan {
    int l, r;  // cells l..r; empty when l > r
};
ShapeSpan shape_oval_row(int x0, int y0, int x1, int y1, int y);

template <typename Visit>
void shape_oval(int x0, int y0, int x1, int y1, bool filled, Visit&& visit) {
    const int t = y0 < y1 ? y0 : y1, b = y0 < y1 ? y1 : y0;
    // Each row's run is measured once: a row's neighbours are kept beside it.
    ShapeSpan up{1, 0}, s = shape_oval_row(x0, y0, x1, y1, t);
    for (int y = t; y <= b; ++y) {
        const ShapeSpan down = y < b ? shape_oval_row(x0, y0, x1, y1, y + 1) : ShapeSpan{1, 0};
        if (s.l <= s.r) {
            if (filled || y == t || y == b) {
                for (int x = s.l; x <= s.r; ++x) visit(x, y);
            } else {
                // Cells whose upper and lower neighbours are both inside are
                // inner: the outline is the run's two ends outside them.
                const int in_l = (up.l > down.l ? up.l : down.l), in_r = (up.r < down.r ? up.r : down.r);
                const int left_end = in_l - 1 > s.l ? in_l - 1 : s.l, right_from = in_r + 1 < s.r ? in_r + 1 : s.r;
                if (left_end + 1 >= right_from) {
                    for (int x = s.l; x <= s.r; ++x) visit(x, y);
                } else {
                    for (int x = s.l; x <= left_end; ++x) visit(x, y);
                    for (int x = right_from; x <= s.r; ++x) visit(x, y);
                }
            }
        }
        up = s;
        s = down;
    }
}

// The end the Shift key makes of a drag from (x0, y0) to (x1, y1): for a line
// the nearest of the eight 45-degree directions, for a box or an ellipse
// the corner of a square, the larger side kept.
void shape_constrain_line(int x0, int y0, int* x1, int* y1);
void shape_constrain_square(int x0, int y0, int* x1, int* y1);

// The cells of the tool's shape for a drag from (x0, y0) to (x1, y1); the
// tools without a shape visit nothing.
template <typename Visit>
void shape_of_tool(int16_t tool, int x0, int y0, int x1, int y1, Visit&& visit) {
    switch (tool) {
    case TOOL_LINE: shape_line(x0, y0, x1, y1, visit); break;
    case TOOL_BOX: shape_box(x0, y0, x1, y1, false, visit); break;
    case TOOL_BAR: shape_box(x0, y0, x1, y1, true, visit); break;
    case TOOL_OVAL: shape_oval(x0, y0, x1, y1, false, visit); break;
    case TOOL_DISC: shape_oval(x0, y0, x1, y1, true, visit); break;
    default: break;
    }
}
