// Window messages routed by handle, clicks to the current window, the current window.
#include "shell/routing.h"

#include <algorithm>
#include <array>
#include <new>

#include "documents/doc_store.h"
#include "doc_windows/doc_window.h"
#include "editor/edit_tools.h"
#include "editor/edit_window.h"
#include "gem/gem.h"
#include "shell/event_loop.h"
#include "base/event_outputs.h"
#include "base/gem_handles.h"
#include "base/current_windows.h"
#include "base/windows_util.h"
#include "shell/menu_command.h"
#include "shell/open_request.h"
#include "tambex_rsc.h"

namespace {
struct Route {
    int16_t type;
    WIN_HANDLER doc;
    WIN_HANDLER edit;  // null: editors ignore the message
};
const Route routes[] = {
    {WM_REDRAW, doc_redraw, edit_redraw},
    {WM_TOPPED, doc_topped, edit_topped},
    {WM_CLOSED, doc_closed, edit_closed},
    {WM_FULLED, doc_fulled, edit_fulled},
    {WM_ARROWED, doc_arrowed, edit_arrowed},
    {WM_VSLID, doc_vslid, edit_vslid},
    {WM_HSLID, nullptr, edit_hslid},
    {WM_SIZED, doc_sized, edit_sized},
    {WM_MOVED, doc_moved, edit_moved},
    {WM_NEWTOP, doc_untopped, edit_untopped},
    {WM_UNTOPPED, doc_untopped, edit_untopped},
};

void route_message(const Route& route) {
    // The parameter words stay in the message buffer: the sizing handlers write
    // the rectangle they settled on back into them.
    const void* param = nullptr;
    switch (route.type) {
    case WM_REDRAW:
    case WM_SIZED:
    case WM_MOVED:
    case WM_ARROWED:
    case WM_HSLID:
    case WM_VSLID: param = &msg_buf[4]; break;
    default: break;
    }
    if (route.type == WM_REDRAW) graf_mouse(M_OFF, nullptr);
    route_window(msg_buf[3], param, route.doc, route.edit);
    if (route.type == WM_REDRAW) graf_mouse(M_ON, nullptr);
}

// The click test includes the right and bottom edge and compares unsigned words.
bool in_work_area(const GRECT& w) {
    const uint16_t mx = uint16_t(mouse_x), my = uint16_t(mouse_y);
    return mx >= uint16_t(w.g_x) && mx <= uint16_t(w.g_x + w.g_w) && my >= uint16_t(w.g_y) &&
           my <= uint16_t(w.g_y + w.g_h);
}
}  // namespace

int16_t handle_message() {
    int16_t result = 0;
    const int16_t type = msg_buf[0];
    if (type == MN_SELECTED) {
        result = menu_command(msg_buf[3], msg_buf[4]);
    } else if (type == AP_TERM) {
        // The host window's close button: File > Quit.
        result = menu_command(T_FILE, QUIT);
    } else if (type == OPEN_REQUEST) {
        open_requested();
    } else {
        for (const Route& route : routes)
            if (route.type == type) route_message(route);
    }
    return result;
}

void route_window(int16_t handle, const void* param, WIN_HANDLER doc_handler, WIN_HANDLER edit_handler) {
    for (int16_t d = 0; d < MAX_DOCS; ++d) {
        if (doc_win[d].handle == handle) {
            if (doc_handler != nullptr) doc_handler(d, param);
            return;
        }
    }
    for (int16_t e = 0; e < MAX_EDITS; ++e) {
        if (edit_win[e].handle == handle) {
            if (edit_handler != nullptr) edit_handler(e, param);
            return;
        }
    }
}

namespace {
// Messages put aside while the waiting redraws are handled: held in place
// (there are at most as many as the redraws looked at), and handed back in
// their order, with the loop's own message, however the handling ends.
class SetAside {
public:
    static constexpr int MOST = 256;
    SetAside() { std::copy(msg_buf, msg_buf + 8, current_.begin()); }
    ~SetAside() {
        for (int i = 0; i < count_; ++i) appl_write(ap_id, 16, held_[size_t(i)].data());
        std::copy(current_.begin(), current_.end(), msg_buf);
    }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;
    void keep(const int16_t* msg) { std::copy(msg, msg + 8, held_[size_t(count_++)].begin()); }

private:
    std::array<int16_t, 8> current_;
    std::array<std::array<int16_t, 8>, MOST> held_;
    int count_ = 0;
};
}  // namespace

void handle_waiting_redraws() {
    SetAside others;
    // Bounded, so that a handler that asked for yet another redraw cannot keep the command here.
    for (int n = 0; n < SetAside::MOST; ++n) {
        int16_t none = 0;
        const int16_t which = evnt_multi(MU_MESAG | MU_TIMER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg_buf, 0, 0,
                                         &none, &none, &none, &none, &none, &none);
        if (!(which & MU_MESAG)) break;
        if (msg_buf[0] == WM_REDRAW) {
            for (const Route& route : routes)
                if (route.type == WM_REDRAW) route_message(route);
        } else {
            others.keep(msg_buf);
        }
    }
}

int16_t handle_button() {
    // The right button alone is the editor's second pen and nothing else's.
    const bool left = (mouse_button & 1) != 0;
    if (cur_doc >= 0) {
        if (!left) return 0;
        const DOCWIN& d = doc_win[cur_doc];
        if (d.handle >= 0 && in_work_area(d.work)) doc_click(cur_doc);
        return 0;
    }
    if (cur_edit >= 0) {
        // A stroke goes on wherever the pointer goes while the button stays
        // down, over the window's frame or beside the window as well.
        const EDITWIN& e = edit_win[cur_edit];
        if (e.handle >= 0 && (in_work_area(e.work) || edit_dragging(&e))) edit_click(cur_edit);
    }
    return 0;
}
