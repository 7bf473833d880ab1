// AES calls. Output words come back through pointers, as in the C bindings.
#pragma once
#include <cstdint>

struct OBJECT;
struct MFORM;

// Application (appl_*): appl_init takes an optional registration block.
int16_t appl_init(void* xbuf = nullptr);
int16_t appl_exit();
int16_t appl_write(int16_t ap_id, int16_t length, const void* buffer);

// Events (evnt_*).
int16_t evnt_multi(int16_t flags, int16_t bclicks, int16_t bmask, int16_t bstate, int16_t m1flag, int16_t m1x,
                   int16_t m1y, int16_t m1w, int16_t m1h, int16_t m2flag, int16_t m2x, int16_t m2y, int16_t m2w,
                   int16_t m2h, int16_t* msgbuf, uint16_t tlow, uint16_t thigh, int16_t* mx, int16_t* my,
                   int16_t* mbutton, int16_t* kstate, int16_t* kreturn, int16_t* bclicks_out);
int16_t evnt_dclick(int16_t rate, int16_t setit);

// Menus (menu_*).
int16_t menu_bar(OBJECT* tree, int16_t show);
int16_t menu_icheck(OBJECT* tree, int16_t item, int16_t check);
int16_t menu_ienable(OBJECT* tree, int16_t item, int16_t enable);
int16_t menu_tnormal(OBJECT* tree, int16_t title, int16_t normal);
int16_t menu_text(OBJECT* tree, int16_t item, const char* text);

// Objects (objc_*).
int16_t objc_add(OBJECT* tree, int16_t parent, int16_t child);
int16_t objc_delete(OBJECT* tree, int16_t obj);
int16_t objc_draw(OBJECT* tree, int16_t start, int16_t depth, int16_t xc, int16_t yc, int16_t wc, int16_t hc);
int16_t objc_find(OBJECT* tree, int16_t start, int16_t depth, int16_t mx, int16_t my);
int16_t objc_offset(OBJECT* tree, int16_t obj, int16_t* x, int16_t* y);
int16_t objc_order(OBJECT* tree, int16_t obj, int16_t newpos);
int16_t objc_edit(OBJECT* tree, int16_t obj, int16_t ch, int16_t* idx, int16_t kind);
int16_t objc_change(OBJECT* tree, int16_t obj, int16_t resvd, int16_t xc, int16_t yc, int16_t wc, int16_t hc,
                    int16_t newstate, int16_t redraw);

// Forms (form_*).
int16_t form_do(OBJECT* tree, int16_t start);
int16_t form_dial(int16_t flag, int16_t xl, int16_t yl, int16_t wl, int16_t hl, int16_t xb, int16_t yb, int16_t wb,
                  int16_t hb);
int16_t form_alert(int16_t defbutton, const char* alert);
int16_t form_center(OBJECT* tree, int16_t* x, int16_t* y, int16_t* w, int16_t* h);

// Graphics (graf_*).
int16_t graf_handle(int16_t* wchar, int16_t* hchar, int16_t* wbox, int16_t* hbox);
int16_t graf_mouse(int16_t shape, const MFORM* form);
int16_t graf_mkstate(int16_t* mx, int16_t* my, int16_t* mbutton, int16_t* kstate);
int16_t graf_growbox(int16_t x, int16_t y, int16_t w, int16_t h, int16_t fx, int16_t fy, int16_t fw, int16_t fh);
int16_t graf_shrinkbox(int16_t fx, int16_t fy, int16_t fw, int16_t fh, int16_t x, int16_t y, int16_t w, int16_t h);
int16_t graf_movebox(int16_t w, int16_t h, int16_t x, int16_t y, int16_t dx, int16_t dy);
int16_t graf_dragbox(int16_t w, int16_t h, int16_t x, int16_t y, int16_t bx, int16_t by, int16_t bw, int16_t bh,
                     int16_t* endx, int16_t* endy);
int16_t graf_rubberbox(int16_t x, int16_t y, int16_t minw, int16_t minh, int16_t* endw, int16_t* endh);
int16_t graf_watchbox(OBJECT* tree, int16_t obj, int16_t instate, int16_t outstate);
int16_t graf_slidebox(OBJECT* tree, int16_t parent, int16_t obj, int16_t vertical);

// File selector: path holds a directory with a pattern ("C:\ICONS\*.IC?"),
// sel the file name; both are updated in place (capacities GEM_PATH_MAX, GEM_NAME_MAX).
int16_t fsel_input(char* path, char* sel, int16_t* button);
// True when the name typed into the last fsel_input did not fit sel: sel
// was then left empty rather than handed out cut.
bool fsel_name_too_long();
// fsel_input with a title line saying what the file is chosen for (null: the usual title).
int16_t fsel_exinput(char* path, char* sel, int16_t* button, const char* label);
// fsel_exinput whose list also takes several files: Shift-click picks a
// range, Ctrl-click adds or drops one. sel receives the first file picked,
// in list order; the others follow through fsel_extra_name.
int16_t fsel_multi(char* path, char* sel, int16_t* button, const char* label);
// The files the last fsel_multi left with OK picked besides sel, in list
// order (names in the folder of path); none after any other selector call.
int16_t fsel_extra_count();
const char* fsel_extra_name(int16_t i);  // null out of range

// Windows (wind_*).
int16_t wind_create(int16_t kind, int16_t x, int16_t y, int16_t w, int16_t h);
int16_t wind_open(int16_t handle, int16_t x, int16_t y, int16_t w, int16_t h);
int16_t wind_close(int16_t handle);
int16_t wind_delete(int16_t handle);
int16_t wind_get(int16_t handle, int16_t field, int16_t* w1, int16_t* w2, int16_t* w3, int16_t* w4);
int16_t wind_set(int16_t handle, int16_t field, int16_t w1, int16_t w2, int16_t w3, int16_t w4);
// WF_NAME / WF_INFO take a string (kept by address, not copied); WF_TOP takes nullptr.
int16_t wind_set(int16_t handle, int16_t field, const char* ptr);
int16_t wind_find(int16_t mx, int16_t my);
int16_t wind_update(int16_t mode);
int16_t wind_calc(int16_t type, int16_t kind, int16_t x, int16_t y, int16_t w, int16_t h, int16_t* ox, int16_t* oy,
                  int16_t* ow, int16_t* oh);

// Resources (rsrc_*): paddr points at a pointer variable of the fitting type.
int16_t rsrc_load(const char* name);
int16_t rsrc_free();
int16_t rsrc_gaddr(int16_t type, int16_t index, void* paddr);
int16_t rsrc_saddr(int16_t type, int16_t index, void* addr);
int16_t rsrc_obfix(OBJECT* tree, int16_t obj);

// Shell: buf (capacity GEM_PATH_MAX) holds a name and receives the full name found.
int16_t shel_find(char* buf);

// Whether our GEM can run here: the host's screen opens (PC GEM's "resident").
// Safe to call before appl_init; it makes no other GEM call.
bool gem_resident();
