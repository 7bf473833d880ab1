// Saving the screen under a menu or dialog and putting it back.
#include "gem/aes/aes_internal.h"
#include "gem/vdi/clip_state.h"
#include "tests/support/vdi_fixture.h"

TEST_F(VdiTest, SavedAreaComesBackBitForBitWhateverTheClip) {
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) gemscreen::pixels()[y * 640 + x] = uint8_t((x ^ (y * 5)) & 15);
    const std::vector<uint8_t> before = snapshot();
    // Odd position and width, part of it off the right edge.
    aes::SavedArea saved;
    aes::save_area(GRECT{601, 77, 57, 33}, saved);
    EXPECT_EQ(saved.r.g_w, 39);
    const int16_t clip[4] = {0, 0, 9, 9};
    vs_clip(1, 1, clip);
    vs_clip(h, 1, clip);
    solid(0, 0, 639, 479, BLACK);  // clipped: only the corner changes
    vs_clip(h, 0, nullptr);
    solid(590, 70, 639, 120, WHITE);
    aes::restore_area(saved);
    int wrong = 0;
    for (int y = 77; y < 110; ++y)
        for (int x = 601; x < 640; ++x) wrong += px(x, y) != before[size_t(y) * 640 + x];
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(px(600, 77), WHITE);  // outside the saved area
    // The workstation's clip is as it was.
    const vdi::Clip c = vdi::get_clip(1);
    EXPECT_TRUE(c.on && c.x1 == 0 && c.y1 == 0 && c.x2 == 9 && c.y2 == 9);
}
