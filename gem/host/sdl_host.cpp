// The SDL2 host: a window showing the 640 x 480 screen scaled by a whole
// number, the host's own pointer shapes, and input translated to what GEM
// expects. Nothing here polls: waiting for input sleeps in SDL.
#include "gem/host/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "gem/host/screen_format.h"
#include "gem/host/sdl_paint.h"
#include "gem/host/sdl_keys.h"
#include "gem/records.h"

namespace gemhost {
namespace {

constexpr int kMaxScale = 3;
constexpr int kMaxParts = 16;  // rectangles handed to the window system at once

// The largest whole scale at which the screen fits the display, 1 to 3.
int pick_scale() {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0 && SDL_GetDisplayBounds(0, &r) != 0) return 1;
    int s = kMaxScale;
    while (s > 1 && (gemscreen::W * s > r.w || gemscreen::H * s > r.h)) --s;
    return s;
}

class SdlHost : public Host {
public:
    SdlHost() = default;
    ~SdlHost() override { close_display(); }

    bool open_display() override;
    void close_display() override;
    void present(const uint8_t* pixels, int x, int y, int w, int h) override;
    void present_changes(const uint8_t* pixels, const ScreenRect* rects, int count) override;
    bool next_event(Event& ev, int32_t timeout_ms) override;
    uint32_t now_ms() override { return SDL_GetTicks(); }
    void set_pointer(int16_t shape, const MFORM* form) override;
    void show_pointer(bool visible) override { want_visible_ = visible; }

private:
    void paint(const ScreenRect* rects, int count);
    void repaint_all();
    bool translate(const SDL_Event& e, Event& ev);
    void apply_pointer_visibility();
    SDL_Cursor* system_cursor(SDL_SystemCursor id);
    SDL_Cursor* user_cursor(const MFORM& form);

    SDL_Window* window_ = nullptr;
    int scale_ = 1;  // window points per screen pixel
    // The screen last presented, for exposures. It is our GEM's framebuffer,
    // which is handed over whole before every wait for input, and exposures
    // come only while waiting: it then holds just what was presented.
    const uint8_t* screen_ = nullptr;
    SurfacePainter painter_;
    std::array<SDL_Cursor*, SDL_NUM_SYSTEM_CURSORS> cursors_{};
    SDL_Cursor* user_ = nullptr;
    int16_t shape_ = -1;
    bool want_visible_ = true;
    bool visible_ = true;
    int16_t mx_ = 0, my_ = 0;  // pointer in screen pixels
};

// SDL falls back to drivers that draw nowhere; for us they mean no display.
bool shows_nothing(const char* driver) {
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "evdev") == 0;
}

// Only the drivers that show a window, unless the user chose one. Wayland
// cannot connect without a runtime directory and would only complain.
void choose_video_drivers() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, runtime && *runtime ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
}

bool SdlHost::open_display() {
    if (window_) return true;
    choose_video_drivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (shows_nothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // On X11 the window's own shared-memory image takes our changed
    // rectangles as they are; a GL texture would redraw the whole window.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    scale_ = pick_scale();
    window_ = SDL_CreateWindow("TAMBEX", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, gemscreen::W * scale_,
                               gemscreen::H * scale_, 0);
    if (!window_ || !SDL_GetWindowSurface(window_)) {
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    screen_ = nullptr;  // white until the first presentation
    repaint_all();
    int wx = 0, wy = 0;
    SDL_GetMouseState(&wx, &wy);
    mx_ = int16_t(std::clamp(wx / scale_, 0, gemscreen::W - 1));
    my_ = int16_t(std::clamp(wy / scale_, 0, gemscreen::H - 1));
    want_visible_ = visible_ = true;
    shape_ = -1;
    set_pointer(ARROW, nullptr);
    return true;
}

void SdlHost::close_display() {
    if (!window_) return;
    SDL_SetCursor(SDL_GetDefaultCursor());
    for (SDL_Cursor*& c : cursors_) {
        if (c) SDL_FreeCursor(c);
        c = nullptr;
    }
    if (user_) SDL_FreeCursor(user_);
    user_ = nullptr;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Last one out: SDL_Quit also lets go of what SDL holds beside its
    // subsystems (its D-Bus connection, among others).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// Writes the screen pixels of the rectangles into the window surface and
// hands those parts of it to the window system.
void SdlHost::paint(const ScreenRect* rects, int count) {
    SDL_Surface* surf = SDL_GetWindowSurface(window_);
    if (!surf) return;
    // A high-density display may give more surface pixels than window points.
    const int s = std::max(1, std::min(surf->w / gemscreen::W, surf->h / gemscreen::H));
    if (screen_) {
        painter_.paint(surf, screen_, rects, count, s);
    } else {
        SDL_FillRect(
            surf, nullptr,
            SDL_MapRGB(surf->format, gemscreen::palette[0][0], gemscreen::palette[0][1], gemscreen::palette[0][2]));
    }
    SDL_Rect parts[kMaxParts];
    for (int i = 0; i < count; i += kMaxParts) {
        const int n = std::min(kMaxParts, count - i);
        for (int k = 0; k < n; ++k) {
            const ScreenRect& r = rects[i + k];
            parts[k] = SDL_Rect{r.x * s, r.y * s, r.w * s, r.h * s};
        }
        SDL_UpdateWindowSurfaceRects(window_, parts, n);
    }
}

void SdlHost::repaint_all() {
    const ScreenRect all{0, 0, gemscreen::W, gemscreen::H};
    paint(&all, 1);
}

void SdlHost::present(const uint8_t* pixels, int x, int y, int w, int h) {
    const ScreenRect r{x, y, w, h};
    present_changes(pixels, &r, 1);
}

void SdlHost::present_changes(const uint8_t* pixels, const ScreenRect* rects, int count) {
    if (!window_ || pixels == nullptr || count <= 0) return;
    screen_ = pixels;
    // Cut to the screen: a caller's rectangle never reaches outside it here.
    ScreenRect parts[kMaxParts];
    for (int i = 0; i < count;) {
        int n = 0;
        for (; i < count && n < kMaxParts; ++i) {
            const ScreenRect& r = rects[i];
            const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
            const int x1 = std::min(gemscreen::W, r.x + r.w), y1 = std::min(gemscreen::H, r.y + r.h);
            if (x0 < x1 && y0 < y1) parts[n++] = ScreenRect{x0, y0, x1 - x0, y1 - y0};
        }
        if (n > 0) paint(parts, n);
    }
}

bool SdlHost::translate(const SDL_Event& e, Event& ev) {
    ev = Event{};
    ev.time_ms = e.common.timestamp;
    ev.shift = sdl_shift_state(uint16_t(SDL_GetModState()));
    auto at = [this](int wx, int wy) {
        mx_ = int16_t(std::clamp(wx / scale_, 0, gemscreen::W - 1));
        my_ = int16_t(std::clamp(wy / scale_, 0, gemscreen::H - 1));
    };
    switch (e.type) {
    case SDL_QUIT: ev.type = EventType::Quit; break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            ev.type = EventType::Quit;
            break;
        }
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            repaint_all();  // the window system lost our pixels; ours are kept
        return false;
    case SDL_MOUSEMOTION:
        at(e.motion.x, e.motion.y);
        ev.type = EventType::Motion;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return false;
        at(e.button.x, e.button.y);
        ev.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::Press : EventType::Release;
        ev.button = e.button.button == SDL_BUTTON_LEFT ? 1 : 2;
        break;
    case SDL_MOUSEWHEEL: {
        // SDL counts away from the user as positive; GEM scrolls down the page for towards.
        const int dy = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.y : -e.wheel.y;
        if (dy == 0) return false;
        ev.type = EventType::Wheel;
        ev.wheel = int16_t(dy);
        break;
    }
    case SDL_KEYDOWN: {
        // The layout's character comes as text right behind its key.
        char typed = 0;
        SDL_Event text;
        if (SDL_PeepEvents(&text, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && text.type == SDL_TEXTINPUT) {
            SDL_PeepEvents(&text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
            if (text.text.text[0] && !text.text.text[1]) typed = text.text.text[0];
        }
        ev.key = sdl_bios_key_typed(e.key.keysym.sym, e.key.keysym.mod, typed);
        ev.shift = sdl_shift_state(e.key.keysym.mod);
        if (!ev.key) return false;
        ev.type = EventType::Key;
        break;
    }
    default: return false;
    }
    ev.x = mx_;
    ev.y = my_;
    return true;
}

bool SdlHost::next_event(Event& ev, int32_t timeout_ms) {
    if (!window_) return false;
    apply_pointer_visibility();
    const uint32_t start = SDL_GetTicks();
    for (;;) {
        SDL_Event e;
        int got;
        if (timeout_ms < 0) {
            got = SDL_WaitEvent(&e);
        } else {
            const uint32_t spent = SDL_GetTicks() - start;
            if (spent >= uint32_t(timeout_ms)) got = SDL_PollEvent(&e);
            else got = SDL_WaitEventTimeout(&e, int(uint32_t(timeout_ms) - spent));
        }
        if (!got) return false;
        if (translate(e, ev)) return true;
    }
}

// Hiding the pointer only matters to a pointer drawn into the screen; ours is
// the window system's, so a hide and show between two waits changes nothing.
void SdlHost::apply_pointer_visibility() {
    if (want_visible_ == visible_) return;
    visible_ = want_visible_;
    SDL_ShowCursor(visible_ ? SDL_ENABLE : SDL_DISABLE);
}

SDL_Cursor* SdlHost::system_cursor(SDL_SystemCursor id) {
    if (!cursors_[id]) cursors_[id] = SDL_CreateSystemCursor(id);
    return cursors_[id];
}

// A GEM pointer form as a colour cursor: mask pixels in mf_bg, data pixels
// in mf_fg, drawn at the window's scale.
SDL_Cursor* SdlHost::user_cursor(const MFORM& form) {
    const int s = scale_;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 16 * s, 16 * s, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return nullptr;
    const uint8_t* fg = gemscreen::palette[form.mf_fg & 15];
    const uint8_t* bg = gemscreen::palette[form.mf_bg & 15];
    const uint32_t fg_c = SDL_MapRGBA(surf->format, fg[0], fg[1], fg[2], 255);
    const uint32_t bg_c = SDL_MapRGBA(surf->format, bg[0], bg[1], bg[2], 255);
    for (int y = 0; y < 16 * s; ++y) {
        uint32_t* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surf->pixels) + size_t(y) * size_t(surf->pitch));
        for (int x = 0; x < 16 * s; ++x) {
            const uint16_t bit = uint16_t(0x8000u >> (x / s));
            uint32_t c = 0;  // transparent
            if (form.mf_mask[y / s] & bit) c = bg_c;
            if (form.mf_data[y / s] & bit) c = fg_c;
            row[x] = c;
        }
    }
    const int hx = std::clamp(int(form.mf_xhot), 0, 15) * s;
    const int hy = std::clamp(int(form.mf_yhot), 0, 15) * s;
    SDL_Cursor* c = SDL_CreateColorCursor(surf, hx, hy);
    SDL_FreeSurface(surf);
    return c;
}

void SdlHost::set_pointer(int16_t shape, const MFORM* form) {
    if (!window_) return;
    if (shape == shape_ && shape != USER_DEF) return;
    SDL_Cursor* c = nullptr;
    if (shape == USER_DEF && form) {
        SDL_Cursor* made = user_cursor(*form);
        if (made) {
            SDL_SetCursor(made);
            if (user_) SDL_FreeCursor(user_);
            user_ = made;
            shape_ = shape;
            return;
        }
    }
    switch (shape) {
    case TEXT_CRSR: c = system_cursor(SDL_SYSTEM_CURSOR_IBEAM); break;
    case HOURGLASS: c = system_cursor(SDL_SYSTEM_CURSOR_WAIT); break;
    case POINT_HAND: c = system_cursor(SDL_SYSTEM_CURSOR_HAND); break;
    case FLAT_HAND: c = system_cursor(SDL_SYSTEM_CURSOR_HAND); break;
    case THIN_CROSS: c = system_cursor(SDL_SYSTEM_CURSOR_CROSSHAIR); break;
    case THICK_CROSS: c = system_cursor(SDL_SYSTEM_CURSOR_CROSSHAIR); break;
    case OUTLN_CROSS: c = system_cursor(SDL_SYSTEM_CURSOR_SIZEALL); break;
    default: c = system_cursor(SDL_SYSTEM_CURSOR_ARROW); break;  // unknown shapes are the arrow
    }
    if (c) SDL_SetCursor(c);
    shape_ = shape;
}

}  // namespace

std::unique_ptr<Host> make_sdl_host() { return std::make_unique<SdlHost>(); }

}  // namespace gemhost
