// The window host's conversion of the screen into surface pixels, on plain
// SDL surfaces (no window needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "gem/aes/wm_core.h"
#include "gem/gem.h"
#include "gem/host/headless.h"
#include "gem/host/screen_format.h"
#include "gem/host/sdl_paint.h"
#include "gem/vdi/screen.h"

namespace {

using gemhost::ScreenRect;

std::vector<uint8_t> busy_screen() {
    std::vector<uint8_t> s(size_t(gemscreen::W) * gemscreen::H);
    for (int y = 0; y < gemscreen::H; ++y)
        for (int x = 0; x < gemscreen::W; ++x)
            s[size_t(y) * gemscreen::W + size_t(x)] = uint8_t((x * 7 + y * 3 + x / 5) % 16);
    return s;
}

uint32_t surface_pixel(const SDL_Surface* s, int x, int y) {
    const uint8_t* p =
        static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch) + size_t(x) * s->format->BytesPerPixel;
    uint32_t v = 0;
    std::memcpy(&v, p, s->format->BytesPerPixel);  // little-endian host
    return v;
}

uint32_t colour_of(const SDL_Surface* s, uint8_t index) {
    const uint8_t* rgb = gemscreen::palette[index & 15];
    return SDL_MapRGB(s->format, rgb[0], rgb[1], rgb[2]);
}

// Surface pixels of (x, y, w, h) in screen pixels at scale s that do not show their screen pixel.
int wrong_pixels(const SDL_Surface* surf, const std::vector<uint8_t>& screen, const ScreenRect& r, int s) {
    int wrong = 0;
    for (int y = r.y * s; y < (r.y + r.h) * s; ++y)
        for (int x = r.x * s; x < (r.x + r.w) * s; ++x)
            wrong += surface_pixel(surf, x, y) != colour_of(surf, screen[size_t(y / s) * gemscreen::W + size_t(x / s)]);
    return wrong;
}

TEST(SurfacePainter, EveryFormatAndScaleShowsEachScreenPixelInItsColour) {
    const std::vector<uint8_t> screen = busy_screen();
    const ScreenRect all{0, 0, gemscreen::W, gemscreen::H};
    for (uint32_t format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888,
                            SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB24}) {
        gemhost::SurfacePainter painter;  // one painter for all scales: its tables follow the format
        for (int scale = 1; scale <= 3; ++scale) {
            SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, gemscreen::W * scale, gemscreen::H * scale,
                                                               SDL_BITSPERPIXEL(format), format);
            ASSERT_NE(surf, nullptr) << SDL_GetError();
            painter.paint(surf, screen.data(), &all, 1, scale);
            EXPECT_EQ(wrong_pixels(surf, screen, all, scale), 0) << SDL_GetPixelFormatName(format) << " at " << scale;
            SDL_FreeSurface(surf);
        }
    }
}

TEST(SurfacePainter, OnlyTheChangedRectanglesAreWritten) {
    const std::vector<uint8_t> screen = busy_screen();
    // Asked for scale 3 on a surface that holds only scale 2: painted at 2.
    SDL_Surface* surf =
        SDL_CreateRGBSurfaceWithFormat(0, gemscreen::W * 2 + 5, gemscreen::H * 2 + 1, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surf, nullptr) << SDL_GetError();
    const uint32_t untouched = 0x00123456;  // no colour of the palette
    SDL_FillRect(surf, nullptr, untouched);
    // Odd places and widths (a one-pixel column, a row past whole groups of
    // pixels), one reaching off the screen and one wholly off it.
    const ScreenRect parts[] = {{3, 7, 37, 5}, {600, 0, 1, 480}, {17, 400, 16, 1}, {630, 470, 50, 50}, {700, 0, 5, 5}};
    gemhost::SurfacePainter painter;
    painter.paint(surf, screen.data(), parts, 5, 3);
    const ScreenRect shown[] = {{3, 7, 37, 5}, {600, 0, 1, 480}, {17, 400, 16, 1}, {630, 470, 10, 10}};
    int changed = 0;
    for (const ScreenRect& r : shown) {
        EXPECT_EQ(wrong_pixels(surf, screen, r, 2), 0) << r.x << "," << r.y;
        changed += r.w * r.h * 4;
    }
    int not_untouched = 0;
    for (int y = 0; y < surf->h; ++y)
        for (int x = 0; x < surf->w; ++x) not_untouched += surface_pixel(surf, x, y) != untouched;
    EXPECT_EQ(not_untouched, changed) << "pixels outside the rectangles were written";
    SDL_FreeSurface(surf);
}

// Parts narrower than a row group (the edges of a dragged outline) go their
// own way at each scale: every width up to 15, at odd places and against the
// screen's right edge (where a row cannot be read from its first pixel on),
// and nothing beside them written.
TEST(SurfacePainter, NarrowPartsAtEachScaleWriteJustTheirPixels) {
    const std::vector<uint8_t> screen = busy_screen();
    const uint32_t untouched = 0x00123456;
    gemhost::SurfacePainter painter;
    for (int scale = 1; scale <= 3; ++scale) {
        SDL_Surface* surf =
            SDL_CreateRGBSurfaceWithFormat(0, gemscreen::W * scale, gemscreen::H * scale, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(surf, nullptr) << SDL_GetError();
        for (int w = 1; w < 16; ++w) {
            const ScreenRect parts[] = {{w * 37 + 1, w * 29 + 3, w, 9}, {gemscreen::W - w, gemscreen::H - 3, w, 3}};
            for (const ScreenRect& part : parts) {
                SDL_FillRect(surf, nullptr, untouched);
                painter.paint(surf, screen.data(), &part, 1, scale);
                EXPECT_EQ(wrong_pixels(surf, screen, part, scale), 0) << w << " wide at " << part.x << ", " << scale;
                int written = 0;
                for (int y = 0; y < surf->h; ++y)
                    for (int x = 0; x < surf->w; ++x) written += surface_pixel(surf, x, y) != untouched;
                EXPECT_EQ(written, w * part.h * scale * scale) << w << " wide at " << part.x << ", " << scale;
            }
        }
        SDL_FreeSurface(surf);
    }
}

// A headless host that presents each flush's parts into a surface, as the
// window host does.
class SurfaceHost : public gemhost::HeadlessHost {
public:
    explicit SurfaceHost(int scale)
        : surf(SDL_CreateRGBSurfaceWithFormat(0, gemscreen::W * scale, gemscreen::H * scale, 32,
                                              SDL_PIXELFORMAT_RGB888)),
          scale_(scale) {}
    ~SurfaceHost() override { SDL_FreeSurface(surf); }
    void present_changes(const uint8_t* pixels, const ScreenRect* rects, int count) override {
        painter_.paint(surf, pixels, rects, count, scale_);
    }
    SDL_Surface* surf;

private:
    int scale_;
    gemhost::SurfacePainter painter_;
};

// Each step of a dragged outline changes its old and new edges a few pixels
// apart; whatever parts the screen hands over for them, the surface must
// show the whole screen afterwards. Steps of several sizes and directions,
// on a busy background so that every inverted pixel shows.
TEST(SurfacePainter, EveryStepOfADraggedOutlineLeavesTheSurfaceShowingTheScreen) {
    const std::vector<uint8_t> background = busy_screen();
    const GRECT at[] = {{100, 100, 320, 230}, {103, 102, 320, 230}, {98, 103, 320, 230}, {98, 111, 320, 230},
                        {112, 108, 320, 230}, {113, 109, 320, 230}, {200, 50, 17, 9}};
    for (int scale = 1; scale <= 3; ++scale) {
        SurfaceHost host(scale);
        ASSERT_NE(host.surf, nullptr) << SDL_GetError();
        gemhost::install(&host);
        ASSERT_GE(appl_init(), 0);
        std::copy(background.begin(), background.end(), gemscreen::pixels());
        gemscreen::mark_dirty(0, 0, gemscreen::W, gemscreen::H);
        gemscreen::flush();
        const ScreenRect all{0, 0, gemscreen::W, gemscreen::H};
        aes::xor_outline(at[0]);
        for (size_t i = 1; i < std::size(at); ++i) {
            aes::xor_outline(at[i - 1]);
            aes::xor_outline(at[i]);
            gemscreen::flush();
            const std::vector<uint8_t> screen(gemscreen::pixels(), gemscreen::pixels() + background.size());
            EXPECT_EQ(wrong_pixels(host.surf, screen, all, scale), 0) << "step " << i << " at " << scale;
        }
        appl_exit();
        gemhost::install(nullptr);
    }
}

}  // namespace
