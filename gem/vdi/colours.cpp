// How the display inverts a colour.
#include <array>

#include "gem/vdi/pixel_words.h"
#include "gem/vdi/vdi_internal.h"

namespace vdi {

namespace {
// VDI colour index -> VGA hardware pixel value. XOR drawing inverts the
// hardware value, so the inversion of an index goes through this table.
constexpr uint8_t kToHardware[16] = {15, 0, 12, 10, 9, 11, 14, 13, 7, 8, 4, 2, 1, 3, 6, 5};

constexpr std::array<uint8_t, 16> make_inversion() {
    std::array<uint8_t, 16> inv{};
    for (uint8_t i = 0; i < 16; ++i) {
        const uint8_t hw = uint8_t(kToHardware[i] ^ 15);
        for (uint8_t j = 0; j < 16; ++j)
            if (kToHardware[j] == hw) inv[i] = j;
    }
    return inv;
}
constexpr std::array<uint8_t, 16> kInverse = make_inversion();
static_assert(kInverse[0] == 1 && kInverse[1] == 0, "white and black swap");

constexpr std::array<uint16_t, 256> make_invert_pair() {
    std::array<uint16_t, 256> t{};
    for (int i = 0; i < 256; ++i) t[size_t(i)] = uint16_t(kInverse[size_t(i & 15)] | kInverse[size_t(i >> 4)] << 8);
    return t;
}
}  // namespace

extern const std::array<uint16_t, 256> kInvertPair = make_invert_pair();

uint8_t invert_colour(uint8_t index) { return kInverse[index & 15]; }

}  // namespace vdi
