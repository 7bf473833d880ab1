// Object trees: links between objects, positions, hit testing, and linking
// objects in and out.
#include "gem/aes/objects.h"

#include "gem/aes.h"
#include "gem/records.h"

namespace aes {
namespace {

// Recursion bound of the walks: deeper than any real tree.
constexpr int WALK_DEPTH = 64;

bool inside(const GRECT& r, int16_t x, int16_t y) {
    return x >= r.g_x && x < r.g_x + r.g_w && y >= r.g_y && y < r.g_y + r.g_h;
}

// Deepest, topmost object under (mx, my) in the subtree of obj at parent origin (px, py).
int16_t find_in(const OBJECT* tree, int16_t obj, int depth, int px, int py, int16_t mx, int16_t my, int level) {
    const OBJECT& ob = tree[obj];
    if (ob.ob_flags & HIDETREE) return NIL;
    const int x = px + ob.ob_x, y = py + ob.ob_y;
    if (!inside(GRECT{int16_t(x), int16_t(y), ob.ob_width, ob.ob_height}, mx, my)) return NIL;
    int16_t found = obj;
    if (depth <= 0 || level >= WALK_DEPTH || ob.ob_head < 0) return found;
    // Later siblings lie on top: the last child that holds the point wins.
    int16_t child = ob.ob_head;
    for (int n = 0; child >= 0 && child != obj && n < LINK_LIMIT; ++n) {
        const int16_t hit = find_in(tree, child, depth - 1, x, y, mx, my, level + 1);
        if (hit != NIL) found = hit;
        child = tree[child].ob_next;
    }
    return found;
}

// Removes obj from its parent's child list; false when it has no parent.
bool unlink(OBJECT* tree, int16_t obj, int16_t parent) {
    OBJECT& p = tree[parent];
    if (p.ob_head == obj) {
        if (p.ob_tail == obj) {
            p.ob_head = NIL;
            p.ob_tail = NIL;
        } else {
            p.ob_head = tree[obj].ob_next;
        }
        return true;
    }
    int16_t prev = p.ob_head;
    for (int n = 0; prev >= 0 && tree[prev].ob_next != obj; ++n) {
        if (n >= LINK_LIMIT || prev == parent) return false;
        prev = tree[prev].ob_next;
    }
    if (prev < 0) return false;
    tree[prev].ob_next = tree[obj].ob_next;
    if (p.ob_tail == obj) p.ob_tail = prev;
    return true;
}

}  // namespace

OBSPEC object_spec(const OBJECT* tree, int16_t obj) {
    const OBJECT& ob = tree[obj];
    if ((ob.ob_flags & INDIRECT) && ob.ob_spec != 0) return *reinterpret_cast<const OBSPEC*>(ob.ob_spec);
    return ob.ob_spec;
}

int16_t object_parent(const OBJECT* tree, int16_t obj) {
    if (tree == nullptr || obj <= ROOT) return NIL;
    // The last sibling's ob_next names the parent, whose ob_tail is that sibling.
    int16_t cur = obj;
    for (int n = 0; n < LINK_LIMIT; ++n) {
        const int16_t next = tree[cur].ob_next;
        if (next < 0) return NIL;
        if (tree[next].ob_tail == cur) return next;
        cur = next;
    }
    return NIL;
}

GRECT object_rect(const OBJECT* tree, int16_t obj) {
    int16_t x = 0, y = 0;
    objc_offset(const_cast<OBJECT*>(tree), obj, &x, &y);
    return GRECT{x, y, tree[obj].ob_width, tree[obj].ob_height};
}

}  // namespace aes

int16_t objc_offset(OBJECT* tree, int16_t obj, int16_t* x, int16_t* y) {
    if (tree == nullptr || obj < 0) return 0;
    int sx = 0, sy = 0;
    int16_t cur = obj;
    for (int n = 0; cur != NIL && n < aes::LINK_LIMIT; ++n) {
        sx += tree[cur].ob_x;
        sy += tree[cur].ob_y;
        cur = aes::object_parent(tree, cur);
    }
    if (x) *x = int16_t(sx);
    if (y) *y = int16_t(sy);
    return 1;
}

int16_t objc_find(OBJECT* tree, int16_t start, int16_t depth, int16_t mx, int16_t my) {
    if (tree == nullptr || start < 0) return NIL;
    int16_t px = 0, py = 0;
    const int16_t parent = aes::object_parent(tree, start);
    if (parent != NIL) objc_offset(tree, parent, &px, &py);
    return aes::find_in(tree, start, depth, px, py, mx, my, 0);
}

int16_t objc_add(OBJECT* tree, int16_t parent, int16_t child) {
    if (tree == nullptr || parent < 0 || child <= ROOT || parent == child) return 0;
    OBJECT& p = tree[parent];
    tree[child].ob_next = parent;
    if (p.ob_tail < 0) {
        p.ob_head = child;
    } else {
        tree[p.ob_tail].ob_next = child;
    }
    p.ob_tail = child;
    return 1;
}

int16_t objc_delete(OBJECT* tree, int16_t obj) {
    if (tree == nullptr || obj <= ROOT) return 0;
    const int16_t parent = aes::object_parent(tree, obj);
    if (parent == NIL) return 0;
    return aes::unlink(tree, obj, parent) ? 1 : 0;
}

int16_t objc_order(OBJECT* tree, int16_t obj, int16_t newpos) {
    if (tree == nullptr || obj <= ROOT) return 0;
    const int16_t parent = aes::object_parent(tree, obj);
    if (parent == NIL || !aes::unlink(tree, obj, parent)) return 0;
    OBJECT& p = tree[parent];
    if (newpos < 0 || p.ob_head < 0) {
        objc_add(tree, parent, obj);
        return 1;
    }
    if (newpos == 0) {
        tree[obj].ob_next = p.ob_head;
        p.ob_head = obj;
        return 1;
    }
    // After the newpos-th sibling, or last when there are fewer.
    int16_t prev = p.ob_head;
    for (int16_t i = 1; i < newpos && tree[prev].ob_next != parent; ++i) prev = tree[prev].ob_next;
    tree[obj].ob_next = tree[prev].ob_next;
    tree[prev].ob_next = obj;
    if (p.ob_tail == prev) p.ob_tail = obj;
    return 1;
}
