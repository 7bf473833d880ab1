// Drawing objects: the box, text and picture of each type, the state effects
// over them, the tree walk of objc_draw and the redraw of objc_change.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/objects.h"
#include "gem/vdi/clip_state.h"

namespace aes {
namespace {

// Paints object trees back to front: a parent first, then its children over it, each placed by
// adding its offset to the parent's screen corner. objc_draw opens a DrawScope, which sets the
// clip and hides the mouse, and leaves the rest to walk, which passes objects near the clip to
// draw_object for box, text, picture and lastly state effects. objc_change handles one object
// alone and may merely invert it. The workstation's clip is shared by these steps, so whatever
// narrows or moves it must put it back before the next one draws.
constexpr int WALK_DEPTH = 64;

// The check mark of CHECKED: an 8 x 16 glyph, one word per row, device form.
constexpr uint8_t kTick[32] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0x03, 0, 0x06, 0, 0x8C, 0, 0xD8, 0, 0x70, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// The low byte is read as signed except that 128 stays positive: 0xFF gives -1, 0x80 gives 128.
// Positive frames grow inward, negative ones outward.
int16_t signed_thickness(int v) {
    v &= 0xFF;
    return int16_t(v > 128 ? v - 256 : v);
}

bool is_box(uint16_t type) {
    return type == G_BOX || type == G_IBOX || type == G_BOXCHAR || type == G_BUTTON || type == G_BOXTEXT ||
           type == G_FBOXTEXT;
}

bool is_ted(uint16_t type) { return type == G_TEXT || type == G_BOXTEXT || type == G_FTEXT || type == G_FBOXTEXT; }

// For example 0x1180 gives border 1, text 1, replace mode on, pattern 0 and fill 0.
void crack_colour(uint32_t word, Look& lk) {
    lk.border = int16_t((word >> 12) & 15);
    lk.text = int16_t((word >> 8) & 15);
    lk.text_replace = (word & 0x80) != 0;
    lk.pattern = int16_t((word >> 4) & 7);
    lk.fill = int16_t(word & 15);
}

// Frame of thickness th (nested one-pixel rectangles) and, except for G_IBOX, the interior.
void draw_box(uint16_t type, const GRECT& r, const Look& lk) {
    if (lk.th > 0) {
        // Inward rings stop at the middle of the box, or they would turn inside out: a 10 x 5 box
        // takes at most (5 + 1) / 2 = 3.
        const int16_t most = int16_t(std::min<int>(lk.th, (std::min(r.g_w, r.g_h) + 1) / 2));
        for (int16_t i = 0; i < most; ++i) paint_outline(r, i, lk.border);
    } else if (lk.th < 0) {
        for (int16_t i = lk.th; i <= 0; ++i) paint_outline(r, i, lk.border);
    }
    if (type == G_IBOX) return;
    paint_fill(lk.th > 0 ? effect_rect(r, lk.th) : r, lk.fill, lk.pattern);
}

// System-font text in r, centred or at r's left, and vertically centred.
void draw_string(const char* s, const GRECT& r, bool centred, int16_t colour = BLACK, bool replace = false) {
    if (s == nullptr) return;
    const int w = int(std::strlen(s)) * cell_w(false);
    const int16_t x = justified_x(r.g_x, r.g_w, w, centred ? TE_CNTR : TE_LEFT);
    paint_text(x, int16_t(r.g_y + (r.g_h - cell_h(false)) / 2), s, false, colour, replace);
}

void draw_text_part(OBJECT* tree, int16_t obj, uint16_t type, OBSPEC obspec, const GRECT& r, const GRECT& clip,
                    const Look& lk) {
    if (!is_ted(type) && type != G_BOXCHAR && type != G_BUTTON && type != G_STRING && type != G_TITLE) return;
    // te_font can be read here because draw_object has already turned away text objects whose spec
    // is 0.
    const bool small = is_ted(type) && reinterpret_cast<const TEDINFO*>(obspec)->te_font == SMALL;
    // Narrows the clip to the object's box until this function returns, so a long string cannot
    // run over its neighbours.
    const TextArea area(r, clip, small);
    if (!area.shows()) return;
    if (type == G_BOXCHAR) {
        // The character sits in the top byte of the spec; the lower three hold thickness and
        // colours.
        const char ch[2] = {char((uint32_t(obspec) >> 24) & 0xFF), '\0'};
        if (ch[0] != '\0') draw_string(ch, r, true, lk.text, lk.text_replace);
    } else if (is_ted(type)) {
        const auto* ted = reinterpret_cast<const TEDINFO*>(obspec);
        const std::string s = shown_text(*ted, type == G_FTEXT || type == G_FBOXTEXT);
        int16_t x = 0, y = 0;
        text_origin(tree, obj, r, &x, &y);
        paint_text(x, y, s.c_str(), small, lk.text, lk.text_replace);
    } else if (type == G_BUTTON) {
        draw_string(reinterpret_cast<const char*>(obspec), r, true);
    } else if (type == G_STRING || type == G_TITLE) {
        draw_string(reinterpret_cast<const char*>(obspec), r, false);
    }
}

// The part of t (the object at r) a disabled object's dimming may cover: inside its
// parent's frame, when that frame lies inside the parent. A menu's items span
// their box's whole width, and their dimming would otherwise break the box's
// frame into dots beside every disabled item.
GRECT dim_area(const OBJECT* tree, int16_t obj, const GRECT& r, const GRECT& t) {
    const int16_t parent = object_parent(tree, obj);
    if (parent == NIL) return t;
    const OBJECT& ob = tree[obj];
    // The parent's screen corner is worked back from the object's own: with r at (110, 60) and
    // offsets 10 and 20, the parent is at (100, 40).
    const GRECT p{int16_t(r.g_x - ob.ob_x), int16_t(r.g_y - ob.ob_y), tree[parent].ob_width, tree[parent].ob_height};
    const int16_t th = is_box(tree[parent].ob_type & 0xFF) ? object_look(tree, parent).th : 0;
    const GRECT inner = effect_rect(p, th);
    const int x0 = std::max(t.g_x, inner.g_x), y0 = std::max(t.g_y, inner.g_y);
    const int x1 = std::min(t.g_x + t.g_w, inner.g_x + inner.g_w), y1 = std::min(t.g_y + t.g_h, inner.g_y + inner.g_h);
    // An empty size tells draw_states to dim nothing.
    if (x1 <= x0 || y1 <= y0) return GRECT{t.g_x, t.g_y, 0, 0};
    return GRECT{int16_t(x0), int16_t(y0), int16_t(x1 - x0), int16_t(y1 - y0)};
}

// The order matters: SELECTED comes last, so that the inversion also covers the check mark, the
// cross and the dimming.
void draw_states(const OBJECT* tree, int16_t obj, uint16_t type, uint16_t state, const GRECT& r, const Look& lk) {
    if (state & OUTLINED) {
        paint_outline(r, -1, WHITE);
        paint_outline(r, -2, WHITE);
        paint_outline(r, -3, BLACK);
    }
    const GRECT t = effect_rect(r, lk.th);
    const int16_t s = int16_t(std::abs(lk.th));
    // The strips start s pixels beyond t, just outside the frame either way: an inward frame has
    // already shrunk t by s, an outward one sticks out by s. With th = -1 the shadow begins one
    // pixel off the box and is two wide. Thickness 0 casts none.
    if ((state & SHADOWED) && s > 0) {
        paint_solid(GRECT{t.g_x, int16_t(t.g_y + t.g_h + s), int16_t(t.g_w + s), int16_t(2 * s)}, lk.border,
                    MD_REPLACE);
        paint_solid(GRECT{int16_t(t.g_x + t.g_w + s), t.g_y, int16_t(2 * s), int16_t(t.g_h + 3 * s)}, lk.border,
                    MD_REPLACE);
    }
    if (state & CHECKED) paint_bitmap(kTick, 8, 16, int16_t(t.g_x + 2), t.g_y, BLACK);
    if ((state & CROSSED) && t.g_w > 0 && t.g_h > 0) {
        const int16_t x2 = int16_t(t.g_x + t.g_w - 1), y2 = int16_t(t.g_y + t.g_h - 1);
        paint_line(t.g_x, t.g_y, x2, y2, WHITE, MD_TRANS);
        paint_line(x2, t.g_y, t.g_x, y2, WHITE, MD_TRANS);
    }
    if (state & DISABLED) {
        const GRECT d = dim_area(tree, obj, r, t);
        if (d.g_w > 0 && d.g_h > 0) paint_dim(d);
    }
    // An icon shows its selection in draw_icon, so inverting it here too would spoil it.
    if ((state & SELECTED) && type != G_ICON) paint_xor(t);
}

// Whether anything the object draws (frame, outline, shadow) can reach into clip.
bool near_clip(const GRECT& r, int16_t th, const GRECT& clip) {
    // Three pixels for the outline, and three times the thickness for the shadow, which is 2 * s
    // wide and begins s away: th = -2 gives 9.
    const int grow = 3 + 3 * std::abs(th);
    return r.g_x - grow < clip.g_x + clip.g_w && clip.g_x < r.g_x + r.g_w + grow &&
           r.g_y - grow < clip.g_y + clip.g_h && clip.g_y < r.g_y + r.g_h + grow;
}

void walk(OBJECT* tree, int16_t obj, int depth, int px, int py, const GRECT& clip, int level) {
    const OBJECT& ob = tree[obj];
    if (ob.ob_flags & HIDETREE) return;
    const GRECT r{int16_t(px + ob.ob_x), int16_t(py + ob.ob_y), ob.ob_width, ob.ob_height};
    // Children are visited even when their parent misses the clip, since they may stick out of it.
    if (near_clip(r, object_look(tree, obj).th, clip)) draw_object(tree, obj, r, clip);
    if (depth <= 0 || level >= WALK_DEPTH || ob.ob_head < 0) return;
    int16_t child = ob.ob_head;
    // The last child's ob_next leads back to obj, which ends the loop; LINK_LIMIT ends it when a
    // broken chain never gets there.
    for (int n = 0; child >= 0 && child != obj && n < LINK_LIMIT; ++n) {
        walk(tree, child, depth - 1, r.g_x, r.g_y, clip, level + 1);
        child = tree[child].ob_next;
    }
}

}  // namespace

// The old clip must be read before set_clip replaces it; the destructor gives it back, so a
// caller's own clip survives the drawing.
DrawScope::DrawScope(const GRECT& clip) {
    const vdi::Clip saved = vdi::get_clip(vdi());
    on_ = saved.on;
    x1_ = saved.x1;
    y1_ = saved.y1;
    x2_ = saved.x2;
    y2_ = saved.y2;
    set_clip(clip);
    graf_mouse(M_OFF, nullptr);
}

DrawScope::~DrawScope() {
    graf_mouse(M_ON, nullptr);
    vdi::Clip saved;
    saved.on = on_;
    saved.x1 = x1_;
    saved.y1 = y1_;
    saved.x2 = x2_;
    saved.y2 = y2_;
    vdi::set_clip(vdi(), saved);
}

// Shows nothing when box and clip do not meet, or when the box is lower than one line of text.
// Only a TextArea that shows changes the clip, and the destructor undoes just that.
TextArea::TextArea(const GRECT& box, const GRECT& clip, bool small) : clip_(clip) {
    const int x1 = std::max(box.g_x, clip.g_x), x2 = std::min(box.g_x + box.g_w, clip.g_x + clip.g_w);
    const int y1 = std::max(box.g_y, clip.g_y), y2 = std::min(box.g_y + box.g_h, clip.g_y + clip.g_h);
    shows_ = x1 < x2 && y1 < y2 && box.g_h >= cell_h(small);
    if (shows_) set_clip(GRECT{int16_t(x1), int16_t(y1), int16_t(x2 - x1), int16_t(y2 - y1)});
}

TextArea::~TextArea() {
    if (shows_) set_clip(clip_);
}

// Types not handled here keep the defaults of Look. A button that is both EXIT and DEFAULT gets -1
// - 1 - 1 = -3.
Look object_look(const OBJECT* tree, int16_t obj) {
    const OBJECT& ob = tree[obj];
    const uint16_t type = ob.ob_type & 0xFF;
    Look lk;
    if (type == G_BOX || type == G_IBOX || type == G_BOXCHAR) {
        const auto word = uint32_t(object_spec(tree, obj));
        lk.th = signed_thickness(int(word >> 16));
        crack_colour(word, lk);
    } else if (is_ted(type)) {
        const auto* ted = reinterpret_cast<const TEDINFO*>(object_spec(tree, obj));
        if (ted != nullptr) {
            lk.th = signed_thickness(ted->te_thickness);
            crack_colour(uint16_t(ted->te_color), lk);
        }
    } else if (type == G_BUTTON) {
        // Outward frame, one pixel more for an exit button and another for the default one.
        lk.th = int16_t(-1 - ((ob.ob_flags & EXIT) ? 1 : 0) - ((ob.ob_flags & DEFAULT) ? 1 : 0));
    } else if (type == G_TITLE) {
        // No frame is drawn for a title, as is_box leaves it out; the thickness only keeps the
        // state effects one pixel inside.
        lk.th = 1;
    }
    return lk;
}

GRECT effect_rect(const GRECT& r, int16_t th) {
    if (th <= 0) return r;
    return GRECT{int16_t(r.g_x + th), int16_t(r.g_y + th), int16_t(r.g_w - 2 * th), int16_t(r.g_h - 2 * th)};
}

void draw_object(OBJECT* tree, int16_t obj, const GRECT& r, const GRECT& clip) {
    const OBJECT& ob = tree[obj];
    if (ob.ob_flags & HIDETREE) return;
    const OBSPEC obspec = object_spec(tree, obj);
    // A spec of -1 suppresses the whole object, state effects included.
    if (int32_t(obspec) == -1) return;
    const uint16_t type = ob.ob_type & 0xFF;
    if (is_ted(type) && obspec == 0) return;
    const Look lk = object_look(tree, obj);
    uint16_t state = ob.ob_state;
    if (is_box(type)) draw_box(type, r, lk);
    draw_text_part(tree, obj, type, obspec, r, clip, lk);
    if (type == G_IMAGE && obspec != 0) draw_image(*reinterpret_cast<const BITBLK*>(obspec), r.g_x, r.g_y);
    if (type == G_ICON && obspec != 0)
        draw_icon(*reinterpret_cast<const ICONBLK*>(obspec), r.g_x, r.g_y, (state & SELECTED) != 0, clip);
    if (type == G_PROGDEF) {
        // The routine's result replaces the state in this local copy only: the bits it returns are
        // those draw_states still paints, and the tree stays as it was. Old and new state are
        // equal because nothing is changing.
        state = uint16_t(call_user(tree, obj, r, clip, int16_t(state), int16_t(state)));
        set_clip(clip);  // the routine may have moved it
    }
    draw_states(tree, obj, type, state, r, lk);
}

}  // namespace aes

int16_t objc_draw(OBJECT* tree, int16_t start, int16_t depth, int16_t xc, int16_t yc, int16_t wc, int16_t hc) {
    if (tree == nullptr || start < 0) return 0;
    if (wc <= 0 || hc <= 0) return 1;
    const GRECT clip{xc, yc, wc, hc};
    aes::DrawScope scope(clip);
    int16_t px = 0, py = 0;
    const int16_t parent = aes::object_parent(tree, start);
    // walk adds the start object's own offset, so it needs the parent's screen position; without a
    // parent that is (0, 0).
    if (parent != NIL) objc_offset(tree, parent, &px, &py);
    aes::walk(tree, start, depth, px, py, clip, 0);
    return 1;
}

int16_t objc_change(OBJECT* tree, int16_t obj, int16_t, int16_t xc, int16_t yc, int16_t wc, int16_t hc,
                    int16_t newstate, int16_t redraw) {
    if (tree == nullptr || obj < 0) return 0;
    OBJECT& ob = tree[obj];
    const uint16_t old = ob.ob_state;
    if (old == uint16_t(newstate)) return 1;
    // Stored before the redraw test, so the state changes even when nothing is painted, and
    // draw_object below reads the new value.
    ob.ob_state = uint16_t(newstate);
    if (!redraw || wc <= 0 || hc <= 0 || (ob.ob_flags & HIDETREE)) return 1;
    const GRECT clip{xc, yc, wc, hc};
    aes::DrawScope scope(clip);
    const GRECT r = aes::object_rect(tree, obj);
    const uint16_t type = ob.ob_type & 0xFF;
    if (type == G_PROGDEF) {
        // The routine shows the change itself.
        aes::call_user(tree, obj, r, clip, int16_t(old), newstate);
    } else if (type != G_ICON && (old ^ uint16_t(newstate)) == SELECTED) {
        // Inverting is enough only when SELECTED is the sole bit that differs, and it relies on
        // the old state being on the screen. If CHECKED changes along with it, the object is drawn
        // anew.
        aes::paint_xor(aes::effect_rect(r, aes::object_look(tree, obj).th));
    } else {
        // Paints this object only, over what is there; its children are not drawn again.
        aes::draw_object(tree, obj, r, clip);
    }
    return 1;
}
