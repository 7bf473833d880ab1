// Application calls and the application's message pipe.
#include <algorithm>
#include <array>
#include <cstring>

#include "gem/aes/aes_internal.h"
#include "gem/aes/wm_core.h"
#include "gem/host/host.h"
#include "gem/records.h"
#include "gem/vdi.h"

namespace aes {
namespace {

using Message = std::array<int16_t, 8>;

// Bounds the pipe against a runaway sender; redraws are not refused, they merge.
constexpr size_t QUEUE_LIMIT = 4096;
// The pipe is a ring of fixed size, so that sending never needs memory: a
// redraw asked for while memory runs out still arrives. Past the limit there
// is room for one redraw of every window.
constexpr size_t RING_SIZE = QUEUE_LIMIT + MAX_WINDOWS;

std::array<Message, RING_SIZE> g_ring;
size_t g_first = 0;  // the oldest message
size_t g_count = 0;
int16_t g_vdi = 0;
bool g_display_open = false;

// The ith message waiting, oldest first.
Message& waiting(size_t i) { return g_ring[(g_first + i) % RING_SIZE]; }

bool merge_redraw(const int16_t msg[8]) {
    for (size_t i = 0; i < g_count; ++i) {
        Message& m = waiting(i);
        if (m[0] == WM_REDRAW && m[3] == msg[3]) {
            const GRECT u = rect_union({m[4], m[5], m[6], m[7]}, {msg[4], msg[5], msg[6], msg[7]});
            m[4] = u.g_x;
            m[5] = u.g_y;
            m[6] = u.g_w;
            m[7] = u.g_h;
            return true;
        }
    }
    return false;
}

// A slider position is absolute: a newer one makes a waiting one obsolete.
bool replace_slider(const int16_t msg[8]) {
    for (size_t i = 0; i < g_count; ++i) {
        Message& m = waiting(i);
        if (m[0] == msg[0] && m[3] == msg[3]) {
            std::copy(msg, msg + 8, m.begin());
            return true;
        }
    }
    return false;
}

bool open_display() {
    if (!gemhost::installed()) return false;
    if (!g_display_open) g_display_open = gemhost::current().open_display();
    return g_display_open;
}

}  // namespace

void post_message(const int16_t msg[8]) {
    if (msg[0] == WM_REDRAW && merge_redraw(msg)) return;
    if ((msg[0] == WM_VSLID || msg[0] == WM_HSLID) && replace_slider(msg)) return;
    if (g_count >= QUEUE_LIMIT && msg[0] != WM_REDRAW) return;
    // Only redraws of handles that are no window can find the ring full.
    if (g_count == RING_SIZE) return;
    std::copy(msg, msg + 8, waiting(g_count).begin());
    ++g_count;
}

bool take_message(int16_t out[8]) {
    if (g_count == 0) return false;
    std::copy(waiting(0).begin(), waiting(0).end(), out);
    g_first = (g_first + 1) % RING_SIZE;
    --g_count;
    return true;
}

bool messages_waiting() { return g_count > 0; }
void messages_reset() {
    g_first = 0;
    g_count = 0;
}

int16_t app_id() { return 0; }
int16_t vdi() { return g_vdi; }

}  // namespace aes

bool gem_resident() { return aes::open_display(); }

int16_t appl_init(void*) {
    if (!aes::open_display()) return -1;
    int16_t work_in[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    int16_t work_out[57] = {};
    int16_t handle = 0;
    v_opnwk(work_in, &handle, work_out);
    if (handle == 0) return -1;
    aes::g_vdi = handle;
    aes::messages_reset();
    aes::events_reset();
    aes::update_reset();
    aes::menu_reset();
    aes::wm_reset();
    return aes::app_id();
}

int16_t appl_exit() {
    if (aes::g_display_open && gemhost::installed()) gemhost::current().close_display();
    aes::g_display_open = false;
    aes::g_vdi = 0;
    return 1;
}

int16_t appl_write(int16_t ap_id, int16_t length, const void* buffer) {
    if (ap_id != aes::app_id() || length <= 0 || buffer == nullptr) return 0;
    // Longer writes arrive as successive standard 16-byte messages.
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    for (int16_t off = 0; off < length; off += 16) {
        int16_t msg[8] = {};
        std::memcpy(msg, bytes + off, size_t(std::min<int>(16, length - off)));
        aes::post_message(msg);
    }
    return 1;
}
