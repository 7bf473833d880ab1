// The rows of an ellipse and the ends the Shift key constrains a drag to.
#include "editor/edit_shapes.h"

#include <cmath>

ShapeSpan shape_oval_row(int x0, int y0, int x1, int y1, int y) {
    const int l = x0 < x1 ? x0 : x1, r = x0 < x1 ? x1 : x0;
    const int t = y0 < y1 ? y0 : y1, b = y0 < y1 ? y1 : y0;
    if (y < t || y > b) return {1, 0};
    // Half cells from the middle: the centres of the end cells lie at +-ra
    // and +-rb, those of the others at the values of the parity of l + r
    // (t + b). A cell is in when its nearest point to the middle is inside
    // the ellipse through the end cells' centres.
    const int64_t ra = r - l, rb = b - t;
    if (rb == 0) return {l, r};
    const int64_t yy = std::llabs(2 * int64_t(y) - (t + b));
    const int64_t near_y = yy > 0 ? yy - 1 : 0;
    const int64_t q = ra * ra * (rb * rb - near_y * near_y);  // near_x^2 * rb^2 may reach it
    if (q < 0) return {1, 0};
    int64_t k = int64_t(std::sqrt(double(q)) / double(rb));
    while (k > 0 && k * k * rb * rb > q) --k;
    while ((k + 1) * (k + 1) * rb * rb <= q) ++k;
    k = k + 1 < ra ? k + 1 : ra;        // from the nearest point to the centre
    if (((k ^ (l + r)) & 1) != 0) --k;  // the nearest centre inside
    if (k < 0) return {1, 0};
    return {int((l + r - k) / 2), int((l + r + k) / 2)};
}

namespace {
int sign(int v) { return v < 0 ? -1 : 1; }
}  // namespace

void shape_constrain_line(int x0, int y0, int* x1, int* y1) {
    const int dx = *x1 - x0, dy = *y1 - y0;
    const long adx = std::labs(dx), ady = std::labs(dy);
    // tan 22.5 degrees is 0.4142: nearer the axis than that, the line lies on it.
    if (ady * 10000 <= adx * 4142) {
        *y1 = y0;
    } else if (adx * 10000 <= ady * 4142) {
        *x1 = x0;
    } else {
        const int d = int(adx > ady ? adx : ady);
        *x1 = x0 + sign(dx) * d;
        *y1 = y0 + sign(dy) * d;
    }
}

void shape_constrain_square(int x0, int y0, int* x1, int* y1) {
    const int dx = *x1 - x0, dy = *y1 - y0;
    const int d = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
    *x1 = x0 + sign(dx) * d;
    *y1 = y0 + sign(dy) * d;
}
