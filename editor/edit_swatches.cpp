// The colour swatches of the editor tree.
#include "editor/edit_swatches.h"

#include "base/gem_handles.h"
#include "tambex_rsc.h"

namespace {
// The other bits of ob_spec stay: 0x11F2 with colour 5 becomes 0x11F5.
void set_colour(OBJECT& o, int16_t colour) { o.ob_spec = (o.ob_spec & ~OBSPEC(0x0F)) | OBSPEC(colour & 0x0F); }
}  // namespace

void edit_set_swatches(const ICONBLK& ib) {
    if (editor_tree == nullptr) return;
    // An ib_char of 0x1241 gives foreground 1 and background 2.
    const uint16_t c = uint16_t(ib.ib_char);
    set_colour(editor_tree[ED_FG], int16_t(c >> 12));
    set_colour(editor_tree[ED_BG], int16_t((c >> 8) & 0x0F));
}
