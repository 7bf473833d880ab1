// Editing an icon's caption in the caption dialog, on a working copy that
// becomes the caption only with OK.
#include <cstring>
#include <new>

#include "editor/edit_follow.h"
#include "editor/edit_table.h"
#include "editor/edit_tools.h"
#include "editor/edit_undo.h"
#include "editor/edit_window.h"
#include "editor/edit_direct_draw.h"
#include "base/gem_handles.h"
#include "base/windows_util.h"
#include "tambex_rsc.h"

namespace {

// The dialog's field keeps pointing here after the dialog: it must outlive it.
char caption_work[EDIT_CAPTION_LEN];

// The highest object index of a tree, from its last-object flag.
int16_t last_object(const OBJECT* tree) {
    int16_t n = 0;
    while (!(tree[n].ob_flags & LASTOB) && n < 255) ++n;
    return n;
}

}  // namespace

void edit_caption_dialog(EDITWIN* ed) {
    OBJECT* caption_tree = nullptr;
    if (!rsrc_gaddr(R_TREE, CAPTION_TREE, &caption_tree) || caption_tree == nullptr) return;
    edit_undo_before(ed);

    std::memset(caption_work, 0, sizeof caption_work);
    std::memcpy(caption_work, ed->caption, strnlen(ed->caption, EDIT_CAPTION_LEN - 1));

    // The caption as the editor shows it: where the dialog grows from.
    const OBJECT& cap = editor_tree[ED_CAPTION];
    const GRECT from{int16_t(cap.ob_x + editor_tree[ED_PANEL].ob_x + editor_tree[ROOT].ob_x),
                     int16_t(cap.ob_y + editor_tree[ED_PANEL].ob_y + editor_tree[ROOT].ob_y), cap.ob_width,
                     cap.ob_height};

    auto* ted = reinterpret_cast<TEDINFO*>(caption_tree[CAP_TEXT].ob_spec);
    ted->te_ptext = caption_work;
    // The AES counts the terminator in te_txtlen: room for all 29 characters.
    ted->te_txtlen = EDIT_CAPTION_LEN;

    GRECT box;
    form_center(caption_tree, &box.g_x, &box.g_y, &box.g_w, &box.g_h);
    form_dial(FMD_START, from.g_x, from.g_y, from.g_w, from.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    form_dial(FMD_GROW, from.g_x, from.g_y, from.g_w, from.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    // Out of memory while the dialog draws or runs, it ends as if cancelled
    // (the caption as it was); the AES gives back its locks and the pointer,
    // the finish below the screen.
    try {
        objc_draw(caption_tree, ROOT, MAX_DEPTH, box.g_x, box.g_y, box.g_w, box.g_h);

        const int16_t last = last_object(caption_tree);
        for (;;) {
            const int16_t r = int16_t(form_do(caption_tree, 0) & 0xFF);
            if (r == CAP_OK) {
                std::memcpy(ed->caption, caption_work, EDIT_CAPTION_LEN);
                ed->caption[EDIT_CAPTION_LEN - 1] = '\0';
                edit_undo_after(ed, "caption");
                edit_retitle(edit_slot_of(ed));
                // The dialog may lie elsewhere on the screen: the editor's caption
                // is shown anew even when no redraw of the dialog's area reaches it.
                post_redraw(ed->handle, edit_object_rect(ED_CAPTION));
                break;
            }
            if (r == CAP_CANCEL || r > last) break;
            caption_tree[r].ob_state &= uint16_t(~SELECTED);
        }
    } catch (const std::bad_alloc&) {
    }

    caption_tree[CAP_OK].ob_state &= uint16_t(~SELECTED);
    caption_tree[CAP_CANCEL].ob_state &= uint16_t(~SELECTED);
    form_dial(FMD_SHRINK, from.g_x, from.g_y, from.g_w, from.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    form_dial(FMD_FINISH, from.g_x, from.g_y, from.g_w, from.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
}
