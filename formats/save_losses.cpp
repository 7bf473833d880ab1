// Measuring what a save in a format would drop.
#include "formats/save_losses.h"

#include <cstring>

#include "documents/doc_store.h"
#include "formats/rcs_lines.h"

namespace {

bool digits(const char* s) {
    if (*s == '\0') return false;
    for (; *s != '\0'; ++s)
        if (*s < '0' || *s > '9') return false;
    return true;
}

// The captions TAMBEX gives icons of an ICO file ("Icon 3") and of New's
// ICO sets ("Icon", "32x32"): nobody typed them, so nothing is lost.
bool given_caption(const char* c) {
    if (c == nullptr || *c == '\0' || std::strcmp(c, "Icon") == 0) return true;
    if (std::strncmp(c, "Icon ", 5) == 0 && digits(c + 5)) return true;
    const char* x = std::strchr(c, 'x');
    if (x == nullptr) return false;
    const std::string w(c, size_t(x - c));
    return digits(w.c_str()) && digits(x + 1);
}

// The caption box the ICO reader gives an icon of this size.
bool own_text_box(const ICONBLK& ib) {
    const ICONBLK own = rcs_template(ib.ib_wicon, ib.ib_hicon, nullptr);
    return ib.ib_xtext == own.ib_xtext && ib.ib_ytext == own.ib_ytext && ib.ib_wtext == own.ib_wtext &&
           ib.ib_htext == own.ib_htext;
}

}  // namespace

uint16_t save_losses(int16_t doc, int16_t format) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use || doc_win[doc].icons == nullptr) return 0;
    const DOCWIN& d = doc_win[doc];
    if (format == -1) format = d.format;
    uint16_t losses = 0;
    for (int k = 0; k < d.icon_count; ++k) {
        const ICONBLK& ib = d.icons[k];
        const int letter = ib.ib_char & 0xFF;
        if (format == FMT_ICO) {
            if (!given_caption(ib.ib_ptext)) losses |= LOSS_CAPTIONS;
            if (letter != 0) losses |= LOSS_LETTERS;
            if ((uint16_t(ib.ib_char) >> 8) != 0x10) losses |= LOSS_COLOURS;
            if (!own_text_box(ib)) losses |= LOSS_TEXT_BOXES;
        } else if (format == FMT_RCS) {
            // An icon source holds the sizes, the planes and a name: no letter.
            if (letter != 0) losses |= LOSS_LETTERS;
        }
    }
    return losses;
}

std::string save_losses_text(uint16_t losses, const char* sep) {
    static const struct {
        uint16_t bit;
        const char* words;
    } NAMES[] = {{LOSS_CAPTIONS, "captions"},
                 {LOSS_LETTERS, "drive letters"},
                 {LOSS_COLOURS, "icon colours"},
                 {LOSS_TEXT_BOXES, "text boxes"}};
    std::string text;
    int left = 0;
    for (const auto& n : NAMES)
        if (losses & n.bit) ++left;
    for (const auto& n : NAMES) {
        if (!(losses & n.bit)) continue;
        --left;
        text += n.words;
        if (left == 1) text += sep;
        else if (left > 1) text += ", ";
    }
    return text;
}
