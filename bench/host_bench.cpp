// The window host's presentation: a full frame converted into a 32-bit
// surface at each scale, and one step of a dragged window outline with the
// parts it changed presented the same way. Plain SDL surfaces stand in for
// the window's, so no display is needed.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <vector>

#include "gem/aes/wm_core.h"
#include "gem/gem.h"
#include "gem/host/headless.h"
#include "gem/host/screen_format.h"
#include "gem/host/sdl_paint.h"
#include "gem/vdi/screen.h"

namespace {

// A window surface of the scale, in the format X11 windows usually have.
struct Surface {
    explicit Surface(int scale)
        : s(SDL_CreateRGBSurfaceWithFormat(0, gemscreen::W * scale, gemscreen::H * scale, 32, SDL_PIXELFORMAT_RGB888)) {
    }
    ~Surface() { SDL_FreeSurface(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    SDL_Surface* s;
};

void BM_HostPresent(benchmark::State& state) {
    const int scale = int(state.range(0));
    Surface surface(scale);
    if (surface.s == nullptr) {
        state.SkipWithError("no surface");
        return;
    }
    std::vector<uint8_t> screen(size_t(gemscreen::W) * gemscreen::H);
    for (size_t i = 0; i < screen.size(); ++i) screen[i] = uint8_t((i * 7 + i / 640) % 16);
    gemhost::SurfacePainter painter;
    const gemhost::ScreenRect all{0, 0, gemscreen::W, gemscreen::H};
    for (auto _ : state) {
        painter.paint(surface.s, screen.data(), &all, 1, scale);
        benchmark::DoNotOptimize(surface.s->pixels);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HostPresent)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// A headless host that presents what changed into a surface as the window host does.
class SurfaceHost : public gemhost::HeadlessHost {
public:
    explicit SurfaceHost(int scale) : surface_(scale), scale_(scale) {}
    void present_changes(const uint8_t* pixels, const gemhost::ScreenRect* rects, int count) override {
        painter_.paint(surface_.s, pixels, rects, count, scale_);
    }
    bool ok() const { return surface_.s != nullptr; }

private:
    Surface surface_;
    int scale_;
    gemhost::SurfacePainter painter_;
};

// What a drag does each time the pointer moves: the outline of a window of
// the size a document window opens at is erased, drawn a little further on,
// and the change presented. Every second step puts the screen back.
void BM_DragOutlineStep(benchmark::State& state) {
    SurfaceHost host(int(state.range(0)));
    gemhost::install(&host);
    if (!host.ok() || appl_init() < 0) {
        state.SkipWithError("no AES");
        return;
    }
    const GRECT at[2] = {{100, 100, 320, 230}, {103, 102, 320, 230}};
    int k = 0;
    aes::xor_outline(at[0]);
    gemscreen::flush();
    for (auto _ : state) {
        aes::xor_outline(at[k]);
        k ^= 1;
        aes::xor_outline(at[k]);
        gemscreen::flush();
    }
    aes::xor_outline(at[k]);
    gemscreen::flush();
    appl_exit();
    gemhost::install(nullptr);
}
BENCHMARK(BM_DragOutlineStep)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
