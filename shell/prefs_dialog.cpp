// The preferences dialog: a sample box for each display setting, whose
// extended type says which picker it opens and which setting that changes.
#include "shell/prefs_dialog.h"

#include "dialogs/pickers.h"
#include "documents/doc_store.h"
#include "editor/edit_window.h"
#include "base/bitmaps.h"
#include "shell/config.h"
#include "base/display_settings.h"
#include "base/gem_handles.h"
#include "base/resource_strings.h"
#include "base/windows_util.h"
#include "tambex_rsc.h"

namespace {

// Extended types: the ranges open the colour or the pattern picker; the
// first few of each range name the setting the choice goes to.
constexpr int16_t EXT_EDIT_COLOUR = 0x10;  // to 0x13: edit_colour[e - 0x10]
constexpr int16_t EXT_WINDOW_COLOUR = 0x20;
constexpr int16_t EXT_COLOUR_LAST = 0x2E;
constexpr int16_t EXT_EDIT_SHADE = 0x30;  // to 0x33: edit_shade[e - 0x30]
constexpr int16_t EXT_WINDOW_SHADE = 0x40;
constexpr int16_t EXT_PATTERN_LAST = 0x4E;
constexpr int16_t EDIT_SETTINGS = 4;

constexpr int16_t COLOUR_SAMPLES[EDIT_SETTINGS] = {EC0, EC1, EC2, EC3};
constexpr int16_t SHADE_SAMPLES[EDIT_SETTINGS] = {ES0, ES1, ES2, ES3};
// The highest object the dialog writes into.
constexpr int16_t LAST_SAMPLE = ES3;

int16_t extended_type(const OBJECT& o) { return int16_t(o.ob_type >> 8); }

// A sample's box colour word: frame, text colour and writing mode as the
// resource has them, fill pattern and colour from the setting.
void set_look(OBJECT& o, int16_t colour, int16_t shade) {
    o.ob_spec = (o.ob_spec & ~OBSPEC(0x7F)) | OBSPEC((shade & 7) << 4) | OBSPEC(colour & 15);
}

// A resource whose tree 1 ends before the samples is left alone.
bool holds_samples(const OBJECT* tree) {
    for (int16_t i = 0; i < LAST_SAMPLE; ++i)
        if (tree[i].ob_flags & LASTOB) return false;
    return true;
}

// form_do answers a touch-exit sample on the press; a picker opened while the
// button is still down would take that same press as its choice.
void wait_for_release() {
    int16_t mx = 0, my = 0, buttons = 0, kstate = 0, d = 0;
    graf_mkstate(&mx, &my, &buttons, &kstate);
    if ((buttons & 1) == 0) return;
    evnt_multi(MU_BUTTON, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, &mx, &my, &buttons, &kstate, &d, &d);
}

// Where a picker of the given width opens: right-aligned under the object.
void place_under(OBJECT* tree, int16_t obj, int16_t width, int16_t* x, int16_t* y) {
    GRECT r;
    obj_rect(tree, obj, &r);
    *x = int16_t(r.g_x + r.g_w - width);
    *y = int16_t(r.g_y + r.g_h);
}

// The setting a sample's extended type names: an editor setting, the window's,
// or none for the rest of the range.
int16_t* setting(int16_t e, int16_t edit_first, int16_t window_first, int16_t* edit, int16_t* window) {
    if (e < edit_first + EDIT_SETTINGS) return &edit[e - edit_first];
    return e >= window_first ? window : nullptr;
}

// Opens a picker under the sample with the setting's value framed, and sets it
// to the choice.
void pick(OBJECT* tree, int16_t obj, int16_t width, int16_t* value,
          int16_t (*popup)(int16_t, int16_t, int16_t, int16_t)) {
    int16_t x = 0, y = 0;
    place_under(tree, obj, width, &x, &y);
    wait_for_release();
    const int16_t r = popup(vdi_handle, x, y, value != nullptr ? *value : int16_t(-1));
    if (r > 0 && value != nullptr) *value = int16_t(r - 1);
}

void pick_colour(OBJECT* tree, int16_t obj, int16_t e) {
    pick(tree, obj, colour_popup_width(), setting(e, EXT_EDIT_COLOUR, EXT_WINDOW_COLOUR, edit_colour, &window_colour),
         colour_popup);
}

void pick_pattern(OBJECT* tree, int16_t obj, int16_t e) {
    pick(tree, obj, pattern_popup_width(), setting(e, EXT_EDIT_SHADE, EXT_WINDOW_SHADE, edit_shade, &window_shade),
         pattern_popup);
}

// Runs the dialog until an object without an extended type ends it; returns that object.
int16_t run_dialog(OBJECT* tree, const GRECT& box) {
    for (;;) {
        const int16_t i = int16_t(form_do(tree, 0) & 0x7FFF);
        const int16_t e = extended_type(tree[i]);
        if (e == 0) return i;
        const bool colour = e >= EXT_EDIT_COLOUR && e <= EXT_COLOUR_LAST;
        const bool pattern = e >= EXT_EDIT_SHADE && e <= EXT_PATTERN_LAST;
        if (!colour && !pattern) continue;  // any other extended type: the dialog goes on
        if (colour) pick_colour(tree, i, e);
        else pick_pattern(tree, i, e);
        // Whatever the picker answered, it leaves a hole in the dialog.
        show_samples(tree);
        objc_draw(tree, ROOT, MAX_DEPTH, box.g_x, box.g_y, box.g_w, box.g_h);
    }
}

void post_work_redraw(int16_t handle) {
    GRECT work;
    wind_get(handle, WF_WORKXYWH, &work.g_x, &work.g_y, &work.g_w, &work.g_h);
    post_redraw(handle, work);
}

// Every document and editor window draws itself again, in the new settings.
void redraw_all_windows() {
    for (const DOCWIN& d : doc_win)
        if (d.in_use && d.handle > 0) post_work_redraw(d.handle);
    for (const EDITWIN& ed : edit_win)
        if (ed.in_use && ed.handle > 0) post_work_redraw(ed.handle);
}

}  // namespace

void show_samples(OBJECT* tree) {
    for (int16_t k = 0; k < EDIT_SETTINGS; ++k) {
        set_look(tree[COLOUR_SAMPLES[k]], edit_colour[k], edit_shade[k]);
        set_look(tree[SHADE_SAMPLES[k]], edit_colour[k], edit_shade[k]);
    }
    set_look(tree[WC], window_colour, window_shade);
    set_look(tree[WS], window_colour, window_shade);
}

void prefs_dialog() {
    OBJECT* tree = nullptr;
    if (rsrc_gaddr(R_TREE, PREFS_TREE, &tree) == 0 || tree == nullptr || !holds_samples(tree)) return;
    // Everything the dialog may change, to put back on Cancel.
    const DisplaySettings before = display_settings_now();

    GRECT title;
    obj_rect(menu_tree, T_EDIT, &title);
    show_samples(tree);
    GRECT box;
    form_center(tree, &box.g_x, &box.g_y, &box.g_w, &box.g_h);
    form_dial(FMD_START, title.g_x, title.g_y, title.g_w, title.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    form_dial(FMD_GROW, title.g_x, title.g_y, title.g_w, title.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    objc_draw(tree, ROOT, MAX_DEPTH, box.g_x, box.g_y, box.g_w, box.g_h);

    const int16_t i = run_dialog(tree, box);

    form_dial(FMD_SHRINK, title.g_x, title.g_y, title.g_w, title.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
    tree[i].ob_state &= uint16_t(~SELECTED);
    if (i == PREFS_OK) {
        // A file that cannot be written leaves the settings in effect for this run.
        if (config_write() != 0) alert_rsrc(AL_SETTINGS_NOT_SAVED, 1);
        form_dial(FMD_FINISH, title.g_x, title.g_y, title.g_w, title.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
        redraw_all_windows();
    } else {
        form_dial(FMD_FINISH, title.g_x, title.g_y, title.g_w, title.g_h, box.g_x, box.g_y, box.g_w, box.g_h);
        display_settings_set(before);
        show_samples(tree);
    }
}
