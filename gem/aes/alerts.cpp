// form_alert: the alert string taken apart, laid out as PC GEM lays out its
// alerts (picture at the left, the lines, the buttons stacked at the right),
// run over the saved screen and put away again.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "gem/aes.h"
#include "gem/aes/aes_internal.h"
#include "gem/aes/alerts.h"
#include "gem/aes/objects.h"

namespace aes {
namespace {

// Reads one bracketed part starting at p ('[' expected), split at single '|'.
// Returns false when there is no part.
bool read_part(const char*& p, std::vector<std::string>& out) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (*p != '[') return false;
    ++p;
    out.emplace_back();
    for (; *p != '\0'; ++p) {
        if ((p[0] == '|' && p[1] == '|') || (p[0] == ']' && p[1] == ']')) {
            out.back() += *p++;
        } else if (*p == '|') {
            out.emplace_back();
        } else if (*p == ']') {
            ++p;
            return true;
        } else {
            out.back() += *p;
        }
    }
    return true;  // an unclosed last part keeps what it holds
}

void cut(std::vector<std::string>& parts, size_t count, size_t len) {
    if (parts.size() > count) parts.resize(count);
    for (std::string& s : parts)
        if (s.size() > len) s.resize(len);
}

// The alert as an object tree, owning everything its objects point at.
struct AlertTree {
    std::vector<OBJECT> objs;
    std::vector<std::string> texts;
    std::array<uint16_t, 64> picture{};
    BITBLK image{};
    int16_t first_button = 0;

    int16_t add(uint16_t type, uint16_t flags, OBSPEC obspec, int x, int y, int w, int h) {
        OBJECT ob{NIL, NIL, NIL, type, flags, NORMAL, obspec, int16_t(x), int16_t(y), int16_t(w), int16_t(h)};
        objs.push_back(ob);
        const auto obj = int16_t(objs.size() - 1);
        if (obj > ROOT) objc_add(objs.data(), ROOT, obj);
        return obj;
    }
};

// Lays the alert out in character cells as PC GEM does: the picture (four
// columns by two rows) two columns and a row in from the corner, the lines
// two columns after it (or in its place), the button column one column after
// the longest line, its buttons two rows apart and as wide as the longest
// label and one column more, then a margin of two columns and one row. With
// a picture the alert is at least six rows less three pixels high. The root
// has a two-pixel frame and a shadow.
void build(const AlertText& t, int16_t defbutton, AlertTree& a) {
    constexpr int cw = WCHAR, ch = HCHAR;
    size_t longest_line = 0, longest_button = 0;
    for (const std::string& s : t.lines) longest_line = std::max(longest_line, s.size());
    for (const std::string& s : t.buttons) longest_button = std::max(longest_button, s.size());
    const int nlines = int(t.lines.size()), nbuttons = int(t.buttons.size());
    const bool picture = alert_icon(t.icon) != nullptr;
    const int text_col = picture ? 8 : 2;
    const int button_col = text_col + int(longest_line) + 1;
    const int button_w = int(longest_button) + 1;
    const int rows = std::max(nlines, 2 * nbuttons - 1);
    const int width = (button_col + button_w + 2) * cw;
    const int height = std::max((rows + 2) * ch, picture ? 6 * ch - 3 : 0);

    a.texts.reserve(t.lines.size() + t.buttons.size());  // the objects keep pointers into them
    a.objs.reserve(size_t(2 + nlines + nbuttons));
    a.add(G_BOX, NONE, OBSPEC(0x00021100), 0, 0, width, height);
    a.objs[ROOT].ob_state = SHADOWED;
    if (picture) {
        const uint16_t* icon = alert_icon(t.icon);
        std::copy(icon, icon + a.picture.size(), a.picture.begin());
        a.image = BITBLK{reinterpret_cast<int16_t*>(a.picture.data()), 4, ALERT_ICON_SIZE, 0, 0, BLACK};
        a.add(G_IMAGE, NONE, reinterpret_cast<OBSPEC>(&a.image), 2 * cw, ch, ALERT_ICON_SIZE, ALERT_ICON_SIZE);
    }
    for (int i = 0; i < nlines; ++i) {
        a.texts.push_back(t.lines[size_t(i)]);
        a.add(G_STRING, NONE, reinterpret_cast<OBSPEC>(a.texts.back().c_str()), text_col * cw, (1 + i) * ch,
              int(longest_line) * cw, ch);
    }
    a.first_button = int16_t(a.objs.size());
    for (int i = 0; i < nbuttons; ++i) {
        a.texts.push_back(t.buttons[size_t(i)]);
        const uint16_t flags = uint16_t(SELECTABLE | EXIT | (i + 1 == defbutton ? DEFAULT : 0));
        a.add(G_BUTTON, flags, reinterpret_cast<OBSPEC>(a.texts.back().c_str()), button_col * cw, (1 + 2 * i) * ch,
              button_w * cw, ch);
    }
    a.objs.back().ob_flags |= LASTOB;
}

}  // namespace

AlertText parse_alert(const char* text) {
    AlertText t;
    if (text == nullptr) return t;
    const char* p = text;
    std::vector<std::string> icon;
    if (read_part(p, icon) && icon.size() == 1) {
        const std::string& n = icon[0];
        const size_t at = n.find_first_not_of(' ');
        if (at != std::string::npos && n[at] >= '1' && n[at] <= '3' &&
            n.find_first_not_of(' ', at + 1) == std::string::npos)
            t.icon = int16_t(n[at] - '0');
    }
    read_part(p, t.lines);
    read_part(p, t.buttons);
    cut(t.lines, ALERT_LINES, ALERT_LINE_LEN);
    cut(t.buttons, ALERT_BUTTONS, ALERT_BUTTON_LEN);
    return t;
}

}  // namespace aes

int16_t form_alert(int16_t defbutton, const char* alert) {
    const aes::AlertText t = aes::parse_alert(alert);
    // Without a button nothing could end the alert.
    if (t.buttons.empty()) return 0;
    aes::AlertTree a;
    aes::build(t, int16_t(defbutton & 0xFF), a);
    OBJECT* tree = a.objs.data();

    const aes::HeldLock update(BEG_UPDATE);
    int16_t x = 0, y = 0, w = 0, h = 0;
    form_center(tree, &x, &y, &w, &h);
    aes::SavedArea saved;
    aes::save_area(GRECT{x, y, w, h}, saved);
    int16_t exit = 0;
    {
        const aes::RestoredArea put_back(saved);
        objc_draw(tree, ROOT, MAX_DEPTH, x, y, w, h);
        exit = int16_t(form_do(tree, 0) & 0x7FFF);
    }
    return int16_t(exit - a.first_button + 1);
}
