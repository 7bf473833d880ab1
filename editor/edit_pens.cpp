// Choosing the pen, the right button's pen and the tool: the pen buttons
// show the current one checked, the tool buttons the current one selected.
#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_tools.h"
#include "editor/edit_shapes.h"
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

void edit_choose_pen2(EDITWIN* ed, int16_t pen) {
    ed->pen2 = int16_t(pen & 3);
    edit_mark_pen(ed);
    edit_draw_direct(ed->handle, edit_object_rect(ROOT),
                     [](const GRECT& r) { objc_draw(editor_tree, ED_PEN2, 1, r.g_x, r.g_y, r.g_w, r.g_h); });
}

void edit_choose_tool(EDITWIN* ed, int16_t tool) {
    if (tool < 0 || tool >= TOOL_COUNT) return;
    if (tool != ed->tool) edit_drop_selection_frame(ed);
    edit_show_tool(ed, tool);
}

void edit_show_tool(EDITWIN* ed, int16_t tool) {
    if (tool < 0 || tool >= TOOL_COUNT) return;
    ed->tool = tool;
    edit_mark_pen(ed);
    edit_draw_direct(ed->handle, edit_object_rect(ROOT), [](const GRECT& r) {
        for (int16_t button = TOOL_DRAW_BTN; button <= TOOL_SELECT_BTN; ++button)
            objc_draw(editor_tree, button, 1, r.g_x, r.g_y, r.g_w, r.g_h);
    });
}
