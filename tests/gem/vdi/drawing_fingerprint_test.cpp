// A busy scene drawn through every fill, copy and text path and through
// objc_draw, fingerprinted: the framebuffer, the rectangles handed to the host
// and a form in memory must stay as they are, pixel for pixel, whatever is
// done to make drawing faster.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gem/gem.h"
#include "gem/host/headless.h"
#include "gem/vdi/screen.h"

namespace {

// FNV-1a, 64 bits.
struct Fingerprint {
    uint64_t value = 0xcbf29ce484222325ull;
    void add(const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            value ^= p[i];
            value *= 0x100000001b3ull;
        }
    }
    // Whole framebuffers go in eight bytes at a time.
    void add_words(const uint8_t* p, size_t n) {
        for (size_t i = 0; i + 8 <= n; i += 8) {
            uint64_t w;
            std::memcpy(&w, p + i, 8);
            value ^= w;
            value *= 0x100000001b3ull;
        }
    }
    void add(int v) {
        const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        add(b, 4);
    }
};

// A headless host that also keeps every rectangle the screen hands it, so
// the changed area reported after each drawing is part of the fingerprint.
class RecordingHost : public gemhost::HeadlessHost {
public:
    void present(const uint8_t* pixels, int x, int y, int w, int h) override {
        rects.add(x);
        rects.add(y);
        rects.add(w);
        rects.add(h);
        HeadlessHost::present(pixels, x, y, w, h);
    }
    Fingerprint rects;
};

// Repeatable bits without a library generator (whose output may differ).
struct Bits {
    uint32_t state;
    uint16_t word() {
        state = state * 1103515245u + 12345u;
        return uint16_t(state >> 12);
    }
};

MFDB screen_form() { return MFDB{nullptr, 0, 0, 0, 0, 0, 0, 0, 0}; }

// A 32 x 32 one-plane form in device form, with some all-clear words and some
// all-set ones among the noise so every case of a copy is met.
std::vector<uint16_t> device_icon(int16_t vdi, uint32_t seed) {
    std::vector<uint16_t> standard(64), device(64);
    Bits bits{seed};
    for (size_t i = 0; i < standard.size(); ++i) {
        const uint16_t w = bits.word();
        standard[i] = (i % 5 == 1) ? uint16_t(0) : (i % 7 == 3) ? uint16_t(0xFFFF) : w;
    }
    MFDB src{standard.data(), 32, 32, 2, 1, 1, 0, 0, 0};
    MFDB dst{device.data(), 32, 32, 2, 0, 1, 0, 0, 0};
    vr_trnfm(vdi, &src, &dst);
    return device;
}

class DrawingFingerprint : public ::testing::Test {
protected:
    void SetUp() override {
        gemhost::install(&host);
        ASSERT_EQ(appl_init(), 0);
        int16_t wchar, hchar, wbox, hbox;
        h = graf_handle(&wchar, &hchar, &wbox, &hbox);
        int16_t work_in[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, work_out[57];
        v_opnvwk(work_in, &h, work_out);
        ASSERT_GT(h, 0);
        gemscreen::flush();
        host.rects = Fingerprint{};
    }
    void TearDown() override {
        v_clsvwk(h);
        appl_exit();
        gemhost::install(nullptr);
    }

    void clip(int x1, int y1, int x2, int y2) {
        const int16_t pxy[4] = {int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
        vs_clip(h, 1, pxy);
    }
    // Every drawing is handed to the host on its own, as the event loop would,
    // and the framebuffer after it goes into the fingerprint.
    void shown() {
        gemscreen::flush();
        frames.add_words(gemscreen::pixels(), size_t(gemscreen::W) * gemscreen::H);
    }

    void fills() {
        // A striped background, so transparent, XOR and erase show what they keep.
        vs_clip(h, 0, nullptr);
        vswr_mode(h, MD_REPLACE);
        vsf_interior(h, FIS_SOLID);
        vsf_perimeter(h, 0);
        for (int i = 0; i < 16; ++i) {
            vsf_color(h, int16_t(i));
            const int16_t pxy[4] = {int16_t(i * 40), 0, int16_t(i * 40 + 39), 479};
            vr_recfl(h, pxy);
            shown();
        }
        struct Interior {
            int16_t interior, styles;
        } interiors[] = {{FIS_HOLLOW, 1}, {FIS_SOLID, 1}, {FIS_PATTERN, 9}, {FIS_HATCH, 12}, {FIS_USER, 1}};
        int n = 0;
        clip(13, 7, 601, 451);
        for (const Interior& in : interiors)
            for (int16_t style = 1; style <= in.styles; ++style)
                for (int16_t mode = MD_REPLACE; mode <= MD_ERASE; ++mode) {
                    vswr_mode(h, mode);
                    vsf_interior(h, in.interior);
                    vsf_style(h, style);
                    vsf_color(h, int16_t((n * 5 + 3) % 16));
                    // Odd corners, some cut by the clip, given in either order.
                    const int x = 3 + (n * 37) % 590, y = 1 + (n * 23) % 440;
                    const int16_t pxy[4] = {int16_t(x + (n * 13) % 121), int16_t(y + 3 + n % 17), int16_t(x),
                                            int16_t(y)};
                    vsf_perimeter(h, int16_t(n % 3 == 0));
                    if (n % 2) v_bar(h, pxy);
                    else vr_recfl(h, pxy);
                    shown();
                    ++n;
                }
        // XOR bars over each other, with and without their edge, and a thin one.
        vswr_mode(h, MD_XOR);
        vsf_interior(h, FIS_PATTERN);
        vsf_style(h, 4);
        for (int i = 0; i < 6; ++i) {
            vsf_perimeter(h, int16_t(i % 2));
            const int16_t pxy[4] = {int16_t(100 + i * 7), int16_t(200 + i * 5), int16_t(170 + i * 11),
                                    int16_t(205 + i * 9)};
            v_bar(h, pxy);
            shown();
        }
        const int16_t thin[4] = {50, 300, 50, 330};
        v_bar(h, thin);
        shown();
        // A polygon and a polyline over them, through the same clip.
        vsf_perimeter(h, 1);
        vsf_interior(h, FIS_HATCH);
        vsf_style(h, 3);
        const int16_t poly[10] = {20, 20, 300, 60, 250, 400, 40, 300, 5, 100};
        v_fillarea(h, 5, poly);
        shown();
        vsl_type(h, 5);
        vsl_width(h, 3);
        const int16_t line[8] = {10, 440, 320, 10, 630, 470, 400, 200};
        v_pline(h, 4, line);
        shown();
        vs_clip(h, 0, nullptr);
    }

    void copies() {
        const std::vector<uint16_t> a = device_icon(h, 7), b = device_icon(h, 99);
        MFDB scr = screen_form();
        clip(21, 15, 618, 462);
        int n = 0;
        for (int16_t mode = MD_REPLACE; mode <= MD_ERASE; ++mode)
            for (int i = 0; i < 12; ++i) {
                MFDB src{const_cast<uint16_t*>((n % 2 ? a : b).data()), 32, 32, 2, 0, 1, 0, 0, 0};
                // Odd destinations, some out over the clip and the screen's edge,
                // and parts of the icon that start mid-word.
                const int x = -9 + (n * 53) % 640, y = -5 + (n * 41) % 480;
                const int sx = (n * 3) % 11, sy = (n * 5) % 7;
                const int16_t pxy[8] = {int16_t(sx),          int16_t(sy),         31, 31, int16_t(x), int16_t(y),
                                        int16_t(x + 31 - sx), int16_t(y + 31 - sy)};
                const int16_t colours[2] = {int16_t((n * 3 + 1) % 16), int16_t((n * 7 + 2) % 16)};
                vrt_cpyfm(h, mode, pxy, &src, &scr, colours);
                shown();
                ++n;
            }
        vs_clip(h, 0, nullptr);
    }

    void texts() {
        int16_t dummy;
        const char* words[] = {"Busy scene", "AaBbCc 0123", "\xe9t\xe9", "|||"};
        clip(30, 25, 580, 455);
        int n = 0;
        for (int16_t mode = MD_REPLACE; mode <= MD_ERASE; ++mode)
            for (int16_t height : {13, 6}) {
                vswr_mode(h, mode);
                vst_height(h, height, &dummy, &dummy, &dummy, &dummy);
                vst_alignment(h, int16_t(n % 3), int16_t(n % 2 ? 5 : 0), &dummy, &dummy);
                vst_color(h, int16_t((n * 5 + 2) % 16));
                v_gtext(h, int16_t(17 + n * 71 % 600), int16_t(20 + n * 57 % 460), words[n % 4]);
                shown();
                ++n;
            }
        vs_clip(h, 0, nullptr);
    }

    // A document-like window: a patterned box of icons in rows, some selected,
    // drawn whole and then again through a clip that cuts icons.
    void grid() {
        std::vector<std::vector<uint16_t>> masks, datas;
        std::vector<std::string> captions;
        for (int i = 0; i < 24; ++i) {
            masks.push_back(device_icon(h, uint32_t(1000 + i)));
            datas.push_back(device_icon(h, uint32_t(2000 + i)));
            captions.push_back("ICON" + std::to_string(i));
        }
        std::vector<ICONBLK> blocks(24);
        std::vector<OBJECT> tree;
        tree.push_back(OBJECT{NIL, 1, 24, G_BOX, NONE, NORMAL, OBSPEC(0x00011146), 13, 31, 601, 421});
        for (int i = 0; i < 24; ++i) {
            ICONBLK& ib = blocks[size_t(i)];
            ib = ICONBLK{reinterpret_cast<int16_t*>(masks[size_t(i)].data()),
                         reinterpret_cast<int16_t*>(datas[size_t(i)].data()),
                         captions[size_t(i)].data(),
                         int16_t(((i % 16) << 12) | (((i + 5) % 16) << 8) | ('A' + i)),
                         3,
                         2,
                         20,
                         0,
                         32,
                         32,
                         0,
                         32,
                         72,
                         8};
            const int16_t next = i == 23 ? ROOT : int16_t(i + 2);
            tree.push_back(OBJECT{next, NIL, NIL, G_ICON, uint16_t(i == 23 ? LASTOB : NONE),
                                  uint16_t(i % 5 == 2 ? SELECTED : NORMAL), reinterpret_cast<OBSPEC>(&ib),
                                  int16_t(5 + (i % 6) * 97), int16_t(3 + (i / 6) * 101), 72, 40});
        }
        objc_draw(tree.data(), ROOT, MAX_DEPTH, 0, 0, 640, 480);
        shown();
        objc_draw(tree.data(), ROOT, MAX_DEPTH, 61, 47, 333, 217);
        shown();
    }

    // The screen read back into a four-plane form in memory, and one icon
    // copied into that form: the copies that do not end on the screen.
    Fingerprint memory_form() {
        std::vector<uint16_t> planes(size_t(4) * 3 * 40, 0);
        MFDB scr = screen_form(), mem{planes.data(), 48, 40, 3, 0, 4, 0, 0, 0};
        const int16_t back[8] = {101, 77, 148, 116, 0, 0, 47, 39};
        vro_cpyfm(h, S_ONLY, back, &scr, &mem);
        const std::vector<uint16_t> icon = device_icon(h, 5);
        MFDB src{const_cast<uint16_t*>(icon.data()), 32, 32, 2, 0, 1, 0, 0, 0};
        const int16_t colours[2] = {RED, CYAN};
        const int16_t pxy[8] = {3, 0, 31, 31, 9, 5, 37, 36};
        vrt_cpyfm(h, MD_REPLACE, pxy, &src, &mem, colours);
        Fingerprint f;
        f.add(reinterpret_cast<const uint8_t*>(planes.data()), planes.size() * 2);
        return f;
    }

    static std::string hex(uint64_t v) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "0x%016llx", static_cast<unsigned long long>(v));
        return buf;
    }

    RecordingHost host;
    Fingerprint frames;
    int16_t h = 0;
};

// Recorded from the drawing code as it stood before its fast paths, and again
// when the small font became our own 6 x 6 one (which changed the text).
TEST_F(DrawingFingerprint, BusySceneStaysPixelForPixel) {
    fills();
    copies();
    texts();
    grid();
    const std::vector<uint8_t> shown_screen = host.screen();
    EXPECT_EQ(shown_screen, std::vector<uint8_t>(gemscreen::pixels(), gemscreen::pixels() + shown_screen.size()))
        << "the host was not handed all that changed";
    EXPECT_EQ(hex(frames.value), "0xf36b030b068ea740") << "framebuffer after each drawing";
    EXPECT_EQ(hex(host.rects.value), "0xde484579ba904daa") << "changed rectangles";
    EXPECT_EQ(hex(memory_form().value), "0xdefea46234148d86") << "form in memory";
}

}  // namespace
