// The about dialog, grown out of the Desk menu title.
#include "shell/about_box.h"

#include "gem/gem.h"
#include "base/gem_handles.h"
#include "base/bitmaps.h"
#include "tambex_rsc.h"

// Centres the dialog, runs it until a plain exit object is chosen, and gives the screen back;
// without the tree it returns before anything is reserved or drawn.
void about_box() {
    GRECT title;
    obj_rect(menu_tree, T_DESK, &title);
    OBJECT* tree = nullptr;
    if (rsrc_gaddr(R_TREE, ABOUT_TREE, &tree) == 0 || tree == nullptr) return;
    GRECT box;
    form_center(tree, &box.g_x, &box.g_y, &box.g_w, &box.g_h);

    form_dial(FMD_START, title.g_x, title.g_y, title.g_w, title.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    form_dial(FMD_GROW, title.g_x, title.g_y, title.g_w, title.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    objc_draw(tree, ROOT, MAX_DEPTH, box.g_x, box.g_y, box.g_w, box.g_h);
    // Exit objects with an extended type keep the dialog open.
    for (;;) {
        // The AES sets the top bit of the result for a double click, so it is masked off before
        // indexing.
        const int16_t obj = int16_t(form_do(tree, 0) & 0x7FFF);
        // The high byte is the extended type: 0x011A gives 1 and loops, 0x001A gives 0 and ends.
        if ((tree[obj].ob_type >> 8) == 0) break;
    }
    form_dial(FMD_SHRINK, title.g_x, title.g_y, title.g_w, title.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    // Has the AES send redraws for the area the box covered.
    form_dial(FMD_FINISH, title.g_x, title.g_y, title.g_w, title.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    // The tree stays in memory, so a selection left here would show at the next opening.
    tree[1].ob_state &= uint16_t(~SELECTED);
}
