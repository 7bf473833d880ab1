// What the documents' tests check of a grid on the screen.
#pragma once
#include <gtest/gtest.h>

#include "tests/support/app_screen.h"

inline bool selected(const DOCWIN& d, int k) { return (d.tree[k + 1].ob_state & SELECTED) != 0; }

inline int selected_count(const DOCWIN& d) {
    int n = 0;
    for (int k = 0; k < d.icon_count; ++k) n += selected(d, k) ? 1 : 0;
    return n;
}

// Every icon of the document that its window shows is drawn as its planes
// give it, selected or not as its object says.
inline void expect_all_drawn(const AppRunner& app, const DOCWIN& d) {
    for (int k = 0; k < d.icon_count; ++k) {
        const Point o = icon_origin(d, k);
        if (o.y + d.icons[k].ib_hicon > d.work.g_y + d.work.g_h || o.y < d.work.g_y) continue;
        const IconLook look = look_of_icon(app.host, d, k, selected(d, k));
        EXPECT_GT(look.checked, 0) << d.title << "icon " << k;
        EXPECT_EQ(look.wrong, 0) << d.title << "icon " << k << (selected(d, k) ? " (selected)" : "")
                                 << " is drawn over";
    }
}
