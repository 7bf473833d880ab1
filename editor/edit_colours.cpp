// Choosing the icon's foreground or background colour from the colour popup
// that opens below its swatch.
#include "dialogs/pickers.h"
#include "editor/edit_draw.h"
#include "editor/edit_tools.h"
#include "editor/edit_undo.h"
#include "editor/edit_window.h"
#include "base/gem_handles.h"

void edit_choose_colour(EDITWIN* ed, const GRECT* swatch, int16_t which) {
    edit_undo_before(ed);
    // Foreground in bits 12-15, background in bits 8-11; the letter stays.
    const int shift = which == 0 ? 12 : 8;
    const uint16_t c = uint16_t(ed->icon_blk.ib_char);
    const int16_t k =
        colour_popup(vdi_handle, swatch->g_x, int16_t(swatch->g_y + swatch->g_h), int16_t((c >> shift) & 0xF));
    if (k >= 1 && k <= 16) {
        ed->icon_blk.ib_char = int16_t((c & ~(0xF << shift)) | ((k - 1) << shift));
        edit_undo_after(ed, "colour");
    }
    // Also after a cancel: the swatches show the icon's colours again.
    edit_refresh(ed);
}
