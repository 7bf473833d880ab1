// Icons, images and the objects a program draws itself.
#include <cstring>

#include "gem/aes/objects.h"

namespace aes {

void draw_icon(const ICONBLK& ib, int16_t x, int16_t y, bool selected, const GRECT& clip) {
    int16_t fg = int16_t((ib.ib_char >> 12) & 15);
    int16_t bg = int16_t((ib.ib_char >> 8) & 15);
    // The selected look is the same drawing with the two colours exchanged.
    if (selected) std::swap(fg, bg);
    const int16_t ix = int16_t(x + ib.ib_xicon), iy = int16_t(y + ib.ib_yicon);
    paint_bitmap(ib.ib_pmask, ib.ib_wicon, ib.ib_hicon, ix, iy, bg);
    const char* caption = ib.ib_ptext ? ib.ib_ptext : "";
    const GRECT box{int16_t(x + ib.ib_xtext), int16_t(y + ib.ib_ytext), ib.ib_wtext, ib.ib_htext};
    // The box is filled wherever it has a size, with a caption or without.
    if (box.g_w > 0 && box.g_h > 0) paint_solid(box, bg, MD_REPLACE);
    paint_bitmap(ib.ib_pdata, ib.ib_wicon, ib.ib_hicon, ix, iy, fg);
    const char letter[2] = {char(ib.ib_char & 0xFF), '\0'};
    if (letter[0] != '\0') paint_text(int16_t(ix + ib.ib_xchar), int16_t(iy + ib.ib_ychar), letter, true, fg, false);
    if (caption[0] == '\0') return;
    const TextArea area(box, clip, true);
    if (!area.shows()) return;
    const int width = int(std::strlen(caption)) * cell_w(true);
    paint_text(justified_x(box.g_x, box.g_w, width, TE_CNTR), int16_t(box.g_y + (box.g_h - cell_h(true) + 1) / 2),
               caption, true, fg, false);
}

void draw_image(const BITBLK& bb, int16_t x, int16_t y) {
    // Image rows are whole words; an odd byte count is taken as the words it fills,
    // so no row reads past the image.
    const int16_t words = int16_t(bb.bi_wb / 2);
    if (words <= 0 || bb.bi_hl <= 0) return;
    paint_bitmap(bb.bi_pdata, int16_t(words * 16), bb.bi_hl, x, y, bb.bi_color);
}

int16_t call_user(OBJECT* tree, int16_t obj, const GRECT& r, const GRECT& clip, int16_t prev, int16_t curr) {
    auto* ab = reinterpret_cast<APPLBLK*>(object_spec(tree, obj));
    if (ab == nullptr || ab->ab_code == nullptr) return 0;
    PARMBLK pb{};
    pb.pb_tree = tree;
    pb.pb_obj = obj;
    pb.pb_prevstate = prev;
    pb.pb_currstate = curr;
    pb.pb_x = r.g_x;
    pb.pb_y = r.g_y;
    pb.pb_w = r.g_w;
    pb.pb_h = r.g_h;
    pb.pb_xc = clip.g_x;
    pb.pb_yc = clip.g_y;
    pb.pb_wc = clip.g_w;
    pb.pb_hc = clip.g_h;
    pb.pb_parm = ab->ab_parm;
    return ab->ab_code(&pb);
}

}  // namespace aes
