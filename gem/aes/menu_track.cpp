// The drop-down interaction: titles open their menus as the pointer reaches
// them, items light up under it, and a press chooses or closes.
#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/menu_tree.h"
#include "gem/records.h"

namespace aes::menu {

namespace {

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
        objc_draw(tree_, box_, MAX_DEPTH, saved_rect_.g_x, saved_rect_.g_y, saved_rect_.g_w,
                  saved_rect_.g_h);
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

private:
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
        if (on)
            tree_[obj].ob_state |= bit;
        else
            tree_[obj].ob_state &= uint16_t(~bit);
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

}  // namespace

}  // namespace aes::menu

namespace aes {

bool menu_track(int16_t x, int16_t y) {
    using namespace menu;
    OBJECT* tree = shown();
    if (!tree || screen_locked() || mouse_owned()) return false;
    const int16_t first = title_at(tree, x, y);
    if (first < 0 || (tree[first].ob_state & DISABLED)) return false;

    Tracker tracker(tree);
    tracker.open(first);
    for (;;) {
        gemhost::Event ev;
        if (!next_input(ev, -1) || ev.type == gemhost::EventType::Quit) {
            tracker.close(true);
            return true;
        }
        if (ev.type == gemhost::EventType::Key) continue;
        tracker.move(ev.x, ev.y);
        if (ev.type == gemhost::EventType::Motion || ev.button != 1) continue;
        const bool on_title = title_at(tree, ev.x, ev.y) >= 0;
        if (tracker.item() >= 0) {
            // A press on an item, or the release that ends a drag onto one.
            const int16_t title = tracker.title(), item = tracker.item();
            tracker.close(false);
            send_selected(title, item);
            if (ev.type == gemhost::EventType::Press) wait_buttons_up();
            return true;
        }
        if (ev.type == gemhost::EventType::Press && !on_title) {
            tracker.close(true);
            wait_buttons_up();
            return true;
        }
    }
}

}  // namespace aes
