// Choosing the pen: the pen buttons show the current one checked.
#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_tools.h"
#include "editor/edit_window.h"
#include "base/gem_handles.h"
#include "tambex_rsc.h"

void edit_choose_pen(int16_t object, EDITWIN* ed) {
    if (object < PEN0 || object > PEN3) return;
    ed->pen = int16_t(object - PEN0);
    edit_mark_pen(ed);
    // All four at once: one mark set and one cleared.
    edit_draw_direct(ed->handle, edit_object_rect(ROOT), [](const GRECT& r) {
        for (int16_t button = PEN0; button <= PEN3; ++button)
            objc_draw(editor_tree, button, 1, r.g_x, r.g_y, r.g_w, r.g_h);
    });
}
