// Opening and closing the physical screen workstation and the virtual ones on it.
#include <cstring>

#include "gem/vdi.h"
#include "gem/vdi/screen.h"
#include "gem/vdi/vdi_internal.h"

namespace vdi {
namespace {

Workstation g_ws[MAX_WORKSTATIONS];  // index = handle; 0 is never used

int16_t colour_or_black(int16_t c) { return (c >= 0 && c < 16) ? c : 1; }

// Attributes a workstation starts with, then what work_in asks for.
void set_defaults(Workstation& w, const int16_t* work_in) {
    w = Workstation{};
    w.open = true;
    if (work_in == nullptr) return;
    w.line_type = (work_in[1] >= 1 && work_in[1] <= 7) ? work_in[1] : 1;
    w.line_color = colour_or_black(work_in[2]);
    w.text_color = colour_or_black(work_in[6]);
    w.fill_interior = (work_in[7] >= 0 && work_in[7] <= 4) ? work_in[7] : 0;
    w.fill_style = work_in[8] >= 1 ? work_in[8] : 1;
    w.fill_color = colour_or_black(work_in[9]);
}

// The 57 result words of an open: the device's size and abilities.
void fill_work_out(int16_t* out) {
    if (out == nullptr) return;
    std::memset(out, 0, 57 * sizeof(int16_t));
    out[0] = gemscreen::W - 1;
    out[1] = gemscreen::H - 1;
    out[2] = 0;    // precise scaling
    out[3] = 372;  // pixel width in microns (square pixels)
    out[4] = 372;
    out[5] = 2;    // two character heights
    out[6] = 7;    // line types
    out[7] = 0;    // line widths: any odd width
    out[8] = 6;    // marker types
    out[9] = 8;    // marker sizes
    out[10] = 1;   // faces
    out[11] = 8;   // patterns
    out[12] = 12;  // hatch styles
    out[13] = 16;  // colours at once
    out[14] = 1;   // one GDP: the bar
    out[15] = 1;
    for (int i = 16; i <= 24; ++i) out[i] = -1;
    out[25] = 3;  // the bar uses the fill attributes
    for (int i = 26; i <= 34; ++i) out[i] = -1;
    out[35] = 1;  // colour
    out[36] = 0;  // no text rotation
    out[37] = 1;  // fill area
    out[38] = 0;  // no cell array
    out[39] = 0;  // palette of more than 32767 colours
    out[40] = 1;  // locator (the mouse)
    out[41] = 0;
    out[42] = 1;
    out[43] = 1;
    out[44] = 2;  // input and output
    const Font& small = font(1);
    const Font& sys = font(0);
    out[45] = int16_t(small.width);
    out[46] = int16_t(small.ascent);
    out[47] = int16_t(sys.width);
    out[48] = int16_t(sys.ascent);
    out[49] = 1;  // line widths 1 ..
    out[51] = 39;
    out[53] = 15;  // marker sizes
    out[54] = 11;
    out[55] = 120;
    out[56] = 88;
}

}  // namespace

int& pointer_hides() {
    static int hides = 0;
    return hides;
}

Workstation* ws(int16_t handle) {
    if (handle < 1 || handle >= MAX_WORKSTATIONS) return nullptr;
    if (!g_ws[handle].open || !g_ws[PHYS_HANDLE].open) return nullptr;
    return &g_ws[handle];
}

}  // namespace vdi

void v_opnwk(int16_t* work_in, int16_t* handle, int16_t* work_out) {
    using namespace vdi;
    for (Workstation& w : g_ws) w.open = false;
    if (!load_fonts()) {
        if (handle) *handle = 0;
        return;
    }
    set_defaults(g_ws[PHYS_HANDLE], work_in);
    pointer_hides() = 0;
    gemscreen::reset();
    fill_work_out(work_out);
    if (handle) *handle = PHYS_HANDLE;
}

void v_clswk(int16_t handle) {
    using namespace vdi;
    if (handle != PHYS_HANDLE) return;
    for (Workstation& w : g_ws) w.open = false;
    gemscreen::flush();
}

void v_opnvwk(int16_t* work_in, int16_t* handle, int16_t* work_out) {
    using namespace vdi;
    if (handle == nullptr) return;
    if (*handle != PHYS_HANDLE || !g_ws[PHYS_HANDLE].open) {
        *handle = 0;
        return;
    }
    for (int16_t h = PHYS_HANDLE + 1; h < MAX_WORKSTATIONS; ++h) {
        if (g_ws[h].open) continue;
        set_defaults(g_ws[h], work_in);
        fill_work_out(work_out);
        *handle = h;
        return;
    }
    *handle = 0;  // table full
}

void v_clsvwk(int16_t handle) {
    using namespace vdi;
    if (handle <= PHYS_HANDLE || handle >= MAX_WORKSTATIONS) return;
    g_ws[handle].open = false;
}
