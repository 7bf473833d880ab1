// The screen's colour indices written into an SDL surface at a whole scale,
// in the surface's own pixel format: the SDL host's presentation.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "gem/host/host.h"

namespace gemhost {

class SurfacePainter {
public:
    // Writes each rectangle of the 640 x 480 screen `pixels` into `surface`,
    // every screen pixel as scale x scale surface pixels (the scale cut to
    // what the surface holds), locking the surface where it must.
    void paint(SDL_Surface* surface, const uint8_t* pixels, const ScreenRect* rects, int count, int scale);

private:
    void prepare(const SDL_PixelFormat* format);
    void paint_rect_32(SDL_Surface* surface, const uint8_t* pixels, const ScreenRect& r, int scale) const;
    void paint_rect_any(SDL_Surface* surface, const uint8_t* pixels, const ScreenRect& r, int scale) const;

    uint32_t format_ = SDL_PIXELFORMAT_UNKNOWN;  // of the tables below
    uint32_t colour_[16] = {};                   // each colour index as a surface pixel
    alignas(16) uint8_t channel_[4][16] = {};    // byte k of each of those pixels
};

}  // namespace gemhost
