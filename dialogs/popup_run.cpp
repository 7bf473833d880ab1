// Running an object tree as a popup: drawn at a position inside the desktop,
// the entry under the pointer or chosen with the arrow keys highlighted, and
// ended by a click, Return or Escape.
#include <new>

#include "dialogs/popup.h"
#include "base/bitmaps.h"
#include "base/desktop.h"
#include "base/rects.h"

namespace {

constexpr uint16_t KEY_UP = 0x4800;
constexpr uint16_t KEY_DOWN = 0x5000;
constexpr int16_t POPUP_EVENTS = MU_KEYBD | MU_BUTTON | MU_M1;
// Passed with the events, though the popup waits for no timer.
constexpr uint16_t TIMER_MS = 200;

bool disabled(const OBJECT* tree, int16_t obj) { return (tree[obj].ob_state & DISABLED) != 0; }
bool last_entry(const OBJECT* tree, int16_t obj) { return (tree[obj].ob_flags & LASTOB) != 0; }

int16_t step_up(const OBJECT* tree, int16_t current) {
    if (current <= 1) return current;
    --current;
    while (disabled(tree, current) && current > 1) --current;
    return current;
}

int16_t step_down(const OBJECT* tree, int16_t current) {
    if (last_entry(tree, current)) return current;
    ++current;
    while (disabled(tree, current) && !last_entry(tree, current)) ++current;
    return current;
}

struct Point {
    int16_t x, y;
};

Point pointer() {
    int16_t d = 0, buttons = 0;
    Point p{0, 0};
    vq_mouse(graf_handle(&d, &d, &d, &d), &buttons, &p.x, &p.y);
    return p;
}

// Whether obj is one of the root's entries.
bool is_entry(const OBJECT* tree, int16_t obj) {
    for (int16_t k = tree[ROOT].ob_head; k > ROOT; k = tree[k].ob_next)
        if (k == obj) return true;
    return false;
}

// The entry highlighted when the popup opens: the caller's start entry, else
// the one under the pointer, or the first one when the pointer is elsewhere.
// A disabled entry is never offered: the first usable entry stands in for it,
// none at all when every entry is disabled.
int16_t opening_entry(OBJECT* tree, const GRECT& r, Point at, int16_t start) {
    // A box without entries has nothing to offer but itself.
    if (tree[ROOT].ob_head <= ROOT) return ROOT;
    if (start > ROOT && is_entry(tree, start) && !disabled(tree, start)) return start;
    int16_t entry = point_in_rect(at.x, at.y, r) ? objc_find(tree, ROOT, MAX_DEPTH, at.x, at.y) : 1;
    if (entry <= 0 || !disabled(tree, entry)) return entry;
    entry = step_down(tree, ROOT);
    return disabled(tree, entry) ? ROOT : entry;
}

void set_selected(OBJECT* tree, int16_t obj, bool on, const GRECT& clip) {
    const uint16_t state = tree[obj].ob_state;
    const uint16_t want = on ? uint16_t(state | SELECTED) : uint16_t(state & ~SELECTED);
    objc_change(tree, obj, 0, clip.g_x, clip.g_y, clip.g_w, clip.g_h, int16_t(want), 1);
}

// The rectangle whose leaving the popup waits for. Over the box between entries
// it is empty, so that any movement finds the entry the pointer reaches.
GRECT watched_rect(OBJECT* tree, int16_t entry) {
    if (entry <= ROOT) return GRECT{0, 0, 0, 0};
    GRECT r;
    obj_rect(tree, entry, &r);
    return r;
}

class Popup {
public:
    // The pointer where it was at the opening counts as seen: only a move takes
    // the highlight from the keys.
    Popup(OBJECT* tree, const GRECT& r, Point at) : tree_(tree), r_(r), last_(at) {}

    int16_t run(int16_t current) {
        current_ = current;
        while (running_) {
            show_highlight();
            wait_and_handle();
            if (current_ >= ROOT && disabled(tree_, current_)) current_ = previous_;
        }
        // Nothing stays highlighted for the tree's next use.
        if (previous_ > ROOT) tree_[previous_].ob_state &= uint16_t(~SELECTED);
        if (current_ > ROOT) tree_[current_].ob_state &= uint16_t(~SELECTED);
        return current_;
    }

private:
    // The pointer is hidden for the scope, and shown again however it ends.
    struct PointerHidden {
        PointerHidden() { graf_mouse(M_OFF, nullptr); }
        ~PointerHidden() { graf_mouse(M_ON, nullptr); }
        PointerHidden(const PointerHidden&) = delete;
        PointerHidden& operator=(const PointerHidden&) = delete;
    };

    void show_highlight() {
        if (current_ == previous_) return;
        {
            const PointerHidden hidden;
            if (previous_ > ROOT) set_selected(tree_, previous_, false, r_);
            if (current_ > ROOT) set_selected(tree_, current_, true, r_);
        }
        watched_ = watched_rect(tree_, current_);
        previous_ = current_;
    }

    void wait_and_handle() {
        int16_t mx = 0, my = 0, buttons = 0, kstate = 0, key = 0, clicks = 0;
        int16_t msg[8];
        const int16_t which =
            evnt_multi(POPUP_EVENTS, 2, 1, 1, 1, watched_.g_x, watched_.g_y, watched_.g_w, watched_.g_h, 0, 0, 0, 0, 0,
                       msg, TIMER_MS, 0, &mx, &my, &buttons, &kstate, &key, &clicks);
        if (which & MU_BUTTON) {
            current_ = point_in_rect(mx, my, r_) ? objc_find(tree_, ROOT, MAX_DEPTH, mx, my) : int16_t(-1);
            running_ = false;
            return;
        }
        if ((which & MU_M1) && (mx != last_.x || my != last_.y)) {
            last_ = Point{mx, my};
            // Outside the popup the highlight stays where it was.
            if (point_in_rect(mx, my, r_)) current_ = objc_find(tree_, ROOT, MAX_DEPTH, mx, my);
        }
        if (which & MU_KEYBD) handle_key(uint16_t(key));
    }

    void handle_key(uint16_t key) {
        if (key == KEY_UP) current_ = step_up(tree_, current_);
        if (key == KEY_DOWN) current_ = step_down(tree_, current_);
        switch (key & 0xFF) {
        case 0x0D:
        case 0x0A: running_ = false; break;
        case 0x1B:
            current_ = -1;
            running_ = false;
            break;
        default: break;
        }
    }

    OBJECT* tree_;
    GRECT r_;
    GRECT watched_{0, 0, 0, 0};
    int16_t current_ = ROOT;
    int16_t previous_ = ROOT;
    Point last_;
    bool running_ = true;
};

}  // namespace

int16_t popup_run(int16_t x, int16_t y, OBJECT* tree, int16_t start) {
    if (tree == nullptr) return -1;
    // The box's frame lies one pixel outside it, and the frame too is kept
    // inside the desktop, so that no edge of the popup is cut off.
    GRECT area{int16_t(x - 1), int16_t(y - 1), int16_t(tree[ROOT].ob_width + 2), int16_t(tree[ROOT].ob_height + 2)};
    rect_constrain(desk_work, area);
    const GRECT r{int16_t(area.g_x + 1), int16_t(area.g_y + 1), tree[ROOT].ob_width, tree[ROOT].ob_height};
    tree[ROOT].ob_x = r.g_x;
    tree[ROOT].ob_y = r.g_y;
    form_dial(FMD_START, area.g_x, area.g_y, area.g_w, area.g_h, area.g_x, area.g_y, area.g_w, area.g_h);
    // Out of memory while the popup draws or runs: the popup ends with nothing
    // chosen, and the pointer, its control and the screen are given back.
    bool pointer_hidden = false, controlling = false;
    int16_t result = -1;
    try {
        graf_mouse(M_OFF, nullptr);
        pointer_hidden = true;
        objc_draw(tree, ROOT, MAX_DEPTH, area.g_x, area.g_y, area.g_w, area.g_h);
        graf_mouse(M_ON, nullptr);
        pointer_hidden = false;

        const Point at = pointer();
        const int16_t first = opening_entry(tree, r, at, start);
        wind_update(BEG_MCTRL);
        controlling = true;
        result = Popup(tree, r, at).run(first);
    } catch (const std::bad_alloc&) {
        if (pointer_hidden) graf_mouse(M_ON, nullptr);
        result = -1;
    }
    if (controlling) wind_update(END_MCTRL);
    form_dial(FMD_FINISH, area.g_x, area.g_y, area.g_w, area.g_h, area.g_x, area.g_y, area.g_w, area.g_h);
    return result;
}
