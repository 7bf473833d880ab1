// A fresh AES on the headless host for object, form and alert tests, with a
// small builder for object trees and ways to look at the screen.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gem/gem.h"
#include "gem/host/headless.h"
#include "tests/support/aes_test.h"
#include "gem/vdi/screen.h"

// Colour word of a box: border thickness, border, text and fill colours, fill pattern.
constexpr OBSPEC colour_word(int th, int border, int text, int pattern, int fill) {
    return OBSPEC((uint32_t(uint8_t(int8_t(th))) << 16) | (uint32_t(border) << 12) | (uint32_t(text) << 8) |
                  (uint32_t(pattern) << 4) | uint32_t(fill));
}
// A solid white box without a frame: the background of the trees below.
constexpr OBSPEC WHITE_BACKGROUND = colour_word(0, BLACK, BLACK, 7, WHITE);

struct Tree {
    Tree() { objs.reserve(64); }
    int16_t add(int16_t parent, uint16_t type, uint16_t flags, uint16_t state, OBSPEC obspec, int x, int y, int w,
                int h) {
        if (!objs.empty()) objs.back().ob_flags &= uint16_t(~LASTOB);
        objs.push_back(OBJECT{NIL, NIL, NIL, type, uint16_t(flags | LASTOB), state, obspec, int16_t(x), int16_t(y),
                              int16_t(w), int16_t(h)});
        const auto obj = int16_t(objs.size() - 1);
        if (parent >= 0) objc_add(objs.data(), parent, obj);
        return obj;
    }
    OBJECT* get() { return objs.data(); }
    OBJECT& operator[](int16_t i) { return objs[size_t(i)]; }
    std::vector<OBJECT> objs;
};

class ObjectsTest : public AesTest {
protected:
    static uint8_t px(int x, int y) { return gemscreen::pixels()[y * gemscreen::W + x]; }
    static int count(int x, int y, int w, int h, int colour) {
        int n = 0;
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx) n += px(xx, yy) == colour;
        return n;
    }
    static std::vector<uint8_t> snapshot() {
        return std::vector<uint8_t>(gemscreen::pixels(), gemscreen::pixels() + gemscreen::W * gemscreen::H);
    }
    static void draw(Tree& t) { objc_draw(t.get(), ROOT, MAX_DEPTH, 0, 0, SCREEN_W, SCREEN_H); }
};

// Keys as a PC BIOS gives them.
constexpr uint16_t K_RETURN = 0x1C0D, K_ESC = 0x011B, K_BACKSPACE = 0x0E08, K_DELETE = 0x5300, K_LEFT = 0x4B00,
                   K_RIGHT = 0x4D00, K_TAB = 0x0F09, K_SHIFT_TAB = 0x0F00, K_UP = 0x4800, K_DOWN = 0x5000;
