// Form conversion and raster copies.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/support/vdi_fixture.h"

namespace {
MFDB form(void* addr, int w, int hgt, int planes, int stand = 0) {
    const int16_t words = int16_t((w + 15) / 16);
    return MFDB{addr, int16_t(words * 16), int16_t(hgt), words, int16_t(stand), int16_t(planes), 0, 0, 0};
}
MFDB screen_form() { return MFDB{nullptr, 0, 0, 0, 0, 0, 0, 0, 0}; }

// Every pixel gets its own colour pattern.
void paint_colours(int x0, int y0, int w, int hgt) {
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x)
            gemscreen::pixels()[(y0 + y) * gemscreen::W + x0 + x] = uint8_t((x * 7 + y * 3) & 15);
}
}  // namespace

TEST_F(VdiTest, TransformSwapsTheBytesOfEachWordAndIsItsOwnInverse) {
    const uint8_t standard[8] = {0x01, 0x80, 0xF0, 0x0F, 0x12, 0x34, 0xAB, 0xCD};
    uint8_t a[8], b[8];
    std::memcpy(a, standard, 8);
    MFDB src = form(a, 32, 2, 1, 1), dst = form(b, 32, 2, 1, 0);
    vr_trnfm(h, &src, &dst);
    const uint8_t swapped[8] = {0x80, 0x01, 0x0F, 0xF0, 0x34, 0x12, 0xCD, 0xAB};
    EXPECT_EQ(0, std::memcmp(b, swapped, 8));
    EXPECT_EQ(dst.fd_stand, 0);
    // Again, in place: back to the standard form.
    dst.fd_stand = 0;
    vr_trnfm(h, &dst, &dst);
    EXPECT_EQ(0, std::memcmp(b, standard, 8));
    EXPECT_EQ(dst.fd_stand, 1);

    // Four planes: the same per plane.
    uint16_t planes[8];
    for (int i = 0; i < 8; ++i) planes[i] = uint16_t(0x0102 * (i + 1));
    MFDB four = form(planes, 16, 2, 4, 1);
    vr_trnfm(h, &four, &four);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(planes[i], uint16_t((0x0102 * (i + 1)) >> 8 | ((0x0102 * (i + 1)) & 0xFF) << 8));

    // A destination that overlaps the source one word further on, or one word
    // back, still gets the source's words as they were before the call.
    for (const int shift : {2, -2}) {
        SCOPED_TRACE(shift);
        uint8_t room[12] = {};
        uint8_t* from = room + 2;
        std::memcpy(from, standard, 8);
        MFDB s = form(from, 32, 2, 1, 1), d = form(from + shift, 32, 2, 1, 0);
        vr_trnfm(h, &s, &d);
        EXPECT_EQ(0, std::memcmp(from + shift, swapped, 8));
    }

    // A form long enough for the wide steps, with words left over after them:
    // apart, then back in place.
    std::vector<uint8_t> big(202), out(202);
    for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i * 37 + 5);
    MFDB bs = form(big.data(), 16, 101, 1, 1), bd = form(out.data(), 16, 101, 1, 0);
    vr_trnfm(h, &bs, &bd);
    int wrong = 0;
    for (size_t i = 0; i < big.size(); ++i) wrong += out[i] != big[i ^ 1];
    EXPECT_EQ(wrong, 0);
    vr_trnfm(h, &bd, &bd);
    EXPECT_EQ(out, big);
}

TEST_F(VdiTest, DeviceFormHoldsTheColourBitsPlaneByPlaneLeftmostInBitSeven) {
    gemscreen::pixels()[0] = MAGENTA;   // 7 = planes 0, 1 and 2
    gemscreen::pixels()[9] = LMAGENTA;  // 15, pixel 9: second byte, bit 6
    std::vector<uint16_t> buf(4 * 1 * 1, 0);
    MFDB scr = screen_form(), mem = form(buf.data(), 16, 1, 4);
    const int16_t pxy[8] = {0, 0, 15, 0, 0, 0, 15, 0};
    vro_cpyfm(h, S_ONLY, pxy, &scr, &mem);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(buf.data());
    EXPECT_EQ(bytes[0], 0x80);
    EXPECT_EQ(bytes[1], 0x40);
    EXPECT_EQ(bytes[2], 0x80);
    EXPECT_EQ(bytes[3], 0x40);
    EXPECT_EQ(bytes[4], 0x80);
    EXPECT_EQ(bytes[5], 0x40);
    EXPECT_EQ(bytes[6], 0x00);
    EXPECT_EQ(bytes[7], 0x40);
}

TEST_F(VdiTest, ScreenToMemoryAndBackIsExact) {
    paint_colours(37, 41, 53, 29);
    const std::vector<uint8_t> before = snapshot();
    std::vector<uint16_t> buf(size_t(4) * 4 * 29, 0);
    MFDB scr = screen_form(), mem = form(buf.data(), 53, 29, 4);
    const int16_t out[8] = {37, 41, 89, 69, 0, 0, 52, 28};
    vro_cpyfm(h, S_ONLY, out, &scr, &mem);
    solid(0, 0, 639, 479, WHITE);
    const int16_t back[8] = {0, 0, 52, 28, 37, 41, 89, 69};
    vro_cpyfm(h, S_ONLY, back, &mem, &scr);
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(VdiTest, OverlappingScreenMovesReadTheSourceFirst) {
    struct Move {
        int dx, dy;
    };
    const Move moves[] = {{3, 2}, {-5, -1}, {0, 7}, {9, -4}, {4, 0}, {-6, 0}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.dx * 100 + m.dy);
        paint_colours(100, 100, 60, 40);
        const std::vector<uint8_t> before = snapshot();
        MFDB a = screen_form(), b = screen_form();
        const int16_t pxy[8] = {
            100, 100, 159, 139, int16_t(100 + m.dx), int16_t(100 + m.dy), int16_t(159 + m.dx), int16_t(139 + m.dy)};
        vro_cpyfm(h, S_ONLY, pxy, &a, &b);
        int wrong = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                wrong += px(100 + m.dx + x, 100 + m.dy + y) != before[size_t(100 + y) * 640 + 100 + x];
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(VdiTest, LogicOpsOfOnePlaneForms) {
    // Source bits 1100, destination bits 1010 (per pixel, left to right).
    struct Case {
        int16_t mode;
        uint8_t result;  // top nibble of the first destination byte
    };
    const Case cases[] = {{ALL_WHITE, 0x0},  {S_AND_D, 0x8},   {S_AND_NOTD, 0x4}, {S_ONLY, 0xC},
                          {NOTS_AND_D, 0x2}, {D_ONLY, 0xA},    {S_XOR_D, 0x6},    {S_OR_D, 0xE},
                          {NOT_SORD, 0x1},   {NOT_SXORD, 0x9}, {D_INVERT, 0x5},   {S_OR_NOTD, 0xD},
                          {NOT_D, 0x3},      {NOTS_OR_D, 0xB}, {NOT_SANDD, 0x7},  {ALL_BLACK, 0xF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        uint8_t s[2] = {0xC0, 0}, d[2] = {0xA0, 0x55};
        MFDB src = form(s, 16, 1, 1), dst = form(d, 16, 1, 1);
        const int16_t pxy[8] = {0, 0, 3, 0, 0, 0, 3, 0};
        vro_cpyfm(h, c.mode, pxy, &src, &dst);
        EXPECT_EQ(d[0] >> 4, c.result);
        EXPECT_EQ(d[0] & 0x0F, 0);  // pixels outside the rectangle stay
        EXPECT_EQ(d[1], 0x55);
    }
}

TEST_F(VdiTest, TransparentAndReplaceCopiesOfAOnePlaneImage) {
    // 16 x 2 image: row 0 = 0xF00F, row 1 = 0x0000 (device form bytes).
    uint8_t img[4] = {0xF0, 0x0F, 0x00, 0x00};
    MFDB src = form(img, 16, 2, 1), scr = screen_form();
    const int16_t pxy[8] = {0, 0, 15, 1, 20, 30, 35, 31};
    const int16_t colours[2] = {BLUE, YELLOW};
    struct Case {
        int16_t mode;
        uint8_t set, clear;
    };
    const Case cases[] = {
        {MD_REPLACE, BLUE, YELLOW}, {MD_TRANS, BLUE, RED}, {MD_XOR, LCYAN, RED}, {MD_ERASE, RED, YELLOW}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        solid(0, 0, 99, 99, RED);
        vrt_cpyfm(h, c.mode, pxy, &src, &scr, colours);
        EXPECT_EQ(count(20, 30, 4, 1, c.set), 4);
        EXPECT_EQ(count(24, 30, 8, 1, c.clear), 8);
        EXPECT_EQ(count(32, 30, 4, 1, c.set), 4);
        EXPECT_EQ(count(20, 31, 16, 1, c.clear), 16);
        EXPECT_EQ(px(19, 30), RED);
        EXPECT_EQ(px(36, 30), RED);
    }

    // Onto a four-plane form: the 1-bits become colour 5 (planes 0 and 2).
    std::vector<uint16_t> four(4 * 2, 0);
    MFDB dst = form(four.data(), 16, 2, 4);
    const int16_t to_form[8] = {0, 0, 15, 1, 0, 0, 15, 1};
    const int16_t cyan[2] = {CYAN, WHITE};
    vrt_cpyfm(h, MD_TRANS, to_form, &src, &dst, cyan);
    const uint8_t* b = reinterpret_cast<const uint8_t*>(four.data());
    EXPECT_EQ(b[0], 0xF0);  // plane 0, row 0
    EXPECT_EQ(b[1], 0x0F);
    EXPECT_EQ(b[4], 0x00);   // plane 1
    EXPECT_EQ(b[8], 0xF0);   // plane 2
    EXPECT_EQ(b[12], 0x00);  // plane 3
}

// Moves within one form in memory that are wider than a copy takes in one
// step, by amounts that are not whole bytes, in every direction: every pixel
// lands where it should and nothing beside the target changes.
TEST_F(VdiTest, OverlappingMovesWithinAWideFormInMemoryReadTheSourceFirst) {
    constexpr int W = 1200, H = 6, PLANES = 2;
    const int words = W / 16;
    struct Move {
        int dx, dy;
    };
    const Move moves[] = {{3, 0}, {-5, 0}, {517, 0}, {-9, 1}, {13, -2}, {0, 3}, {-700, 0}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.dx * 100 + m.dy);
        std::vector<uint16_t> buf(size_t(words) * H * PLANES);
        uint32_t seed = 12345;
        for (uint16_t& v : buf) v = uint16_t((seed = seed * 1103515245u + 12345u) >> 12);
        auto pixel = [&](const std::vector<uint16_t>& b, int x, int y) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(b.data());
            int v = 0;
            for (int p = 0; p < PLANES; ++p)
                if (bytes[(size_t(p) * H + size_t(y)) * size_t(words) * 2 + size_t(x) / 8] & (0x80 >> (x % 8)))
                    v |= 1 << p;
            return v;
        };
        const std::vector<uint16_t> before = buf;
        MFDB a = form(buf.data(), W, H, PLANES), b = form(buf.data(), W, H, PLANES);
        // The source is as large as the move leaves room for inside the form.
        const int sx = m.dx < 0 ? -m.dx : 0, sy = m.dy < 0 ? -m.dy : 0;
        const int w = W - std::abs(m.dx), hgt = H - std::abs(m.dy);
        const int16_t pxy[8] = {
            int16_t(sx),        int16_t(sy),        int16_t(sx + w - 1),        int16_t(sy + hgt - 1),
            int16_t(sx + m.dx), int16_t(sy + m.dy), int16_t(sx + m.dx + w - 1), int16_t(sy + m.dy + hgt - 1)};
        vro_cpyfm(h, S_ONLY, pxy, &a, &b);
        int wrong = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int fx = x - m.dx, fy = y - m.dy;
                const bool moved = fx >= sx && fx < sx + w && fy >= sy && fy < sy + hgt;
                wrong += pixel(buf, x, y) != (moved ? pixel(before, fx, fy) : pixel(before, x, y));
            }
        EXPECT_EQ(wrong, 0);
    }
}
