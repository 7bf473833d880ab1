// An editor's history keeps, beside its steps, a copy of the icon as the last
// step left it. A change is recorded by comparing the icon with that copy, so
// a step holds only what changed: the changed bytes of the planes, the fields
// and the caption, each only when it changed.
#include "editor/edit_undo.h"

#include <cstring>

#include "editor/edit_direct_draw.h"
#include "editor/edit_draw.h"
#include "editor/edit_letter.h"
#include "editor/edit_pixels.h"
#include "editor/edit_selection.h"
#include "editor/edit_table.h"
#include "editor/edit_window.h"
#include "base/gem_handles.h"
#include "base/memory.h"
#include "base/windows_util.h"
#include "tambex_rsc.h"
#include "undo/byte_diff.h"
#include "undo/icon_fields.h"
#include "undo/undo_history.h"

namespace {

struct Shadow {
    UNDO_HISTORY* history;
    uint8_t* planes;  // mask, then data, in standard form
    size_t n;         // bytes of one plane
    ICON_FIELDS fields;
    char caption[EDIT_CAPTION_LEN];
};
Shadow shadows[MAX_EDITS];

// A step's data: this head, then the fields before and after, the caption
// before and after, and the runs of the planes, the first two only when
// they changed.
enum : uint16_t { FIELDS_CHANGED = 1, CAPTION_CHANGED = 2 };
struct Head {
    int16_t slot;
    uint16_t what;
    uint32_t n;     // bytes of one plane, checked when the step is applied
    uint32_t runs;  // bytes of the runs
};

int16_t slot_of(const Shadow* s) { return int16_t(s - shadows); }

CONST_PLANE_PAIR planes_of(const EDITWIN* ed, size_t n) { return {{ed->mask_std, ed->data_std}, n}; }
CONST_PLANE_PAIR planes_of(const Shadow& s) { return {{s.planes, s.planes + s.n}, s.n}; }

void take_copy(Shadow& s, const EDITWIN* ed) {
    if (s.n > 0) {
        std::memcpy(s.planes, ed->mask_std, s.n);
        std::memcpy(s.planes + s.n, ed->data_std, s.n);
    }
    s.fields = icon_fields(ed->icon_blk);
    std::memcpy(s.caption, ed->caption, EDIT_CAPTION_LEN);
}

bool apply_edit(UNDO_STEP* step, bool redo);
const UNDO_KIND EDIT_STEP = {apply_edit};

// The change since the copy, as one step of the history.
void commit(Shadow& s, const char* name) {
    EDITWIN* ed = edit_slot(slot_of(&s));
    if (s.history == nullptr || ed == nullptr) return;
    const size_t runs = s.n > 0 ? diff_size(planes_of(ed, s.n), planes_of(s)) : 0;
    const bool fields = !same_icon_fields(icon_fields(ed->icon_blk), s.fields);
    const bool caption = std::memcmp(ed->caption, s.caption, EDIT_CAPTION_LEN) != 0;
    if (runs == 0 && !fields && !caption) return;

    const size_t size =
        sizeof(Head) + (fields ? 2 * sizeof(ICON_FIELDS) : 0) + (caption ? 2 * EDIT_CAPTION_LEN : 0) + runs;
    UNDO_STEP* step = undo_step_new(&EDIT_STEP, name, size);
    if (step == nullptr) {
        // No memory even for this step: the change stands, unrecorded, and
        // nothing before it can be undone any more.
        undo_forget(s.history);
        take_copy(s, ed);
        return;
    }
    auto* p = static_cast<uint8_t*>(undo_step_data(step));
    const Head head{slot_of(&s), uint16_t((fields ? FIELDS_CHANGED : 0) | (caption ? CAPTION_CHANGED : 0)),
                    uint32_t(s.n), uint32_t(runs)};
    std::memcpy(p, &head, sizeof head);
    p += sizeof head;
    if (fields) {
        const ICON_FIELDS after = icon_fields(ed->icon_blk);
        std::memcpy(p, &s.fields, sizeof s.fields);
        std::memcpy(p + sizeof s.fields, &after, sizeof after);
        p += 2 * sizeof(ICON_FIELDS);
    }
    if (caption) {
        std::memcpy(p, s.caption, EDIT_CAPTION_LEN);
        std::memcpy(p + EDIT_CAPTION_LEN, ed->caption, EDIT_CAPTION_LEN);
        p += 2 * EDIT_CAPTION_LEN;
    }
    if (runs > 0) diff_write(planes_of(ed, s.n), planes_of(s), p);
    undo_record(step, s.history);
    take_copy(s, ed);
}

void settle(void* owner) {
    auto* s = static_cast<Shadow*>(owner);
    commit(*s, s->history->pending);
}

// The pixels a step changed, a bit each as the standard-form planes keep
// them: set where the mask or the data bit changed. The largest plane an
// editor holds fits (its four planes are one block of at most 65535 bytes);
// nothing here needs memory.
uint8_t changed[16384];

// The cells whose pixels the runs change, or the whole canvas when that is most.
void draw_changed_cells(EDITWIN* ed, const uint8_t* runs, size_t size, size_t n) {
    const int16_t w = edit_pixel_width(ed), h = edit_pixel_height(ed), wb = edit_row_bytes(ed);
    if (w <= 0 || h <= 0 || wb <= 0 || n > sizeof changed) return;
    std::memset(changed, 0, n);
    diff_each(runs, size, [&](size_t at, uint8_t x) { changed[at < n ? at : at - n] |= x; });
    size_t count = 0;
    for (size_t b = 0; b < n; ++b)
        for (uint8_t x = changed[b]; x != 0; x = uint8_t(x & (x - 1))) ++count;
    if (count == 0) return;
    const bool whole = 2 * count > size_t(w) * size_t(h);
    edit_draw_direct(ed->handle, edit_object_rect(ED_CANVAS), [&](const GRECT& r) {
        if (whole) {
            objc_draw(editor_tree, ED_CANVAS, 1, r.g_x, r.g_y, r.g_w, r.g_h);
            return;
        }
        EditCellBatch batch(ed);
        for (size_t b = 0; b < n; ++b) {
            if (changed[b] == 0) continue;
            const int16_t y = int16_t(b / size_t(wb)), x0 = int16_t(8 * ((b % size_t(wb)) ^ 1));
            for (int bit = 0; bit < 8; ++bit)
                if ((changed[b] & (0x80 >> bit)) && x0 + bit < w && y < h) batch.add(int16_t(x0 + bit), y);
        }
    });
}

bool apply_edit(UNDO_STEP* step, bool redo) {
    const auto* p = static_cast<const uint8_t*>(undo_step_data(step));
    Head head;
    std::memcpy(&head, p, sizeof head);
    p += sizeof head;
    EDITWIN* ed = edit_slot(head.slot);
    if (ed == nullptr || ed->mask_std == nullptr || edit_plane_bytes(ed) != head.n) return false;
    ICON_FIELDS fields[2] = {};
    if (head.what & FIELDS_CHANGED) {
        std::memcpy(fields, p, sizeof fields);
        p += sizeof fields;
    }
    const char* captions = nullptr;
    if (head.what & CAPTION_CHANGED) {
        captions = reinterpret_cast<const char*>(p);
        p += 2 * EDIT_CAPTION_LEN;
    }
    const PLANE_PAIR target{{ed->mask_std, ed->data_std}, head.n};
    if (head.runs > 0 && !diff_apply(target, p, head.runs)) return false;
    if (head.what & FIELDS_CHANGED) set_icon_fields(ed->icon_blk, fields[redo ? 1 : 0]);
    if (captions != nullptr) {
        std::memcpy(ed->caption, captions + (redo ? EDIT_CAPTION_LEN : 0), EDIT_CAPTION_LEN);
        ed->caption[EDIT_CAPTION_LEN - 1] = '\0';
    }
    take_copy(shadows[head.slot], ed);
    // A selection belongs to the planes as they were: it ends with them.
    edit_selection_drop(ed);

    // The canvas cells that changed at once; preview and swatches follow
    // through the refresh, the caption through a redraw of its own.
    edit_bind(head.slot);
    edit_refresh(ed);
    if (head.runs > 0) draw_changed_cells(ed, p, head.runs, head.n);
    // The letter's marks lie over the cells: a letter changed shows on the
    // whole canvas anew, a letter moved on the cells under it before and after.
    const ICON_FIELDS& was = fields[redo ? 0 : 1];
    const ICON_FIELDS& now = fields[redo ? 1 : 0];
    if ((head.what & FIELDS_CHANGED) && was.ib_char != now.ib_char) edit_letter_changed(ed);
    else if ((head.what & FIELDS_CHANGED) && (was.ib_xchar != now.ib_xchar || was.ib_ychar != now.ib_ychar))
        edit_letter_moved(ed, was.ib_xchar, was.ib_ychar);
    if (captions != nullptr) post_redraw(ed->handle, edit_object_rect(ED_CAPTION));
    return true;
}

}  // namespace

void edit_undo_open(int16_t slot) {
    EDITWIN* ed = edit_slot(slot);
    if (ed == nullptr) return;
    Shadow& s = shadows[slot];
    edit_undo_close(slot);
    s.n = ed->mask_std != nullptr ? edit_plane_bytes(ed) : 0;
    s.planes = static_cast<uint8_t*>(undo_alloc(2 * s.n));
    if (s.planes == nullptr) return;  // no memory: this editor keeps no history
    s.history = undo_open(settle, &s);
    if (s.history == nullptr) {
        mem_free(s.planes);
        s.planes = nullptr;
        return;
    }
    take_copy(s, ed);
}

void edit_undo_close(int16_t slot) {
    if (slot < 0 || slot >= MAX_EDITS) return;
    Shadow& s = shadows[slot];
    undo_close(s.history);
    s.history = nullptr;
    mem_free(s.planes);
    s.planes = nullptr;
    s.n = 0;
}

UNDO_HISTORY* edit_history(int16_t slot) {
    return slot >= 0 && slot < MAX_EDITS && edit_slot(slot) != nullptr ? shadows[slot].history : nullptr;
}

void edit_undo_before(EDITWIN* ed) {
    const int16_t slot = edit_slot_of(ed);
    if (slot >= 0) undo_settle(shadows[slot].history);
}

void edit_undo_after(EDITWIN* ed, const char* name) {
    const int16_t slot = edit_slot_of(ed);
    if (slot >= 0) commit(shadows[slot], name);
}

void edit_undo_continue(EDITWIN* ed, const char* name) {
    const int16_t slot = edit_slot_of(ed);
    if (slot < 0) return;
    UNDO_HISTORY* h = shadows[slot].history;
    if (h != nullptr && h->pending == nullptr) undo_set_pending(h, name);
}

const char* edit_command_name(int16_t item) {
    switch (item) {
    case PASTE: return "paste";
    case CUT: return "cut";
    case DELETE: return "delete";
    case MIRROR: return "mirror";
    case FLIP: return "flip";
    case ROTATE_CW:
    case ROTATE_ACW: return "rotate";
    case SHIFT_UP:
    case SHIFT_DOWN:
    case SHIFT_RIGHT:
    case SHIFT_LEFT: return "shift";
    case SWAP: return "swap";
    case TEXT_UP:
    case TEXT_DOWN: return "move caption";
    case LETTER_UP:
    case LETTER_DOWN:
    case LETTER_RIGHT:
    case LETTER_LEFT: return "move letter";
    default: return nullptr;
    }
}
