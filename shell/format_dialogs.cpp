// The New and Save-as dialogs: a row of radio buttons, Cancel and OK; New
// also asks how many blank icons of which size.
#include "shell/format_dialogs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "gem/gem.h"
#include "base/gem_handles.h"
#include "base/bitmaps.h"
#include "documents/doc_store.h"
#include "tambex_rsc.h"

namespace {
// Where the objects of one format dialog sit in its tree: its radio buttons
// in the order of the choices they stand for, from choice 1, ended by 0.
struct FormatDialog {
    int16_t tree;
    int16_t radios[8];
    int16_t cancel;
    int16_t ok;
};
constexpr FormatDialog NEW_DIALOG = {
    NEW_TREE, {NEW_DESK32, NEW_DESK48, NEW_ICO32, NEW_ICO48, NEW_ICOBOTH, NEW_EMPTY, NEW_BLANK, 0}, NEW_CANCEL, NEW_OK};
constexpr FormatDialog SAVEAS_DIALOG = {
    SAVEAS_TREE, {SAVEAS_DESKTOP, SAVEAS_ICO, SAVEAS_RCS, 0}, SAVEAS_CANCEL, SAVEAS_OK};
static_assert(NEW_DIALOG.radios[NEW_KIND_BLANK - 1] == NEW_BLANK && NEW_DIALOG.radios[NEW_KIND_EMPTY - 1] == NEW_EMPTY);

// The sizes of blank icons, in the order of their buttons.
constexpr int16_t BLANK_SIZES[][3] = {
    {NEW_SIZE16, 16, 16}, {NEW_SIZE32, 32, 32}, {NEW_SIZE48, 48, 48}, {NEW_SIZE64, 64, 48}};
// The count field's text: two digits and the terminator the AES counts.
char count_text[3] = "8";

bool selected(const OBJECT& o) { return (o.ob_state & SELECTED) != 0; }

// Lets the user click until an exit object without an extended type ends the dialog.
void run_form(OBJECT* tree, int16_t start) {
    for (;;) {
        const int16_t obj = int16_t(form_do(tree, start) & 0x7FFF);
        if ((tree[obj].ob_type >> 8) == 0) return;
    }
}

// The choice the buttons show: the last selected radio button (1 when none is),
// or -1 when the dialog ended with Cancel.
int16_t choice(const OBJECT* tree, const FormatDialog& dlg) {
    int16_t result = 1;
    for (int16_t i = 0; dlg.radios[i] != 0; ++i)
        if (selected(tree[dlg.radios[i]])) result = int16_t(i + 1);
    if (selected(tree[dlg.cancel])) result = -1;
    return result;
}

// Grows the dialog out of the File menu title, runs it and shrinks it back.
// The radio buttons show choice `preset` (1 on), or, for 0, keep their state
// from the last time; the exit buttons never keep theirs.
int16_t run_format_dialog(const FormatDialog& dlg, int16_t preset = 0) {
    OBJECT* tree = nullptr;
    if (rsrc_gaddr(R_TREE, dlg.tree, &tree) == 0 || tree == nullptr) return -1;
    int16_t count = 0;
    while (dlg.radios[count] != 0) ++count;
    if (preset >= 1 && preset <= count)
        for (int16_t i = 0; i < count; ++i) {
            if (i + 1 == preset) tree[dlg.radios[i]].ob_state |= SELECTED;
            else tree[dlg.radios[i]].ob_state &= uint16_t(~SELECTED);
        }
    // The focus starts at the choice, not in a field further down.
    const int16_t start = dlg.radios[choice(tree, dlg) - 1];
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
        run_form(tree, start);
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

int16_t new_dialog(BlankSet* blank) {
    OBJECT* tree = nullptr;
    if (rsrc_gaddr(R_TREE, NEW_TREE, &tree) == 0 || tree == nullptr) return -1;
    auto* ted = reinterpret_cast<TEDINFO*>(tree[NEW_COUNT].ob_spec);
    ted->te_ptext = count_text;
    ted->te_txtlen = int16_t(sizeof count_text);
    const int16_t kind = run_format_dialog(NEW_DIALOG);
    if (kind != NEW_KIND_BLANK || blank == nullptr) return kind;
    // No number, or none, is one icon; more than a collection holds, as many as it holds.
    const int n = std::atoi(count_text);
    blank->count = int16_t(n < 1 ? 1 : n > MAX_DOC_ICONS ? MAX_DOC_ICONS : n);
    // The field shows the count taken, for the next time.
    char text[8];
    std::snprintf(text, sizeof text, "%d", int(blank->count));
    std::memcpy(count_text, text, sizeof count_text - 1);
    count_text[sizeof count_text - 1] = '\0';
    blank->w = BLANK_SIZES[1][1];
    blank->h = BLANK_SIZES[1][2];
    for (const auto& size : BLANK_SIZES)
        if (selected(tree[size[0]])) {
            blank->w = size[1];
            blank->h = size[2];
        }
    return kind;
}

int16_t saveas_dialog(int16_t format) { return run_format_dialog(SAVEAS_DIALOG, format); }
