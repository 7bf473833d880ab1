// The fields of an icon's ICONBLK that a change can touch: all but the
// pointers and the size, which no change alters. Steps keep them as they
// were and as they became.
#pragma once
#include <cstdint>

#include "gem/records.h"

struct ICON_FIELDS {
    int16_t ib_char, ib_xchar, ib_ychar, ib_xicon, ib_yicon, ib_xtext, ib_ytext, ib_wtext, ib_htext;
};

inline ICON_FIELDS icon_fields(const ICONBLK& b) {
    return {b.ib_char, b.ib_xchar, b.ib_ychar, b.ib_xicon, b.ib_yicon, b.ib_xtext, b.ib_ytext, b.ib_wtext, b.ib_htext};
}

inline void set_icon_fields(ICONBLK& b, const ICON_FIELDS& f) {
    b.ib_char = f.ib_char;
    b.ib_xchar = f.ib_xchar;
    b.ib_ychar = f.ib_ychar;
    b.ib_xicon = f.ib_xicon;
    b.ib_yicon = f.ib_yicon;
    b.ib_xtext = f.ib_xtext;
    b.ib_ytext = f.ib_ytext;
    b.ib_wtext = f.ib_wtext;
    b.ib_htext = f.ib_htext;
}

inline bool same_icon_fields(const ICON_FIELDS& a, const ICON_FIELDS& b) {
    return a.ib_char == b.ib_char && a.ib_xchar == b.ib_xchar && a.ib_ychar == b.ib_ychar && a.ib_xicon == b.ib_xicon &&
           a.ib_yicon == b.ib_yicon && a.ib_xtext == b.ib_xtext && a.ib_ytext == b.ib_ytext &&
           a.ib_wtext == b.ib_wtext && a.ib_htext == b.ib_htext;
}
