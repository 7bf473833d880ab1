// GEM's records and constants, by their published names: what the AES, the VDI,
// the host and the program share, below all of them.
#pragma once
#include <cstdint>

using WORD = int16_t;
using UWORD = uint16_t;
using LONG = int32_t;

// ob_spec holds either a 32-bit value (colour word, G_BOXCHAR word) or a pointer.
// Values live in the low 32 bits; pointers use the whole width.
using OBSPEC = intptr_t;

// Origin plus size, not two corners: the right edge lies at g_x + g_w, just outside the rectangle.
struct GRECT {
    int16_t g_x, g_y, g_w, g_h;
};

// A tree is an array of these, linked by index. ob_head and ob_tail name the first and last child,
// NIL if none; ob_next names the next sibling, and the last child's points back to its parent,
// which is how a walk climbs up again.
struct OBJECT {
    int16_t ob_next;
    int16_t ob_head;
    int16_t ob_tail;
    uint16_t ob_type;
    uint16_t ob_flags;
    uint16_t ob_state;
    // Pointer width changes the layout: with 8-byte pointers this field sits at offset 16 and the
    // record takes 32 bytes, not the 24 of a resource file, so file records must be converted
    // field by field.
    OBSPEC ob_spec;
    int16_t ob_x;
    int16_t ob_y;
    int16_t ob_width;
    int16_t ob_height;
};

struct TEDINFO {
    char* te_ptext;
    char* te_ptmplt;
    char* te_pvalid;
    int16_t te_font;
    int16_t te_junk1;
    int16_t te_just;
    int16_t te_color;
    int16_t te_junk2;
    int16_t te_thickness;
    // Both lengths count the terminating null, so a 10-character text has 11 here.
    int16_t te_txtlen;
    int16_t te_tmplen;
};

struct ICONBLK {
    int16_t* ib_pmask;
    int16_t* ib_pdata;
    char* ib_ptext;
    // The letter is in the low byte, the foreground colour in bits 12-15 and the background colour
    // in bits 8-11.
    int16_t ib_char;
    int16_t ib_xchar;
    int16_t ib_ychar;
    int16_t ib_xicon;
    int16_t ib_yicon;
    int16_t ib_wicon;
    int16_t ib_hicon;
    int16_t ib_xtext;
    int16_t ib_ytext;
    int16_t ib_wtext;
    int16_t ib_htext;
};

struct BITBLK {
    int16_t* bi_pdata;
    // Width in bytes, not pixels, and even because rows are whole words: 32 pixels give 4.
    int16_t bi_wb;
    int16_t bi_hl;
    int16_t bi_x;
    int16_t bi_y;
    int16_t bi_color;
};

struct PARMBLK {
    OBJECT* pb_tree;
    int16_t pb_obj;
    // The two states are equal when the object is drawn in full; they differ when only a state
    // change is to be shown.
    int16_t pb_prevstate;
    int16_t pb_currstate;
    int16_t pb_x, pb_y, pb_w, pb_h;
    int16_t pb_xc, pb_yc, pb_wc, pb_hc;
    intptr_t pb_parm;
};

// User-drawn object block (G_PROGDEF): the routine and its parameter.
struct APPLBLK {
    // Returns the ob_state bits the AES should still draw itself; 0 means the routine did it all.
    int16_t (*ab_code)(PARMBLK* pb);
    intptr_t ab_parm;
};
using USERBLK = APPLBLK;

struct MFDB {
    void* fd_addr;  // nullptr: the screen
    int16_t fd_w;
    int16_t fd_h;
    // Words per row of one plane: 640 pixels take 40.
    int16_t fd_wdwidth;
    int16_t fd_stand;
    int16_t fd_nplanes;
    int16_t fd_r1, fd_r2, fd_r3;
};

struct MFORM {
    int16_t mf_xhot, mf_yhot, mf_nplanes, mf_fg, mf_bg;
    uint16_t mf_mask[16];
    uint16_t mf_data[16];
};

// Object types.
enum : uint16_t {
    G_BOX = 20,
    G_TEXT = 21,
    G_BOXTEXT = 22,
    G_IMAGE = 23,
    G_PROGDEF = 24,
    // Same value as G_PROGDEF, so a switch can't have a case for both.
    G_USERDEF = 24,
    G_IBOX = 25,
    G_BUTTON = 26,
    G_BOXCHAR = 27,
    G_STRING = 28,
    G_FTEXT = 29,
    G_FBOXTEXT = 30,
    G_ICON = 31,
    G_TITLE = 32
};
// ob_flags.
enum : uint16_t {
    NONE = 0x0000,
    SELECTABLE = 0x0001,
    DEFAULT = 0x0002,
    EXIT = 0x0004,
    EDITABLE = 0x0008,
    RBUTTON = 0x0010,
    LASTOB = 0x0020,
    TOUCHEXIT = 0x0040,
    HIDETREE = 0x0080,
    // ob_spec then points to the real ob_spec value instead of holding it.
    INDIRECT = 0x0100
};
// ob_state.
enum : uint16_t {
    NORMAL = 0x0000,
    SELECTED = 0x0001,
    CROSSED = 0x0002,
    CHECKED = 0x0004,
    DISABLED = 0x0008,
    OUTLINED = 0x0010,
    SHADOWED = 0x0020
};
constexpr int16_t ROOT = 0;
constexpr int16_t NIL = -1;
constexpr int16_t MAX_DEPTH = 8;

// te_font, te_just.
enum : int16_t { IBM = 3, SMALL = 5 };
// Not the VDI's alignment order, where 1 is centre and 2 is right.
enum : int16_t { TE_LEFT = 0, TE_RIGHT = 1, TE_CNTR = 2 };

// objc_edit kinds.
enum : int16_t { ED_START = 0, ED_INIT = 1, ED_CHAR = 2, ED_END = 3 };

// Events.
enum : int16_t { MU_KEYBD = 0x01, MU_BUTTON = 0x02, MU_M1 = 0x04, MU_M2 = 0x08, MU_MESAG = 0x10, MU_TIMER = 0x20 };
// The same bits that sdl_shift_state builds.
enum : int16_t { K_RSHIFT = 0x01, K_LSHIFT = 0x02, K_CTRL = 0x04, K_ALT = 0x08 };

// Messages.
enum : int16_t {
    MN_SELECTED = 10,
    WM_REDRAW = 20,
    WM_TOPPED = 21,
    WM_CLOSED = 22,
    WM_FULLED = 23,
    WM_ARROWED = 24,
    WM_HSLID = 25,
    WM_VSLID = 26,
    WM_SIZED = 27,
    WM_MOVED = 28,
    WM_NEWTOP = 29,
    WM_UNTOPPED = 30,
    WM_ONTOP = 31,
    AC_OPEN = 40,
    AC_CLOSE = 41,
    AP_TERM = 50
};
enum : int16_t {
    // The values are made of bits: 1 is down or right, 2 a line instead of a page, 4 horizontal.
    // WA_RTLINE is 4 + 2 + 1 = 7.
    WA_UPPAGE = 0,
    WA_DNPAGE = 1,
    WA_UPLINE = 2,
    WA_DNLINE = 3,
    WA_LFPAGE = 4,
    WA_RTPAGE = 5,
    WA_LFLINE = 6,
    WA_RTLINE = 7
};

// Window kinds.
enum : int16_t {
    NAME = 0x0001,
    CLOSER = 0x0002,
    FULLER = 0x0004,
    MOVER = 0x0008,
    INFO = 0x0010,
    SIZER = 0x0020,
    UPARROW = 0x0040,
    DNARROW = 0x0080,
    VSLIDE = 0x0100,
    LFARROW = 0x0200,
    RTARROW = 0x0400,
    HSLIDE = 0x0800,
    HOTCLOSE = 0x1000
};
// wind_get / wind_set fields.
enum : int16_t {
    WF_KIND = 1,
    WF_NAME = 2,
    WF_INFO = 3,
    WF_WORKXYWH = 4,
    WF_CURRXYWH = 5,
    WF_PREVXYWH = 6,
    WF_FULLXYWH = 7,
    WF_HSLIDE = 8,
    WF_VSLIDE = 9,
    WF_TOP = 10,
    WF_FIRSTXYWH = 11,
    WF_NEXTXYWH = 12,
    WF_NEWDESK = 14,
    WF_HSLSIZE = 15,
    WF_VSLSIZE = 16,
    WF_SCREEN = 17
};
enum : int16_t { WC_BORDER = 0, WC_WORK = 1 };
// Each BEG needs its matching END, as the calls nest.
enum : int16_t { END_UPDATE = 0, BEG_UPDATE = 1, END_MCTRL = 2, BEG_MCTRL = 3 };

// form_dial.
enum : int16_t { FMD_START = 0, FMD_GROW = 1, FMD_SHRINK = 2, FMD_FINISH = 3 };

// graf_mouse shapes.
enum : int16_t {
    ARROW = 0,
    TEXT_CRSR = 1,
    HOURGLASS = 2,
    // Another name for HOURGLASS, with the same value.
    BUSY_BEE = 2,
    POINT_HAND = 3,
    FLAT_HAND = 4,
    THIN_CROSS = 5,
    THICK_CROSS = 6,
    OUTLN_CROSS = 7,
    USER_DEF = 255,
    M_OFF = 256,
    M_ON = 257
};

// rsrc_gaddr types.
enum : int16_t {
    R_TREE = 0,
    R_OBJECT = 1,
    R_TEDINFO = 2,
    R_ICONBLK = 3,
    R_BITBLK = 4,
    R_STRING = 5,
    R_IMAGEDATA = 6,
    R_OBSPEC = 7,
    R_TEPTEXT = 8,
    R_TEPTMPLT = 9,
    R_TEPVALID = 10,
    R_IBPMASK = 11,
    R_IBPDATA = 12,
    R_IBPTEXT = 13,
    R_BIPDATA = 14,
    // Gives the address of the pointer to a free string, where R_STRING gives the string itself.
    R_FRSTR = 15,
    R_FRIMG = 16
};

// VDI writing modes and fill interiors.
enum : int16_t { MD_REPLACE = 1, MD_TRANS = 2, MD_XOR = 3, MD_ERASE = 4 };
enum : int16_t { FIS_HOLLOW = 0, FIS_SOLID = 1, FIS_PATTERN = 2, FIS_HATCH = 3, FIS_USER = 4 };
// Raster logic ops of vro_cpyfm.
enum : int16_t {
    // Each value is the result table of its operation: bit 3 is the result for S=0 D=0, bit 2 for
    // S=0 D=1, bit 1 for S=1 D=0, bit 0 for S=1 D=1. S_XOR_D is 4 + 2 = 6.
    ALL_WHITE = 0,
    S_AND_D = 1,
    S_AND_NOTD = 2,
    S_ONLY = 3,
    NOTS_AND_D = 4,
    D_ONLY = 5,
    S_XOR_D = 6,
    S_OR_D = 7,
    NOT_SORD = 8,
    NOT_SXORD = 9,
    D_INVERT = 10,
    S_OR_NOTD = 11,
    NOT_D = 12,
    NOTS_OR_D = 13,
    NOT_SANDD = 14,
    ALL_BLACK = 15
};
// VDI colour indices.
enum : int16_t {
    WHITE = 0,
    BLACK = 1,
    RED = 2,
    GREEN = 3,
    BLUE = 4,
    CYAN = 5,
    YELLOW = 6,
    MAGENTA = 7,
    // From here on, each index is the base colour plus 8: LRED is RED + 8 = 10.
    LWHITE = 8,
    LBLACK = 9,
    LRED = 10,
    LGREEN = 11,
    LBLUE = 12,
    LCYAN = 13,
    LYELLOW = 14,
    LMAGENTA = 15
};

// The screen of this GEM (640 x 480, 16 colours).
constexpr int16_t SCREEN_W = 640;
// SCREEN_W * SCREEN_H is 307200: fine as an int, too big for a WORD.
constexpr int16_t SCREEN_H = 480;

// Capacity of path buffers handed to fsel_input and shel_find: any host path fits.
constexpr int GEM_PATH_MAX = 4096;
constexpr int GEM_NAME_MAX = 256;
