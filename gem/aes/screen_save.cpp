// Saving the screen under a menu or a dialog and putting it back bit for bit.
#include <algorithm>

#include "gem/aes/aes_internal.h"
#include "gem/vdi.h"
#include "gem/vdi/clip_state.h"
#include "gem/vdi/screen.h"

namespace aes {
namespace {

// The save buffer as a four-plane device form of the rectangle's size.
MFDB buffer_form(const SavedArea& a) {
    const int16_t words = int16_t((a.r.g_w + 15) / 16);
    return MFDB{const_cast<uint16_t*>(a.planes.data()), int16_t(words * 16), a.r.g_h, words, 0, 4, 0, 0, 0};
}

// A copy between the screen and the buffer, whatever clip the AES has set.
void copy(const int16_t pxy[8], MFDB* src, MFDB* dst) {
    // The screen workstation itself: open whenever the AES is.
    const int16_t h = vdi::PHYS_HANDLE;
    const vdi::Clip saved = vdi::get_clip(h);
    vdi::set_clip(h, vdi::Clip{});
    vro_cpyfm(h, S_ONLY, pxy, src, dst);
    vdi::set_clip(h, saved);
}

}  // namespace

void save_area(const GRECT& r, SavedArea& out) {
    // Only the part on the screen can be saved and restored.
    const int x1 = std::max<int>(r.g_x, 0), y1 = std::max<int>(r.g_y, 0);
    const int x2 = std::min<int>(r.g_x + r.g_w, gemscreen::W), y2 = std::min<int>(r.g_y + r.g_h, gemscreen::H);
    out.r = GRECT{int16_t(x1), int16_t(y1), int16_t(std::max(x2 - x1, 0)), int16_t(std::max(y2 - y1, 0))};
    out.planes.clear();
    if (out.r.g_w == 0 || out.r.g_h == 0) return;
    out.planes.assign(size_t((out.r.g_w + 15) / 16) * size_t(out.r.g_h) * 4, 0);
    MFDB screen{nullptr, 0, 0, 0, 0, 0, 0, 0, 0};
    MFDB mem = buffer_form(out);
    const int16_t pxy[8] = {out.r.g_x,
                            out.r.g_y,
                            int16_t(out.r.g_x + out.r.g_w - 1),
                            int16_t(out.r.g_y + out.r.g_h - 1),
                            0,
                            0,
                            int16_t(out.r.g_w - 1),
                            int16_t(out.r.g_h - 1)};
    copy(pxy, &screen, &mem);
}

void restore_area(const SavedArea& saved) {
    if (saved.r.g_w <= 0 || saved.r.g_h <= 0 || saved.planes.empty()) return;
    MFDB screen{nullptr, 0, 0, 0, 0, 0, 0, 0, 0};
    MFDB mem = buffer_form(saved);
    const int16_t pxy[8] = {0,
                            0,
                            int16_t(saved.r.g_w - 1),
                            int16_t(saved.r.g_h - 1),
                            saved.r.g_x,
                            saved.r.g_y,
                            int16_t(saved.r.g_x + saved.r.g_w - 1),
                            int16_t(saved.r.g_y + saved.r.g_h - 1)};
    copy(pxy, &mem, &screen);
}

}  // namespace aes
