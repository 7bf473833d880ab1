// What the object, form and alert modules of the AES share: tree links, the
// look of an object (thickness and colours), drawing one object, the painting
// primitives they are made of, and editable-text formatting.
#pragma once
#include <cstdint>
#include <string>

#include "gem/records.h"

namespace aes {

// --- Tree links (objects.cpp) ---
// Longest sibling chain or parent walk followed before a tree is taken as broken.
constexpr int LINK_LIMIT = 4096;

// The object's real ob_spec, through INDIRECT.
OBSPEC object_spec(const OBJECT* tree, int16_t obj);
// NIL for the root, or when the links lead nowhere.
int16_t object_parent(const OBJECT* tree, int16_t obj);
// Absolute rectangle of an object.
GRECT object_rect(const OBJECT* tree, int16_t obj);
// Whether the object is the last of the tree array (LASTOB).
inline bool last_object(const OBJECT* tree, int16_t obj) { return (tree[obj].ob_flags & LASTOB) != 0; }

// --- The look of one object (objc_draw.cpp) ---
struct Look {
    int16_t th = 0;          // border thickness: > 0 inward, < 0 outward
    int16_t border = BLACK;  // frame colour
    int16_t text = BLACK;    // text colour
    bool text_replace = false;
    int16_t pattern = 0;   // fill pattern 0 hollow ... 7 solid
    int16_t fill = WHITE;  // fill colour
};
Look object_look(const OBJECT* tree, int16_t obj);
// The rectangle the state effects act on: r inset by th when th > 0.
GRECT effect_rect(const GRECT& r, int16_t th);
// Draws one object (not its children) at its absolute rectangle r, inside clip.
void draw_object(OBJECT* tree, int16_t obj, const GRECT& r, const GRECT& clip);

// Text drawn into an object's box: for the scope the clip is narrowed to the
// box, and given back after. Where nothing of the box is left, or the box is
// lower than the font, shows() is false and no text is drawn.
class TextArea {
public:
    TextArea(const GRECT& box, const GRECT& clip, bool small);
    ~TextArea();
    TextArea(const TextArea&) = delete;
    TextArea& operator=(const TextArea&) = delete;
    bool shows() const { return shows_; }

private:
    GRECT clip_;
    bool shows_;
};

// --- Pictures and user objects (objc_icon.cpp) ---
void draw_icon(const ICONBLK& ib, int16_t x, int16_t y, bool selected, const GRECT& clip);
void draw_image(const BITBLK& bb, int16_t x, int16_t y);
// Calls a G_PROGDEF object's routine; returns the state bits it leaves to the AES.
int16_t call_user(OBJECT* tree, int16_t obj, const GRECT& r, const GRECT& clip, int16_t prev, int16_t curr);

// Drawing takes the AES's clip for its own, hides the pointer, and gives both
// back at the end of the scope.
class DrawScope {
public:
    explicit DrawScope(const GRECT& clip);
    ~DrawScope();
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

private:
    bool on_;
    int16_t x1_, y1_, x2_, y2_;
};

// --- Painting (objc_paint.cpp): all on the AES's workstation, clip as set ---
void set_clip(const GRECT& clip);
// Solid or patterned fill in replace mode (pattern as in a colour word).
void paint_fill(const GRECT& r, int16_t colour, int16_t pattern);
// Plain solid rectangle in the given writing mode.
void paint_solid(const GRECT& r, int16_t colour, int16_t mode);
// One-pixel rectangle outline at inset `inset` (negative: outside r).
void paint_outline(const GRECT& r, int16_t inset, int16_t colour);
void paint_line(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t colour, int16_t mode);
void paint_xor(const GRECT& r);
void paint_dim(const GRECT& r);
// Text with its cell's top-left at (x, y); small selects the small font.
void paint_text(int16_t x, int16_t y, const char* text, bool small, int16_t colour, bool replace);
// Character cell of a font.
int16_t cell_w(bool small);
int16_t cell_h(bool small);
// A one-plane device-form bitmap (w x h, rows of whole words) with its 1-bits in colour.
void paint_bitmap(const void* data, int16_t w, int16_t h, int16_t x, int16_t y, int16_t colour);

// --- Editable text (objc_text.cpp) ---
// The text shown for a TEDINFO: the raw text for G_TEXT/G_BOXTEXT, the template
// filled with it for the editable kinds (a text starting with '@' shows empty).
std::string shown_text(const TEDINFO& ted, bool formatted);
int slot_count(const char* tmplt);
// Template column of slot `slot` (one past the last slot column when beyond them).
int slot_column(const char* tmplt, int slot);
// Top-left of the shown text of a TEDINFO object drawn at r.
void text_origin(const OBJECT* tree, int16_t obj, const GRECT& r, int16_t* x, int16_t* y);
// Left edge of text text_w pixels wide justified (TE_LEFT, TE_RIGHT, TE_CNTR)
// in the w pixels from x, as GEM places it: a centred text gets the odd pixel
// of its room before it, ((room + 1) / 2), and a text wider than w starts at
// x whatever its justification, the clip cutting it at the right.
int16_t justified_x(int x, int w, int text_w, int16_t just);

}  // namespace aes
