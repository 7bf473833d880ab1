// The icon's two texts edited in one small dialog: the caption, and the
// drive letter the desktop draws over the picture. Each works on a copy
// that takes effect only with OK, as one step of the editor's history.
#include <cstring>
#include <new>

#include "editor/edit_draw.h"
#include "editor/edit_letter.h"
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
char text_work[EDIT_CAPTION_LEN];

// The highest object index of a tree, from its last-object flag.
int16_t last_object(const OBJECT* tree) {
    int16_t n = 0;
    while (!(tree[n].ob_flags & LASTOB) && n < 255) ++n;
    return n;
}

// What one use of the dialog asks: its title, the field's template and
// characters, and room for len - 1 of them.
struct Ask {
    const char* title;
    const char* tmplt;
    const char* valid;
    int16_t len;
};

// Runs the dialog, grown from the editor's caption, on `text` (len bytes):
// true when OK ended it, `text` then holding what was typed.
bool text_dialog(const Ask& ask, char* text) {
    OBJECT* tree = nullptr;
    if (!rsrc_gaddr(R_TREE, CAPTION_TREE, &tree) || tree == nullptr) return false;
    std::memset(text_work, 0, sizeof text_work);
    std::memcpy(text_work, text, strnlen(text, size_t(ask.len - 1)));

    // The caption as the editor shows it: where the dialog grows from.
    const OBJECT& cap = editor_tree[ED_CAPTION];
    const GRECT from{int16_t(cap.ob_x + editor_tree[ED_PANEL].ob_x + editor_tree[ROOT].ob_x),
                     int16_t(cap.ob_y + editor_tree[ED_PANEL].ob_y + editor_tree[ROOT].ob_y), cap.ob_width,
                     cap.ob_height};

    // The shared tree is set for this use and given back as it was.
    auto* ted = reinterpret_cast<TEDINFO*>(tree[CAP_TEXT].ob_spec);
    const TEDINFO kept = *ted;
    const OBSPEC kept_title = tree[CAP_TITLE].ob_spec;
    ted->te_ptext = text_work;
    // The AES counts the terminator in te_txtlen.
    ted->te_txtlen = ask.len;
    if (ask.tmplt != nullptr) {
        ted->te_ptmplt = const_cast<char*>(ask.tmplt);
        ted->te_tmplen = int16_t(std::strlen(ask.tmplt) + 1);
        ted->te_pvalid = const_cast<char*>(ask.valid);
        tree[CAP_TITLE].ob_spec = reinterpret_cast<OBSPEC>(ask.title);
    }

    GRECT box;
    form_center(tree, &box.g_x, &box.g_y, &box.g_w, &box.g_h);
    form_dial(FMD_START, from.g_x, from.g_y, from.g_w, from.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    form_dial(FMD_GROW, from.g_x, from.g_y, from.g_w, from.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    bool ok = false;
    // Out of memory while the dialog draws or runs, it ends as if cancelled
    // (the text as it was); the AES gives back its locks and the pointer,
    // the finish below the screen.
    try {
        objc_draw(tree, ROOT, MAX_DEPTH, box.g_x, box.g_y, box.g_w, box.g_h);
        const int16_t last = last_object(tree);
        for (;;) {
            const int16_t r = int16_t(form_do(tree, 0) & 0xFF);
            if (r == CAP_OK) {
                std::memcpy(text, text_work, size_t(ask.len));
                text[ask.len - 1] = '\0';
                ok = true;
                break;
            }
            if (r == CAP_CANCEL || r > last) break;
            tree[r].ob_state &= uint16_t(~SELECTED);
        }
    } catch (const std::bad_alloc&) {}

    *ted = kept;
    tree[CAP_TITLE].ob_spec = kept_title;
    tree[CAP_OK].ob_state &= uint16_t(~SELECTED);
    tree[CAP_CANCEL].ob_state &= uint16_t(~SELECTED);
    form_dial(FMD_SHRINK, from.g_x, from.g_y, from.g_w, from.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    form_dial(FMD_FINISH, from.g_x, from.g_y, from.g_w, from.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    return ok;
}

}  // namespace

void edit_caption_dialog(EDITWIN* ed) {
    edit_undo_before(ed);
    if (!text_dialog(Ask{nullptr, nullptr, nullptr, EDIT_CAPTION_LEN}, ed->caption)) return;
    edit_undo_after(ed, "caption");
    edit_retitle(edit_slot_of(ed));
    // The dialog may lie elsewhere on the screen: the editor's caption, and
    // the preview that writes it under the picture, are shown anew even when
    // no redraw of the dialog's area reaches them.
    post_redraw(ed->handle, edit_object_rect(ED_CAPTION));
    edit_refresh_preview(ed);
}

void edit_letter_dialog(EDITWIN* ed) {
    static char title[] = "Icon letter";
    static const char tmplt[] = "Letter: _";
    static const char valid[] = "X";
    const uint16_t c = uint16_t(ed->icon_blk.ib_char);
    // An icon without a letter has none to change: the menu offers none.
    if ((c & 0xFF) == 0) return;
    char letter[2] = {char(c & 0xFF), '\0'};
    edit_undo_before(ed);
    if (!text_dialog(Ask{title, tmplt, valid, 2}, letter)) return;
    // An emptied field keeps the letter: the icon keeps one, as the menu expects.
    if (letter[0] != '\0') ed->icon_blk.ib_char = int16_t((c & 0xFF00u) | uint8_t(letter[0]));
    // Unchanged, the step records nothing.
    edit_undo_after(ed, "letter");
    edit_letter_changed(ed);
}
