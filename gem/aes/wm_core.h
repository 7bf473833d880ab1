// What the application, event and window-manager modules of the AES share
// beyond aes_internal.h: the message queue, rectangle arithmetic, the window
// table and the geometry of frame parts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gem/records.h"

namespace aes {

// --- Input (events.cpp) ---
// Takes one input event if one is due, without waiting for the user;
// keys go to the type-ahead buffer.
void poll_input();

// --- Message queue (appl.cpp) ---
bool take_message(int16_t out[8]);
bool messages_waiting();
void messages_reset();

// --- Locks (update.cpp) ---
void update_reset();

// --- Pointer (graf.cpp) ---
void pointer_reset();

// --- Rectangles (window_rects.cpp) ---
using Region = std::vector<GRECT>;

bool rect_empty(const GRECT& r);
// Intersection; w = h = 0 when the two do not meet.
GRECT rect_and(const GRECT& a, const GRECT& b);
bool rect_contains(const GRECT& r, int16_t x, int16_t y);
GRECT rect_union(const GRECT& a, const GRECT& b);
// The parts of r outside cut: band above, left, right, band below.
void rect_cut(const GRECT& r, const GRECT& cut, Region& out);
Region region_minus(const Region& a, const Region& b);
Region region_and(const Region& a, const GRECT& r);
// Bounding box of the region (w = h = 0 when empty).
GRECT region_bounds(const Region& a);
// The desktop area below the menu bar.
GRECT desk_area();
GRECT screen_rect();

// --- Window table (windows.cpp) ---
constexpr int MAX_WINDOWS = 64;  // handle 0 is the desktop

struct Window {
    bool used = false;
    bool open = false;
    int16_t kind = 0;
    GRECT curr{0, 0, 0, 0};
    GRECT prev{0, 0, 0, 0};
    GRECT full{0, 0, 0, 0};
    const char* name = nullptr;
    const char* info = nullptr;
    int16_t vslide = 0, vslsize = -1;
    int16_t hslide = 0, hslsize = -1;
    Region rects;          // visible parts of the frame, as of the last change
    size_t next_rect = 0;  // WF_NEXTXYWH position
};

// nullptr for an unused handle or the desktop.
Window* window(int16_t handle);
int16_t top_window();  // 0 when none is open
// Topmost open window whose frame holds the point, 0 for the desktop.
int16_t window_at(int16_t x, int16_t y);
// Visible parts of a window's frame (handle 0: of the desktop area).
const Region& visible(int16_t handle);

// --- Frame geometry (window_parts.cpp) ---
enum class Part : uint8_t {
    None,
    Border,
    Closer,
    Fuller,
    Title,
    Info,
    Up,
    Down,
    VTrack,
    VElevator,
    Left,
    Right,
    HTrack,
    HElevator,
    Sizer,
    Work
};

struct Layout {
    GRECT frame, work;
    GRECT title, closer, fuller, name, info;
    GRECT vbar, up, down, vtrack, velev;
    GRECT hbar, left, right, htrack, helev;
    GRECT sizer;
    bool has_title, has_info, has_vbar, has_hbar;
};

Layout layout(const Window& w);
Part part_at(const Layout& l, bool top, int16_t x, int16_t y);
// Elevator length and offset along a track (minimum one box), and back.
int16_t elevator_length(int16_t track, int16_t size, int16_t minimum);
int16_t elevator_offset(int16_t track, int16_t length, int16_t pos);
int16_t elevator_position(int16_t track, int16_t length, int16_t offset);

// --- Drawing (window_frames.cpp) ---
void paint_desktop(const GRECT& clip);
void draw_frame(int16_t handle, const GRECT& clip);
// Draws the window's frame in every visible part inside area.
void draw_frame_in(int16_t handle, const GRECT& area);
void invert_part(const GRECT& r, const GRECT& clip);

// --- Outlines and dragging (graf_drag.cpp) ---
void xor_outline(const GRECT& r);
// Rubber box anchored at (x, y) whose far corner keeps its offset (offx, offy) to the pointer.
void rubber(int16_t x, int16_t y, int16_t minw, int16_t minh, int16_t offx, int16_t offy, int16_t* endw, int16_t* endh);
// Drags an outline of length len along [lo, lo + room] following the pointer;
// returns its final offset from lo. start: the offset it began at.
int16_t drag_along(const GRECT& box, bool vertical, int16_t lo, int16_t room, int16_t start);

}  // namespace aes
