// The file selector: a modal dialog with the directory line, the selection
// line, a scrolling list of folders and matching files, OK and Cancel. Asked
// for several files, its list also takes Shift-click (a range) and
// Ctrl-click (one file more or less).
#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/fsel_field.h"
#include "gem/aes/fsel_list.h"
#include "gem/aes/keys.h"
#include "gem/records.h"

namespace aes::fsel {

namespace {

constexpr int ROWS = 10;           // names shown at a time
constexpr int ROW_COLS = 39;       // characters of a row
constexpr int DIR_COLS = 47;       // characters of the directory line
constexpr int SEL_COLS = 29;       // characters of the selection line
constexpr size_t TITLE_COLS = 58;  // characters of the title line
constexpr long WHEEL_ROWS = 3;     // rows a notch of the wheel scrolls

// The dialog's objects, in tree order.
enum : int16_t {
    O_ROOT,
    O_TITLE,
    O_DIR_LABEL,
    O_DIR,
    O_SEL_LABEL,
    O_SEL,
    O_LIST,
    O_ROW0,
    O_UP = O_ROW0 + ROWS,
    O_TRACK,
    O_SLIDER,
    O_DOWN,
    O_OK,
    O_CANCEL,
    O_COUNT
};

// Colour words: black frame of one pixel, white inside; the track is dotted.
constexpr uint32_t WHITE_BOX = 0x00011100;
constexpr uint32_t DOTTED_BOX = 0x00011111;
constexpr int16_t FIELD_COLOUR = 0x1180;  // black text on white, replace mode

// The selector's own words for a folder it cannot list.
const char* fault_alert(ReadFault fault) {
    switch (fault) {
    case ReadFault::none: return nullptr;
    case ReadFault::denied: return "[3][This folder cannot be read:|you have no permission to|look into it.][ OK ]";
    case ReadFault::missing: return "[3][This folder cannot be read:|there is no folder of|that name.][ OK ]";
    case ReadFault::not_folder:
        return "[3][This folder cannot be read:|a part of its path is a file,|not a folder.][ OK ]";
    case ReadFault::no_drive: return "[3][This folder cannot be read:|there is no such drive.][ OK ]";
    case ReadFault::other: break;
    }
    return "[3][This folder cannot be read.][ OK ]";
}

// Messages that came while the selector ran belong to the program: they are
// handed back when it ends, however it ends.
class HandBack {
public:
    // Keeps a reference, not a copy: messages added after construction are posted too, and the
    // vector must outlive this object.
    explicit HandBack(const std::vector<std::array<int16_t, 8>>& held) : held_(held) {}
    ~HandBack() {
        for (const auto& msg : held_) post_message(msg.data());
    }
    HandBack(const HandBack&) = delete;
    HandBack& operator=(const HandBack&) = delete;

private:
    const std::vector<std::array<int16_t, 8>>& held_;
};

class Dialog {
public:
    Dialog(const char* path, const char* sel, const char* label, bool several) : several_(several) {
        // What the selector is for, in its title line, cut to what the line holds.
        title_ = label && *label ? label : "ITEM SELECTOR";
        if (title_.size() > TITLE_COLS) title_.resize(TITLE_COLS);
        build();
        sel_.set(sel ? sel : "");
        // A name offered is taken whole by Return, and replaced by what is typed.
        offered_ = !sel_.empty();
        go(split_spec(path ? path : ""));
    }

    // Runs the dialog; 1 for OK, 0 for Cancel.
    int16_t run() {
        // Centred on the screen; the area taken includes the 3-pixel outline.
        OBJECT& root = tree_[O_ROOT];
        root.ob_x = int16_t((SCREEN_W - root.ob_width) / 2);
        root.ob_y = int16_t((SCREEN_H - root.ob_height) / 2);
        area_ = {int16_t(root.ob_x - 3), int16_t(root.ob_y - 3), int16_t(root.ob_width + 6),
                 int16_t(root.ob_height + 6)};
        save_area(area_, saved_);
        const HandBack hand_back(held_messages_);
        const RestoredArea put_back(saved_);
        const HeldLock update(BEG_UPDATE), mouse(BEG_MCTRL);
        const WheelTaker wheel;
        draw(O_ROOT);
        tell_fault();
        return loop();
    }

    const std::string& dir_text() const { return dir_.host(); }
    const std::string& sel_text() const { return sel_.host(); }
    // The files picked in the list, in its order.
    std::vector<std::string> picked_names() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < picked_.size(); ++i)
            if (picked_[i]) out.push_back(entries_[i].name);
        return out;
    }

private:
    void build() {
        tree_.assign(O_COUNT, OBJECT{});
        for (int16_t i = 0; i < O_COUNT; ++i) tree_[i] = OBJECT{NIL, NIL, NIL, G_IBOX, NONE, NORMAL, 0, 0, 0, 0, 0};
        const int16_t W = WCHAR, H = HCHAR;
        place(O_ROOT, G_BOX, WHITE_BOX, 0, 0, 62 * W, 280);
        tree_[O_ROOT].ob_state = OUTLINED;
        const int title_w = int(title_.size()) * W;
        place(O_TITLE, G_STRING, text_spec(title_.c_str()), (62 * W - title_w) / 2, 8, title_w, H);
        place(O_DIR_LABEL, G_STRING, text_spec("Directory:"), 2 * W, 40, 10 * W, H);
        place(O_DIR, G_BOXTEXT, ted_spec(dir_ted_, dir_show_.data()), 13 * W, 38, (DIR_COLS + 1) * W, 20);
        place(O_SEL_LABEL, G_STRING, text_spec("Selection:"), 2 * W, 68, 10 * W, H);
        place(O_SEL, G_BOXTEXT, ted_spec(sel_ted_, sel_show_.data()), 13 * W, 66, (SEL_COLS + 1) * W, 20);
        place(O_LIST, G_BOX, WHITE_BOX, 2 * W, 100, 40 * W, ROWS * H + 4);
        for (int i = 0; i < ROWS; ++i)
            place(int16_t(O_ROW0 + i), G_STRING, text_spec(rows_[size_t(i)].data()), 2, int16_t(2 + i * H), 40 * W - 4,
                  H);
        place(O_UP, G_BOXCHAR, WHITE_BOX | (uint32_t('^') << 24), 42 * W, 100, 20, 20);
        place(O_TRACK, G_BOX, DOTTED_BOX, 42 * W, 120, 20, ROWS * H + 4 - 40);
        place(O_SLIDER, G_BOX, WHITE_BOX, 0, 0, 20, ROWS * H + 4 - 40);
        place(O_DOWN, G_BOXCHAR, WHITE_BOX | (uint32_t('v') << 24), 42 * W, 100 + ROWS * H + 4 - 20, 20, 20);
        place(O_OK, G_BUTTON, text_spec("OK"), 47 * W, 180, 12 * W, 20);
        tree_[O_OK].ob_flags = SELECTABLE | DEFAULT | EXIT;
        place(O_CANCEL, G_BUTTON, text_spec("Cancel"), 47 * W, 224, 12 * W, 20);
        tree_[O_CANCEL].ob_flags = SELECTABLE | EXIT | LASTOB;

        for (int16_t i = O_TITLE; i <= O_LIST; ++i) link(O_ROOT, i);
        for (int16_t i = O_ROW0; i < O_ROW0 + ROWS; ++i) link(O_LIST, i);
        link(O_ROOT, O_UP);
        link(O_ROOT, O_TRACK);
        link(O_TRACK, O_SLIDER);
        for (int16_t i = O_DOWN; i <= O_CANCEL; ++i) link(O_ROOT, i);
    }

    void place(int16_t obj, uint16_t type, OBSPEC obspec, int x, int y, int w, int h) {
        OBJECT& ob = tree_[obj];
        ob.ob_type = type;
        ob.ob_spec = obspec;
        ob.ob_x = int16_t(x);
        ob.ob_y = int16_t(y);
        ob.ob_width = int16_t(w);
        ob.ob_height = int16_t(h);
    }
    static OBSPEC text_spec(const char* s) { return reinterpret_cast<OBSPEC>(s); }
    OBSPEC ted_spec(TEDINFO& ted, char* text) {
        ted = TEDINFO{text, empty_, empty_, IBM, 0, TE_LEFT, FIELD_COLOUR, 0, 1, 0, 0};
        return reinterpret_cast<OBSPEC>(&ted);
    }
    // Links child last under parent.
    void link(int16_t parent, int16_t child) {
        OBJECT& p = tree_[parent];
        tree_[child].ob_next = parent;
        if (p.ob_tail == NIL) p.ob_head = child;
        else tree_[p.ob_tail].ob_next = child;
        p.ob_tail = child;
    }

    // --- What the dialog shows ---

    void go(const DirSpec& dir_line) {
        spec_ = dir_line;
        dir_.set(spec_.text());
        entries_ = list_folder(spec_, &fault_);
        top_ = 0;
        picked_.assign(entries_.size(), false);
        anchor_ = -1;
        show_fields();
        show_list();
    }

    // A line too long for its box shows its end, where the cursor is.
    static void show_line(const std::string& text, bool active, size_t cols, char* out) {
        std::string s = text;
        if (active) s += '_';
        // With 29 columns, 35 characters and the cursor make 36, shown as '<' and the last 28. The
        // result never exceeds cols, so out needs cols + 1 bytes.
        if (cols > 1 && s.size() > cols) {
            std::string shown(1, '<');
            shown.append(s, s.size() - (cols - 1), std::string::npos);
            s.swap(shown);
        }
        std::memcpy(out, s.data(), s.size());
        out[s.size()] = '\0';
    }

    void show_fields() {
        show_line(dir_.shown(), active_ == O_DIR, DIR_COLS, dir_show_.data());
        show_line(sel_.shown(), active_ == O_SEL, SEL_COLS, sel_show_.data());
    }

    // 25 entries give 15; the test keeps the unsigned subtraction from wrapping on a short list.
    size_t max_top() const { return entries_.size() > ROWS ? entries_.size() - ROWS : 0; }

    void show_list() {
        for (int i = 0; i < ROWS; ++i) {
            const size_t idx = top_ + size_t(i);
            char* row = rows_[size_t(i)].data();
            OBJECT& ob = tree_[size_t(O_ROW0 + i)];
            ob.ob_state = NORMAL;
            if (idx >= entries_.size()) {
                row[0] = '\0';
                continue;
            }
            // Folders are marked in front; a name too long for the row is cut with '~'.
            std::string s = (entries_[idx].is_dir ? "> " : "  ") + dos_shown_name(entries_[idx].name);
            if (s.size() > ROW_COLS) s = s.substr(0, ROW_COLS - 1) + "~";
            std::memcpy(row, s.data(), s.size());
            row[s.size()] = '\0';
            if (picked_[idx]) ob.ob_state = SELECTED;
        }
        // The slider shows the visible part of the list and where it lies.
        const int track = tree_[O_TRACK].ob_height;
        const size_t count = entries_.size();
        int h = track;
        int y = 0;
        if (count > ROWS) {
            h = std::max(int(HCHAR), int(int64_t(track) * ROWS / int64_t(count)));
            y = int((int64_t(track - h) * int64_t(top_) + int64_t(max_top()) / 2) / int64_t(max_top()));
        }
        tree_[O_SLIDER].ob_y = int16_t(y);
        tree_[O_SLIDER].ob_height = int16_t(h);
    }

    void draw(int16_t obj) { objc_draw(tree_.data(), obj, MAX_DEPTH, area_.g_x, area_.g_y, area_.g_w, area_.g_h); }
    void draw_fields() {
        show_fields();
        draw(O_DIR);
        draw(O_SEL);
    }
    void draw_list() {
        show_list();
        draw(O_LIST);
        draw(O_TRACK);
    }
    void redraw_all() {
        draw_fields();
        draw_list();
    }

    // Takes a signed value so that callers can step past either end: -1 from the top is clamped to
    // 0 and, as nothing moved, draws nothing.
    void scroll_to(long top) {
        const size_t t = size_t(std::clamp(top, 0L, long(max_top())));
        if (t == top_) return;
        top_ = t;
        draw_list();
    }

    // --- Input ---

    int16_t loop() {
        for (;;) {
            int16_t msg[8] = {0}, mx = 0, my = 0, mb = 0, ks = 0, key = 0, clicks = 0;
            const int16_t ev = evnt_multi(MU_KEYBD | MU_BUTTON | MU_MESAG, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, msg,
                                          0, 0, &mx, &my, &mb, &ks, &key, &clicks);
            if (ev & MU_MESAG) {
                std::array<int16_t, 8> held;
                std::copy(msg, msg + 8, held.begin());
                held_messages_.push_back(held);
                if (msg[0] == AP_TERM) return 0;  // the host is closing: leave as Cancel
            }
            int16_t r = -1;
            if (ev == 0) scroll_to(long(top_) + WHEEL_ROWS * take_wheel());
            if (ev & MU_BUTTON) r = on_press(mx, my, clicks, ks);
            if (r < 0 && (ev & MU_KEYBD)) r = on_key(uint16_t(key));
            if (r >= 0) return r;
            tell_fault();
        }
    }

    // OK leaves, unless the directory line was changed: then it is read anew.
    int16_t confirm() {
        // After an edit, the first OK only lists the new folder; go sets line and spec_ alike, so
        // the next one can leave.
        if (dir_.host() != spec_.text()) {
            go(split_spec(dir_.host()));
            redraw_all();
            return -1;
        }
        return 1;
    }

    void enter_folder(const std::string& name) {
        // name may refer into entries_, which go replaces; it is used only by enter, before go
        // runs.
        go(enter(spec_, name));
        redraw_all();
    }

    // A folder that could not be read is listed with only the way back up; the
    // alert says why. Shown once the press or key that led there is over.
    void tell_fault() {
        const char* text = fault_alert(fault_);
        // Cleared first, since the loop calls this after each event and a fault is to be told
        // once.
        fault_ = ReadFault::none;
        if (text) form_alert(1, text);
    }

    int16_t on_press(int16_t x, int16_t y, int16_t clicks, int16_t kstate) {
        const int16_t obj = objc_find(tree_.data(), O_ROOT, MAX_DEPTH, x, y);
        int16_t r = -1;
        if (obj >= O_ROW0 && obj < O_ROW0 + ROWS) {
            r = on_row(top_ + size_t(obj - O_ROW0), clicks, kstate);
        } else if (obj == O_UP) {
            scroll_to(long(top_) - 1);
        } else if (obj == O_DOWN) {
            scroll_to(long(top_) + 1);
        } else if (obj == O_TRACK) {
            int16_t sx = 0, sy = 0;
            objc_offset(tree_.data(), O_SLIDER, &sx, &sy);
            scroll_to(long(top_) + (y < sy ? -ROWS : ROWS));
        } else if (obj == O_SLIDER) {
            if (max_top() > 0) {
                const long v = graf_slidebox(tree_.data(), O_TRACK, O_SLIDER, 1);
                scroll_to((v * long(max_top()) + 500) / 1000);
            }
        } else if (obj == O_DIR || obj == O_SEL) {
            active_ = obj;
            draw_fields();
        } else if (obj == O_OK) {
            r = confirm();
        } else if (obj == O_CANCEL) {
            r = 0;
        }
        wait_buttons_up();
        return r;
    }

    // A plain click picks one file (two open it) or enters a folder. Where
    // several are wanted, Ctrl-click adds or drops a file and Shift-click
    // picks the files from the one clicked last to this one (with Ctrl too,
    // beside those already picked); folders are left alone by both.
    int16_t on_row(size_t idx, int16_t clicks, int16_t kstate) {
        if (idx >= entries_.size()) return -1;
        const Entry& e = entries_[idx];
        const bool ctrl = several_ && (kstate & K_CTRL) != 0;
        const bool shift = several_ && (kstate & (K_LSHIFT | K_RSHIFT)) != 0 && anchor_ >= 0;
        if (e.is_dir) {
            if (!ctrl && !shift) enter_folder(e.name);
            return -1;
        }
        if (!ctrl) picked_.assign(entries_.size(), false);
        if (shift) {
            const size_t a = size_t(anchor_);
            for (size_t i = std::min(a, idx); i <= std::max(a, idx); ++i)
                if (!entries_[i].is_dir) picked_[i] = true;
        } else {
            picked_[idx] = ctrl ? !picked_[idx] : true;
            anchor_ = int(idx);
        }
        // The name line shows the first file picked: the one fsel_input hands back.
        const std::vector<std::string> names = picked_names();
        sel_.set(names.empty() ? std::string() : names.front());
        offered_ = false;
        draw_fields();
        draw_list();
        return clicks >= 2 && !ctrl && !shift ? 1 : -1;
    }

    // A name typed stands alone: the files picked in the list are let go.
    void drop_picked() {
        if (std::find(picked_.begin(), picked_.end(), true) == picked_.end()) return;
        picked_.assign(entries_.size(), false);
        anchor_ = -1;
        draw_list();
    }

    int16_t on_key(uint16_t key) {
        const uint8_t ch = uint8_t(key & 0xFF);
        const bool offered = offered_;
        offered_ = false;
        Field& text = active_ == O_DIR ? dir_ : sel_;
        if (ch == '\r') return confirm();
        if (key == KEY_PGUP) {
            scroll_to(long(top_) - ROWS);
        } else if (key == KEY_PGDN) {
            scroll_to(long(top_) + ROWS);
        } else if (ch == '\t' || key == KEY_UP || key == KEY_DOWN) {
            active_ = active_ == O_DIR ? O_SEL : O_DIR;
        } else if (ch == 0x1B) {
            // Escape clears the line; on an empty line it leaves, as Cancel.
            if (text.empty()) return 0;
            text.clear();
            if (active_ == O_SEL) drop_picked();
        } else if (ch == '\b') {
            text.erase_last();
            if (active_ == O_SEL) drop_picked();
        } else if (ch >= 0x20 && ch != 0x7F) {
            if (offered && active_ == O_SEL) text.clear();
            text.type(ch);
            if (active_ == O_SEL) drop_picked();
        } else {
            return -1;
        }
        draw_fields();
        return -1;
    }

    std::string title_;
    // Sized once in build; the objects point at the texts and TEDINFOs below.
    std::vector<OBJECT> tree_;
    TEDINFO dir_ted_{}, sel_ted_{};
    char empty_[1] = "";
    std::array<char, DIR_COLS + 2> dir_show_{};
    std::array<char, SEL_COLS + 2> sel_show_{};
    std::array<std::array<char, ROW_COLS + 1>, ROWS> rows_{};

    DirSpec spec_;
    std::vector<Entry> entries_;
    size_t top_ = 0;
    const bool several_;        // Shift- and Ctrl-click pick more than one file
    std::vector<bool> picked_;  // of entries_: shown selected
    int anchor_ = -1;           // the file a Shift-click's range runs from
    // The name line takes as much as the folder line: a name too long for
    // the caller is refused whole when the selector ends, never cut by
    // keys that silently stop counting.
    Field dir_{size_t(GEM_PATH_MAX - 1)}, sel_{size_t(GEM_PATH_MAX - 1)};
    int16_t active_ = O_SEL;
    bool offered_ = false;               // the selection line holds the name offered, untouched
    ReadFault fault_ = ReadFault::none;  // of the folder listed last, until told

    GRECT area_{0, 0, 0, 0};
    SavedArea saved_;
    std::vector<std::array<int16_t, 8>> held_messages_;
};

void copy_out(const std::string& s, char* out, size_t cap) {
    // cap must be at least 1, or cap - 1 wraps.
    const size_t n = std::min(s.size(), cap - 1);
    std::memcpy(out, s.data(), n);
    out[n] = '\0';
}

bool name_too_long = false;
// The files picked besides the one handed back in sel, by the last selector
// that was asked for several and left with OK.
std::vector<std::string> extra_names;

int16_t run_selector(char* path, char* sel, int16_t* button, const char* label, bool several) {
    extra_names.clear();
    if (!path || !sel) return 0;
    // Out of memory, the selector ends as cancelled, path and name as they
    // were: the dialog's scope puts back the screen and gives back the locks.
    try {
        Dialog dialog(path, sel, label, several);
        const int16_t b = dialog.run();
        std::vector<std::string> picked = several && b == 1 ? dialog.picked_names() : std::vector<std::string>();
        copy_out(dialog.dir_text(), path, GEM_PATH_MAX);
        const std::string& name = dialog.sel_text();
        name_too_long = name.size() > size_t(GEM_NAME_MAX - 1);
        copy_out(name_too_long ? std::string() : name, sel, GEM_NAME_MAX);
        // The name line shows the first file picked; the rest follow it.
        if (picked.size() > 1 && picked.front() == name) extra_names.assign(picked.begin() + 1, picked.end());
        if (button) *button = b;
    } catch (const std::bad_alloc&) {
        extra_names.clear();
        if (button) *button = 0;
    }
    return 1;
}

}  // namespace

}  // namespace aes::fsel

bool fsel_name_too_long() { return aes::fsel::name_too_long; }

int16_t fsel_input(char* path, char* sel, int16_t* button) { return fsel_exinput(path, sel, button, nullptr); }

int16_t fsel_exinput(char* path, char* sel, int16_t* button, const char* label) {
    return aes::fsel::run_selector(path, sel, button, label, false);
}

int16_t fsel_multi(char* path, char* sel, int16_t* button, const char* label) {
    return aes::fsel::run_selector(path, sel, button, label, true);
}

int16_t fsel_extra_count() { return int16_t(std::min(aes::fsel::extra_names.size(), size_t(INT16_MAX))); }

const char* fsel_extra_name(int16_t i) {
    if (i < 0 || size_t(i) >= aes::fsel::extra_names.size()) return nullptr;
    return aes::fsel::extra_names[size_t(i)].c_str();
}
