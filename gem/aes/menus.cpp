// The menu bar: showing and removing it, and the menu_* calls that change items.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/menu_tree.h"
#include "gem/records.h"
#include "gem/vdi.h"

namespace aes::menu {

namespace {

OBJECT* g_tree = nullptr;

// Objects in a tree: up to and including the one flagged LASTOB. A tree
// without the flag is taken to end at the bound (menu trees are small).
constexpr int16_t MAX_OBJECTS = 2048;

int16_t count_objects(const OBJECT* tree) {
    for (int16_t i = 0; i < MAX_OBJECTS; ++i)
        if (tree[i].ob_flags & LASTOB) return int16_t(i + 1);
    return MAX_OBJECTS;
}

// The n-th child of parent (from 0), or -1.
int16_t nth_child(const OBJECT* tree, int16_t parent, int n) {
    const int16_t count = count_objects(tree);
    int16_t child = tree[parent].ob_head;
    for (int i = 0; i < count && child > 0 && child < count && child != parent; ++i) {
        if (i == n) return child;
        child = tree[child].ob_next;
    }
    return -1;
}

int8_t thickness(const OBJECT& ob) {
    const uint16_t type = ob.ob_type & 0xFF;
    if (type != G_BOX && type != G_IBOX && type != G_BOXCHAR) return 0;
    return int8_t(uint8_t((uint32_t(ob.ob_spec) >> 16) & 0xFF));
}

}  // namespace

OBJECT* shown() { return g_tree; }

void set_shown(OBJECT* tree) { g_tree = tree; }

bool intersect(const GRECT& a, const GRECT& b, GRECT& out) {
    const int x0 = std::max(a.g_x, b.g_x), y0 = std::max(a.g_y, b.g_y);
    const int x1 = std::min(a.g_x + a.g_w, b.g_x + b.g_w), y1 = std::min(a.g_y + a.g_h, b.g_y + b.g_h);
    if (x1 <= x0 || y1 <= y0) return false;
    out = {int16_t(x0), int16_t(y0), int16_t(x1 - x0), int16_t(y1 - y0)};
    return true;
}

bool contains(const GRECT& r, int16_t x, int16_t y) {
    return x >= r.g_x && y >= r.g_y && x < r.g_x + r.g_w && y < r.g_y + r.g_h;
}

GRECT obj_rect(OBJECT* tree, int16_t obj) {
    int16_t x = 0, y = 0;
    objc_offset(tree, obj, &x, &y);
    return {x, y, tree[obj].ob_width, tree[obj].ob_height};
}

int16_t title_at(OBJECT* tree, int16_t x, int16_t y) {
    for (int n = 0;; ++n) {
        const int16_t title = nth_child(tree, ACTIVE, n);
        if (title < 0) return -1;
        if (contains(obj_rect(tree, title), x, y)) return title;
    }
}

int16_t box_of(OBJECT* tree, int16_t title) {
    int place = -1;
    for (int n = 0;; ++n) {
        const int16_t t = nth_child(tree, ACTIVE, n);
        if (t < 0) return -1;
        if (t == title) {
            place = n;
            break;
        }
    }
    const int16_t boxes = tree[ROOT].ob_tail;
    if (boxes <= BAR || boxes >= count_objects(tree)) return -1;
    return nth_child(tree, boxes, place);
}

void solid_fills_in(const GRECT& clip) {
    const int16_t h = aes::vdi();
    const int16_t clip_pxy[4] = {clip.g_x, clip.g_y, int16_t(clip.g_x + clip.g_w - 1),
                                 int16_t(clip.g_y + clip.g_h - 1)};
    vs_clip(h, 1, clip_pxy);
    vswr_mode(h, MD_REPLACE);
    vsf_interior(h, FIS_SOLID);
    vsf_perimeter(h, 0);
}

void draw_bar(OBJECT* tree, const GRECT& clip) {
    const GRECT bar = obj_rect(tree, BAR);
    // The black line closing the bar off from the desktop lies at the bar's
    // height as GEM has it, hbox, whatever the height of the bar object;
    // rows a lower bar object leaves above the line are the bar's, white.
    const int16_t line_y = int16_t(HBOX - 1), bar_end = int16_t(bar.g_y + bar.g_h);
    const GRECT whole{bar.g_x, bar.g_y, bar.g_w, int16_t(std::max(bar.g_h, int16_t(HBOX - bar.g_y)))};
    GRECT area;
    if (!intersect(whole, clip, area)) return;
    objc_draw(tree, BAR, MAX_DEPTH, area.g_x, area.g_y, area.g_w, area.g_h);
    underline_titles(tree, area);
    const int16_t h = aes::vdi();
    solid_fills_in(area);
    const int16_t right = int16_t(bar.g_x + bar.g_w - 1);
    if (bar_end < line_y) {
        vsf_color(h, WHITE);
        const int16_t gap[4] = {bar.g_x, bar_end, right, int16_t(line_y - 1)};
        vr_recfl(h, gap);
    }
    vsf_color(h, BLACK);
    const int16_t line[4] = {bar.g_x, line_y, right, line_y};
    vr_recfl(h, line);
    vs_clip(h, 0, nullptr);
}

GRECT box_save_rect(OBJECT* tree, int16_t box) {
    const GRECT r = obj_rect(tree, box);
    const OBJECT& ob = tree[box];
    const int th = thickness(ob);
    // One pixel all round as a floor, then whatever the frame, the shadow and
    // the outline add outside the box.
    int grow = std::max(1, -th);
    if (ob.ob_state & SHADOWED) grow += 2 * std::abs(th);
    if (ob.ob_state & OUTLINED) grow = std::max(grow, 3);
    const GRECT big{int16_t(r.g_x - grow), int16_t(r.g_y - grow), int16_t(r.g_w + 2 * grow), int16_t(r.g_h + 2 * grow)};
    GRECT out{0, 0, 0, 0};
    intersect(big, GRECT{0, 0, SCREEN_W, SCREEN_H}, out);
    return out;
}

}  // namespace aes::menu

namespace aes {

int16_t menu_bar_height() {
    OBJECT* tree = menu::shown();
    if (!tree) return 0;
    const GRECT bar = menu::obj_rect(tree, menu::BAR);
    // The line under the bar is at hbox - 1 even below a lower bar object.
    return int16_t(std::max<int>(HBOX, bar.g_y + bar.g_h));
}

void menu_redraw(const GRECT& area) {
    if (OBJECT* tree = menu::shown()) menu::draw_bar(tree, area);
}

void menu_reset() { menu::set_shown(nullptr); }

}  // namespace aes

int16_t menu_bar(OBJECT* tree, int16_t show) {
    if (show) {
        if (!tree) return 0;
        // The root covers the screen and the bar spans it, whatever the resource says.
        tree[ROOT].ob_x = 0;
        tree[ROOT].ob_y = 0;
        tree[ROOT].ob_width = SCREEN_W;
        tree[ROOT].ob_height = SCREEN_H;
        tree[aes::menu::BAR].ob_x = 0;
        tree[aes::menu::BAR].ob_width = SCREEN_W;
        aes::menu::set_shown(tree);
        aes::menu::draw_bar(tree, GRECT{0, 0, SCREEN_W, SCREEN_H});
        return 1;
    }
    OBJECT* old = aes::menu::shown();
    if (!old || (tree && tree != old)) return old ? 0 : 1;
    const int16_t h = aes::menu_bar_height();
    aes::menu::set_shown(nullptr);
    if (h > 0) aes::wm_redraw_area(GRECT{0, 0, SCREEN_W, h});
    return 1;
}

int16_t menu_icheck(OBJECT* tree, int16_t item, int16_t check) {
    if (!tree || item < 0) return 0;
    if (check) tree[item].ob_state |= CHECKED;
    else tree[item].ob_state &= uint16_t(~CHECKED);
    return 1;
}

int16_t menu_ienable(OBJECT* tree, int16_t item, int16_t enable) {
    if (!tree) return 0;
    // Bit 15 names a title, which is redrawn at once when the bar shows it.
    const bool is_title = (uint16_t(item) & 0x8000) != 0;
    const int16_t obj = int16_t(uint16_t(item) & 0x7FFF);
    if (enable) tree[obj].ob_state &= uint16_t(~DISABLED);
    else tree[obj].ob_state |= DISABLED;
    if (is_title && tree == aes::menu::shown()) aes::menu::draw_bar(tree, aes::menu::obj_rect(tree, obj));
    return 1;
}

int16_t menu_tnormal(OBJECT* tree, int16_t title, int16_t normal) {
    if (!tree || title < 0) return 0;
    if (normal) tree[title].ob_state &= uint16_t(~SELECTED);
    else tree[title].ob_state |= SELECTED;
    if (tree == aes::menu::shown()) aes::menu::draw_bar(tree, aes::menu::obj_rect(tree, title));
    return 1;
}

int16_t menu_text(OBJECT* tree, int16_t item, const char* text) {
    if (!tree || item < 0 || !text) return 0;
    char* dst = reinterpret_cast<char*>(tree[item].ob_spec);
    if (!dst) return 0;
    // The item's string is the only storage there is and its length all it is
    // known to hold: a longer text is cut there, a shorter one padded with
    // spaces, so the room stays for the next text.
    const size_t room = std::strlen(dst);
    const size_t n = std::min(room, std::strlen(text));
    std::memcpy(dst, text, n);
    std::memset(dst + n, ' ', room - n);
    return 1;
}
