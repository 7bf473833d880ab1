// Window helpers shared by document and editor windows.
#include "base/windows_util.h"

#include <new>
#include <string>
#include <utility>

#include "gem/dos/dos.h"
#include "base/gem_handles.h"
#include "base/rects.h"

namespace {
// Window names that hold file names are shown in the font's own characters
// (host names are UTF-8, the font Latin-1). The AES keeps the address of a
// name, so each shown form stays here, one for each named window, until its
// window has gone. Sixteen: eight documents and eight editors.
struct ShownName {
    int16_t handle = 0;
    std::string text;
};
ShownName shown_names[16];

void (*waiting_redraws_drawer)() = nullptr;

bool window_gone(int16_t handle) {
    int16_t kind = 0;
    return handle <= 0 || wind_get(handle, WF_KIND, &kind, nullptr, nullptr, nullptr) == 0;
}

ShownName* shown_name_for(int16_t handle) {
    for (ShownName& n : shown_names)
        if (n.handle == handle) return &n;
    for (ShownName& n : shown_names)
        if (window_gone(n.handle)) return &n;
    return nullptr;
}
}  // namespace

void post_redraw(int16_t handle, const GRECT& r) {
    const int16_t msg[8] = {WM_REDRAW, ap_id, 0, handle, r.g_x, r.g_y, r.g_w, r.g_h};
    appl_write(ap_id, 16, msg);
}

void draw_waiting_redraws() {
    if (waiting_redraws_drawer != nullptr) waiting_redraws_drawer();
}

void set_waiting_redraws_drawer(void (*drawer)()) { waiting_redraws_drawer = drawer; }

void wind_set_str(int16_t handle, int16_t field, const char* str) {
    if (field == WF_NAME && str != nullptr) {
        // The file itself keeps its true name in the document; only the title bar changes.
        std::string shown = dos_shown_name(str);
        ShownName* kept = shown != str ? shown_name_for(handle) : nullptr;
        if (kept != nullptr) {
            // Taken over, not copied: past the shown form itself nothing needs memory.
            kept->text = std::move(shown);
            kept->handle = handle;
            wind_set(handle, field, kept->text.c_str());
            return;
        }
    }
    wind_set(handle, field, str);
}

bool wind_set_name(int16_t handle, const char* title) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            wind_set_str(handle, WF_NAME, title);
            return true;
        } catch (const std::bad_alloc&) {}
    }
    return false;
}

void toggle_full(int16_t handle) {
    GRECT cur, prev, full;
    wind_get(handle, WF_CURRXYWH, &cur.g_x, &cur.g_y, &cur.g_w, &cur.g_h);
    wind_get(handle, WF_PREVXYWH, &prev.g_x, &prev.g_y, &prev.g_w, &prev.g_h);
    wind_get(handle, WF_FULLXYWH, &full.g_x, &full.g_y, &full.g_w, &full.g_h);
    if (rect_equal(cur, full)) {
        graf_shrinkbox(prev.g_x, prev.g_y, prev.g_w, prev.g_h, full.g_x, full.g_y, full.g_w, full.g_h);
        wind_set(handle, WF_CURRXYWH, prev.g_x, prev.g_y, prev.g_w, prev.g_h);
    } else {
        graf_growbox(cur.g_x, cur.g_y, cur.g_w, cur.g_h, full.g_x, full.g_y, full.g_w, full.g_h);
        wind_set(handle, WF_CURRXYWH, full.g_x, full.g_y, full.g_w, full.g_h);
    }
}

// Rounds to a 16-pixel boundary: x mod 16 of 0-3 goes down, 4-15 up.
int16_t word_align_x(int16_t x) {
    const uint16_t ux = uint16_t(x);
    uint16_t r = uint16_t(ux & 0xFFF0u);
    if (ux & 0x000Cu) r = uint16_t(r + 16u);
    return int16_t(r);
}
