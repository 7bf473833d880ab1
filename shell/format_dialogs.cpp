// The New and Save-as dialogs: a row of radio buttons, Cancel and OK.
#include "shell/format_dialogs.h"

#include <new>

#include "gem/gem.h"
#include "base/gem_handles.h"
#include "base/bitmaps.h"
#include "tambex_rsc.h"

namespace {
// Where the objects of one format dialog sit in its tree. The radio buttons
// are consecutive; the first stands for choice 1.
struct FormatDialog {
    int16_t tree;
    int16_t first_radio;
    int16_t last_radio;
    int16_t cancel;
    int16_t ok;
};
constexpr FormatDialog NEW_DIALOG = {NEW_TREE, NEW_DESK32, NEW_ICOBOTH, NEW_CANCEL, NEW_OK};
constexpr FormatDialog SAVEAS_DIALOG = {SAVEAS_TREE, SAVEAS_DESKTOP, SAVEAS_RCS, SAVEAS_CANCEL, SAVEAS_OK};

bool selected(const OBJECT& o) { return (o.ob_state & SELECTED) != 0; }

// Lets the user click until an exit object without an extended type ends the dialog.
void run_form(OBJECT* tree) {
    for (;;) {
        const int16_t obj = int16_t(form_do(tree, 0) & 0x7FFF);
        if ((tree[obj].ob_type >> 8) == 0) return;
    }
}

// The choice the buttons show: the last selected radio button (1 when none is),
// or -1 when the dialog ended with Cancel.
int16_t choice(const OBJECT* tree, const FormatDialog& dlg) {
    int16_t result = 1;
    for (int16_t obj = dlg.first_radio; obj <= dlg.last_radio; ++obj)
        if (selected(tree[obj])) result = int16_t(obj - dlg.first_radio + 1);
    if (selected(tree[dlg.cancel])) result = -1;
    return result;
}

// Grows the dialog out of the File menu title, runs it and shrinks it back.
// The radio buttons show choice `preset` (1 on), or, for 0, keep their state
// from the last time; the exit buttons never keep theirs.
int16_t run_format_dialog(const FormatDialog& dlg, int16_t preset = 0) {
    OBJECT* tree = nullptr;
    if (rsrc_gaddr(R_TREE, dlg.tree, &tree) == 0 || tree == nullptr) return -1;
    if (preset >= 1 && preset <= dlg.last_radio - dlg.first_radio + 1)
        for (int16_t obj = dlg.first_radio; obj <= dlg.last_radio; ++obj) {
            if (obj - dlg.first_radio + 1 == preset) tree[obj].ob_state |= SELECTED;
            else tree[obj].ob_state &= uint16_t(~SELECTED);
        }
    GRECT title;
    obj_rect(menu_tree, T_FILE, &title);
    GRECT box;
    form_center(tree, &box.g_x, &box.g_y, &box.g_w, &box.g_h);

    form_dial(FMD_START, title.g_x, title.g_y, title.g_w, title.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    // Out of memory while the dialog draws or runs, it ends as if cancelled;
    // the AES gives back its locks and the pointer, the finish the screen.
    bool cancelled = false;
    try {
        form_dial(FMD_GROW, title.g_x, title.g_y, title.g_w, title.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
        objc_draw(tree, ROOT, MAX_DEPTH, box.g_x, box.g_y, box.g_w, box.g_h);
        run_form(tree);
    } catch (const std::bad_alloc&) {
        cancelled = true;
    }
    form_dial(FMD_SHRINK, title.g_x, title.g_y, title.g_w, title.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    form_dial(FMD_FINISH, title.g_x, title.g_y, title.g_w, title.g_h, box.g_x, box.g_y, box.g_w, box.g_h);

    const int16_t result = cancelled ? int16_t(-1) : choice(tree, dlg);
    tree[dlg.ok].ob_state &= uint16_t(~SELECTED);
    tree[dlg.cancel].ob_state &= uint16_t(~SELECTED);
    return result;
}
}  // namespace

int16_t new_dialog() { return run_format_dialog(NEW_DIALOG); }

int16_t saveas_dialog(int16_t format) { return run_format_dialog(SAVEAS_DIALOG, format); }
