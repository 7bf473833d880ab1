// The drop-down interaction: titles open their menus as the pointer reaches
// them, items light up under it, and a press chooses or closes. The keys act
// at once while a menu is down: the arrows go from title to title and from
// item to item (disabled and hidden ones passed over), Return chooses,
// Escape closes; every other key is dropped, never kept for later.
#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/keys.h"
#include "gem/aes/menu_tree.h"
#include "gem/records.h"

namespace aes::menu {

namespace {

constexpr int MAX_ITEMS = 256;  // items of one box, a bound for a broken chain

class Tracker {
public:
    explicit Tracker(OBJECT* tree) : tree_(tree) {}

    void open(int16_t title) {
        title_ = title;
        set_state(title_, SELECTED, true);
        draw_bar(tree_, obj_rect(tree_, title_));
        box_ = box_of(tree_, title_);
        if (box_ < 0) return;
        saved_rect_ = box_save_rect(tree_, box_);
        save_area(saved_rect_, saved_);
        objc_draw(tree_, box_, MAX_DEPTH, saved_rect_.g_x, saved_rect_.g_y, saved_rect_.g_w, saved_rect_.g_h);
    }

    // Takes the box off the screen; the title keeps its highlight unless told.
    void close(bool title_normal) {
        if (box_ >= 0) {
            if (item_ >= 0) set_state(item_, SELECTED, false);
            restore_area(saved_);
        }
        item_ = -1;
        box_ = -1;
        if (title_normal && title_ >= 0) {
            set_state(title_, SELECTED, false);
            draw_bar(tree_, obj_rect(tree_, title_));
        }
    }

    // The pointer is at (x, y): switch menus on another title, follow the items.
    void move(int16_t x, int16_t y) {
        const int16_t t = title_at(tree_, x, y);
        if (t >= 0 && t != title_ && !(tree_[t].ob_state & DISABLED)) {
            close(true);
            open(t);
            return;
        }
        highlight(item_under(x, y));
    }

    int16_t title() const { return title_; }
    int16_t item() const { return item_; }

    // The enabled title dir places to the left (-1) or right (+1), wrapping.
    void step_title(int dir) {
        int16_t t = title_;
        for (int n = 0; n < MAX_TITLES; ++n) {
            t = neighbour_title(tree_, t, dir);
            if (t < 0 || t == title_) return;
            if (!(tree_[t].ob_state & DISABLED)) break;
        }
        switch_to(t);
    }

    void switch_to(int16_t t) {
        if (t < 0 || t == title_ || (tree_[t].ob_state & DISABLED)) return;
        close(true);
        open(t);
        highlight(next_item(-1, 1));
    }

    // The next usable item below (dir 1) or above (-1) the lit one, by its
    // place in the box, wrapping; the first or last when none is lit.
    void step_item(int dir) { highlight(next_item(item_, dir)); }

private:
    int16_t next_item(int16_t from, int dir) const {
        if (box_ < 0) return -1;
        const int16_t from_y = from >= 0 ? tree_[from].ob_y : int16_t(dir > 0 ? INT16_MIN : INT16_MAX);
        int16_t best = -1, wrap = -1;
        int16_t o = tree_[box_].ob_head;
        for (int n = 0; o > 0 && o != box_ && n < MAX_ITEMS; ++n, o = tree_[o].ob_next) {
            const OBJECT& ob = tree_[o];
            if (!(ob.ob_state & DISABLED) && !(ob.ob_flags & HIDETREE)) {
                const bool ahead = dir > 0 ? ob.ob_y > from_y : ob.ob_y < from_y;
                if (ahead && (best < 0 || (dir > 0 ? ob.ob_y < tree_[best].ob_y : ob.ob_y > tree_[best].ob_y)))
                    best = o;
                if (wrap < 0 || (dir > 0 ? ob.ob_y < tree_[wrap].ob_y : ob.ob_y > tree_[wrap].ob_y)) wrap = o;
            }
        }
        return best >= 0 ? best : wrap;
    }

    int16_t item_under(int16_t x, int16_t y) const {
        if (box_ < 0) return -1;
        const int16_t obj = objc_find(tree_, box_, 1, x, y);
        if (obj < 0 || obj == box_) return -1;
        if (tree_[obj].ob_state & DISABLED) return -1;
        return obj;
    }

    void highlight(int16_t item) {
        if (item == item_) return;
        if (item_ >= 0) redraw_item(item_, false);
        item_ = item;
        if (item_ >= 0) redraw_item(item_, true);
    }

    // The box is drawn again under the item so that its background comes back too.
    void redraw_item(int16_t item, bool selected) {
        set_state(item, SELECTED, selected);
        GRECT clip;
        if (!intersect(obj_rect(tree_, item), saved_rect_, clip)) return;
        objc_draw(tree_, box_, MAX_DEPTH, clip.g_x, clip.g_y, clip.g_w, clip.g_h);
    }

    void set_state(int16_t obj, uint16_t bit, bool on) {
        if (on) tree_[obj].ob_state |= bit;
        else tree_[obj].ob_state &= uint16_t(~bit);
    }

    OBJECT* tree_;
    int16_t title_ = -1;
    int16_t box_ = -1;
    int16_t item_ = -1;
    GRECT saved_rect_{0, 0, 0, 0};
    SavedArea saved_;
};

void send_selected(int16_t title, int16_t item) {
    const int16_t msg[8] = {MN_SELECTED, app_id(), 0, title, item, 0, 0, 0};
    post_message(msg);
}

enum class KeyAnswer { GO_ON, CLOSE, CHOOSE };

// A key while a menu is down, already taken out of the type-ahead.
KeyAnswer menu_key(Tracker& tracker, OBJECT* tree, uint16_t key) {
    if ((key & 0xFF) == CHAR_RETURN || (key & 0xFF) == ' ')
        return tracker.item() >= 0 ? KeyAnswer::CHOOSE : KeyAnswer::GO_ON;
    if (key == KEY_ESCAPE || key == KEY_F10) return KeyAnswer::CLOSE;
    switch (key) {
    case KEY_LEFT: tracker.step_title(-1); break;
    case KEY_RIGHT: tracker.step_title(1); break;
    case KEY_UP: tracker.step_item(-1); break;
    case KEY_DOWN: tracker.step_item(1); break;
    default: tracker.switch_to(title_of_key(tree, key)); break;
    }
    return KeyAnswer::GO_ON;
}

}  // namespace

void track(OBJECT* tree, int16_t first, bool by_keys) {
    Tracker tracker(tree);
    tracker.open(first);
    if (by_keys) tracker.step_item(1);
    for (;;) {
        gemhost::Event ev;
        if (!next_input(ev, -1) || ev.type == gemhost::EventType::Quit) {
            tracker.close(true);
            return;
        }
        if (ev.type == gemhost::EventType::Key) {
            drop_typed_key();
            const KeyAnswer a = menu_key(tracker, tree, ev.key);
            if (a == KeyAnswer::GO_ON) continue;
            const int16_t title = tracker.title(), item = tracker.item();
            tracker.close(a == KeyAnswer::CLOSE);
            if (a == KeyAnswer::CHOOSE) send_selected(title, item);
            return;
        }
        if (ev.type == gemhost::EventType::Wheel) continue;
        tracker.move(ev.x, ev.y);
        if (ev.type == gemhost::EventType::Motion || ev.button != 1) continue;
        const bool on_title = title_at(tree, ev.x, ev.y) >= 0;
        if (tracker.item() >= 0) {
            // A press on an item, or the release that ends a drag onto one.
            const int16_t title = tracker.title(), item = tracker.item();
            tracker.close(false);
            send_selected(title, item);
            if (ev.type == gemhost::EventType::Press) wait_buttons_up();
            return;
        }
        if (ev.type == gemhost::EventType::Press && !on_title) {
            tracker.close(true);
            wait_buttons_up();
            return;
        }
    }
}

}  // namespace aes::menu

namespace aes {

bool menu_track(int16_t x, int16_t y) {
    using namespace menu;
    OBJECT* tree = shown();
    if (!tree || screen_locked() || mouse_owned()) return false;
    const int16_t first = title_at(tree, x, y);
    if (first < 0 || (tree[first].ob_state & DISABLED)) return false;
    track(tree, first, false);
    return true;
}

}  // namespace aes
