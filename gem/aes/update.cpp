// wind_update: the screen lock and mouse ownership, both counted.
#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/records.h"

namespace aes {
namespace {
int g_update = 0;
int g_mctrl = 0;
}  // namespace

bool screen_locked() { return g_update > 0; }

// The end code is taken as one below the begin code, as GEM numbers them (0 and 1, 2 and 3), so
// the destructor undoes the same lock.
HeldLock::HeldLock(int16_t begin) : end_(int16_t(begin - 1)) { wind_update(begin); }
HeldLock::~HeldLock() { wind_update(end_); }
bool mouse_owned() { return g_mctrl > 0; }

void update_reset() {
    g_update = 0;
    g_mctrl = 0;
}

}  // namespace aes

int16_t wind_update(int16_t mode) {
    switch (mode) {
    case BEG_UPDATE: ++aes::g_update; return 1;
    case END_UPDATE:
        // An END without its BEG is refused; a negative count would swallow the next BEG.
        if (aes::g_update == 0) return 0;
        --aes::g_update;
        return 1;
    case BEG_MCTRL: ++aes::g_mctrl; return 1;
    case END_MCTRL:
        if (aes::g_mctrl == 0) return 0;
        --aes::g_mctrl;
        return 1;
    default: return 0;
    }
}
