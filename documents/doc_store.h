// The table of open icon collections and each collection's icon store.
#pragma once
#include <cstdint>

#include "gem/gem.h"

// The format a document was read from and is saved in.
enum : int16_t { FMT_NONE = 0, FMT_DESKTOP = 1, FMT_ICO = 2, FMT_RCS = 3 };

constexpr int MAX_DOCS = 8;
constexpr int MAX_DOC_ICONS = 72;
// caption_buf holds at most 77 characters and the NUL.
constexpr int CAPTION_BUF_SIZE = 78;
// First sizes of the two byte buffers; neither grows past 65535 bytes.
constexpr uint16_t DOC_TEXT_START = 2048;
constexpr uint16_t DOC_BITS_START = 24576;
constexpr uint32_t DOC_BUFFER_LIMIT = 65535;
// Cell of the document grid, and the grid's left and top margin.
constexpr int16_t DOC_CELL_W = 80;
constexpr int16_t DOC_CELL_H = 42;
constexpr int16_t DOC_MARGIN = 8;
// Rows grow for taller icons, but 72 of them one under the other must still
// fit the 16-bit grid height with its margins.
constexpr int16_t DOC_ROW_MAX = (INT16_MAX - 2 * DOC_MARGIN) / MAX_DOC_ICONS;

// What the file a collection was read from holds that the collection does
// not: the colour and alpha of images made 2-colour on reading, and images
// left out. Writing over that file destroys them; a file TAMBEX wrote holds
// nothing more than its collection.
struct FileLosses {
    uint8_t coloured;  // some image had more than two colours, or alpha
    int16_t unread;    // images left out
};

struct DOCWIN {
    int16_t in_use;
    int16_t handle;
    char title[GEM_PATH_MAX + 3];  // " name ": holds any host path
    // The file the collection was read from or last saved to, as the DOS
    // layer names it; empty for one that has no file of its own yet.
    char path[GEM_PATH_MAX + 1];
    char info[80];
    ICONBLK* icons;
    uint16_t icons_size;
    uint16_t icon_count;
    char* text;
    uint16_t text_size;
    uint16_t text_used;
    uint8_t* bits;
    uint16_t bits_size;
    uint16_t bits_used;
    OBJECT* tree;
    uint16_t tree_size;
    uint8_t modified;
    GRECT work;
    int16_t content_h;
    int16_t columns;
    int16_t scroll_y;
    int16_t format;
    int16_t row_h;           // height of every row of the grid, chosen by doc_layout
    int16_t col_w;           // width of every column of the grid, chosen by doc_layout
    FileLosses file_losses;  // of the file at path, set by its reader
};

extern DOCWIN doc_win[MAX_DOCS];

// Shared caption text of the icon about to be added.
extern char caption_buf[];

// The lowest free slot, cleared, or -1 when all MAX_DOCS are in use.
int16_t doc_alloc();
void doc_free(int16_t doc);
int16_t doc_ensure_buffers(DOCWIN* d);
// Result of doc_add_icon and doc_add_icons when the document has no room
// left: MAX_DOC_ICONS icons, or byte buffers that would pass their limit.
// Anything else refused (an icon of a size the store cannot hold, memory
// running out) is -1. The store tells nobody: its caller says why.
constexpr int16_t DOC_FULL = -2;
// 0, DOC_FULL or -1.
int16_t doc_add_icon(int16_t doc, const ICONBLK* src);
// The form of the planes handed to the store: standard form, as files and
// samples hold them, or already the display's device form.
enum class PlaneForm { STANDARD, DEVICE };
// The n icons of list added as n calls of doc_add_icon would add them (the
// icons before one that fails stay; 0 when all were added, else DOC_FULL or
// -1 as that icon's doc_add_icon would give), with
// the buffers grown once and the planes converted in one pass. A reader
// whose icons share bitmaps converts each bitmap once and hands over
// device form.
int16_t doc_add_icons(int16_t doc, const ICONBLK* list, int16_t n, PlaneForm form = PlaneForm::STANDARD);
void doc_set_caption(int16_t k, DOCWIN* d, const char* caption);
// The tree's object for entry n (the last, just stored): an icon referring to
// that entry, added under the root as the tree's last object.
void doc_append_object(DOCWIN* d, int16_t n);

// Bytes of one plane of a w x h icon as the store keeps it (whole 16-bit words
// per row), or -1 when the store cannot take that size at all: w or h not
// positive, w not a multiple of 16, or the two planes larger than the biggest
// bitmap buffer.
// Inline: readers ask it of every icon, and the store again as it takes each.
inline int32_t doc_plane_bytes(int16_t w, int16_t h) {
    // The largest bitmap buffer that doubling reaches without passing the limit.
    constexpr int32_t largest = [] {
        uint32_t size = DOC_BITS_START;
        while (size * 2 <= DOC_BUFFER_LIMIT) size *= 2;
        return int32_t(size);
    }();
    if (w <= 0 || h <= 0 || w % 16 != 0) return -1;
    const int32_t plane = int32_t(w / 16) * 2 * h;
    if (2 * plane > largest) return -1;
    return plane;
}
// The root's box colour word from the window colour and shade settings.
OBSPEC doc_root_colour();
// How far across its cell an icon reaches, picture or caption box: a
// document's columns are as wide as its widest icon.
inline int32_t doc_icon_span(const ICONBLK& ib) {
    const int32_t picture = int32_t(ib.ib_xicon) + ib.ib_wicon, caption = int32_t(ib.ib_xtext) + ib.ib_wtext;
    return picture > caption ? picture : caption;
}
// How far down its cell an icon reaches, picture or caption box: a
// document's rows are as tall as its tallest icon.
inline int32_t doc_icon_reach(const ICONBLK& ib) {
    const int32_t picture = int32_t(ib.ib_yicon) + ib.ib_hicon, caption = int32_t(ib.ib_ytext) + ib.ib_htext;
    return picture > caption ? picture : caption;
}
