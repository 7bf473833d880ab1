// A document step is a list of parts: an entry put in, an entry taken out,
// or an icon's content changed. The store never reuses the room an icon's
// planes and caption take while a step keeps it, so an entry taken out can
// be put back pointing at the very same bytes; a content change keeps only
// the bytes that changed. When the store closes up room nothing needs, it
// moves the kept bytes and the steps' offsets with them.
#include "documents/doc_undo.h"

#include <cstring>

#include "documents/doc_drop.h"
#include "documents/doc_entries.h"
#include "documents/doc_listener.h"
#include "documents/doc_store.h"
#include "base/memory.h"
#include "undo/byte_diff.h"
#include "undo/undo_history.h"

namespace {

// One slot for each entry of doc_win, under the same index. The modified flag is worked out from
// the pair: a document counts as unmodified while undo_state of its history equals clean, so
// undoing back to the saved state clears the flag again.
struct DocHistory {
    UNDO_HISTORY* history;
    uint32_t clean;  // the state the document's file holds
};
DocHistory histories[MAX_DOCS];

// A slot in use may still lack its icon array or tree, and a step needs both. The range test comes
// first because a step's document number is used as an index into doc_win.
bool open_doc(int16_t doc) {
    return doc >= 0 && doc < MAX_DOCS && doc_win[doc].in_use && doc_win[doc].icons != nullptr &&
           doc_win[doc].tree != nullptr;
}

// Offset of [p, p + n) inside [base, base + used), or -1.
int32_t offset_in(const void* p, size_t n, const void* base, uint32_t used) {
    if (p == nullptr || base == nullptr) return -1;
    // Compared as integers, since C++ gives no dependable order to pointers into different blocks.
    const uintptr_t a = reinterpret_cast<uintptr_t>(p), b = reinterpret_cast<uintptr_t>(base);
    // The order of the tests keeps the unsigned subtractions from wrapping. With used 100 and p at
    // offset 90, n = 10 ends exactly at the edge and is accepted, while n = 20 exceeds the 10
    // bytes left and gives -1.
    if (a < b || a - b > used || n > used - (a - b)) return -1;
    return int32_t(a - b);
}

// The place of an icon's data in its document; false when it lies outside
// what the document's buffers hold.
bool entry_of(const DOCWIN& d, const ICONBLK& b, DOC_ENTRY& e) {
    const int32_t plane = doc_plane_bytes(b.ib_wicon, b.ib_hicon);
    // A negative plane means a size the store cannot take; it must be refused before the casts to
    // size_t below turn it into a huge length.
    if (plane < 0 || b.ib_ptext == nullptr) return false;
    const int32_t mask = offset_in(b.ib_pmask, size_t(plane), d.bits, d.bits_used);
    const int32_t data = offset_in(b.ib_pdata, size_t(plane), d.bits, d.bits_used);
    const int32_t text = offset_in(b.ib_ptext, 1, d.text, d.text_used);
    if (mask < 0 || data < 0 || text < 0) return false;
    // Only the caption's first byte was checked above. Its NUL must also lie in the used text,
    // because later code runs strlen on it.
    if (std::memchr(d.text + text, 0, size_t(d.text_used - uint32_t(text))) == nullptr) return false;
    e.fields = icon_fields(b);
    e.w = b.ib_wicon;
    e.h = b.ib_hicon;
    // The offsets fit 16 bits because bits_used and text_used are themselves 16-bit. The entry is
    // filled only after every check, so a false return leaves e as it was.
    e.mask_at = uint16_t(mask);
    e.data_at = uint16_t(data);
    e.text_at = uint16_t(text);
    return true;
}

// Compares fields, size and offsets, not the pixels or the caption's characters: an icon redrawn
// in place still counts as the same entry.
bool same_entry(const DOC_ENTRY& a, const DOC_ENTRY& b) {
    return same_icon_fields(a.fields, b.fields) && a.w == b.w && a.h == b.h && a.mask_at == b.mask_at &&
           a.data_at == b.data_at && a.text_at == b.text_at;
}

// The entry as it stands in the document's buffers now; fits says whether
// it lies within them.
bool entry_fits(const DOCWIN& d, const DOC_ENTRY& e) {
    // The sums below are made in 32 bits: mask_at 60000 with a plane of 8192 gives 68192 and is
    // refused, where 16 bits would wrap to 2656 and pass.
    const int32_t plane = doc_plane_bytes(e.w, e.h);
    return plane >= 0 && uint32_t(e.mask_at) + uint32_t(plane) <= d.bits_used &&
           uint32_t(e.data_at) + uint32_t(plane) <= d.bits_used && e.text_at < d.text_used &&
           std::memchr(d.text + e.text_at, 0, size_t(d.text_used - e.text_at)) != nullptr;
}

// Turns offsets back into pointers from where the buffers are now, so the result holds only until
// they move. It checks nothing; entry_fits must have accepted the entry first.
ICONBLK blk_of(const DOCWIN& d, const DOC_ENTRY& e) {
    ICONBLK b{};
    set_icon_fields(b, e.fields);
    b.ib_wicon = e.w;
    b.ib_hicon = e.h;
    b.ib_pmask = reinterpret_cast<int16_t*>(d.bits + e.mask_at);
    b.ib_pdata = reinterpret_cast<int16_t*>(d.bits + e.data_at);
    b.ib_ptext = d.text + e.text_at;
    return b;
}

// What a step holds: for each part this head, then its entry (insert,
// remove) or its content record with the captions and the runs.
struct PartHead {
    // The index is the place at the moment the part runs, so a second part's index already counts
    // the effect of the first on the same document.
    int16_t op, doc, index, spare;
    uint32_t bytes;  // of what follows the head
};
// Both captions are kept whole, but the planes only as the runs in which they differ; one set of
// runs serves undo and redo.
struct Content {
    DOC_ENTRY before, after;
    uint16_t before_len, after_len;  // the captions' lengths; each follows with its NUL
    uint32_t runs;
};

// A part as read_parts unpacks it. Either entry or content is filled, depending on head.op;
// captions and runs point into the step's own data and live no longer than the step.
struct Part {
    PartHead head;
    DOC_ENTRY entry;
    Content content;
    const char* captions[2];
    const uint8_t* runs;
};

bool read_parts(UNDO_STEP* step, Part parts[2], int& n) {
    const auto* p = static_cast<const uint8_t*>(undo_step_data(step));
    uint16_t count = 0;
    std::memcpy(&count, p, sizeof count);
    // The count takes two bytes but four are set aside for it, just as record writes them.
    p += sizeof(uint32_t);
    if (count == 0 || count > 2) return false;
    n = count;
    for (int i = 0; i < n; ++i) {
        Part& part = parts[i];
        // Copied out rather than read in place: the captions and runs of an earlier part can have
        // any length, so this head may sit at an unaligned address.
        std::memcpy(&part.head, p, sizeof part.head);
        const uint8_t* body = p + sizeof part.head;
        if (part.head.op == DOC_PART_CONTENT) {
            std::memcpy(&part.content, body, sizeof part.content);
            part.captions[0] = reinterpret_cast<const char*>(body + sizeof part.content);
            // The extra 1 steps over the NUL: with before_len 3 the second caption starts 4 bytes
            // after the first.
            part.captions[1] = part.captions[0] + part.content.before_len + 1;
            part.runs = reinterpret_cast<const uint8_t*>(part.captions[1] + part.content.after_len + 1);
        } else {
            std::memcpy(&part.entry, body, sizeof part.entry);
        }
        p = body + part.head.bytes;
    }
    return true;
}

// A content change is its own inverse here; the redo flag, not the op, tells which side to
// restore.
int16_t inverse(int16_t op) {
    if (op == DOC_PART_INSERT) return DOC_PART_REMOVE;
    return op == DOC_PART_REMOVE ? int16_t(DOC_PART_INSERT) : op;
}

// The entries of the documents a step touches, changed as the step would
// change them, to see that every part finds its document as it left it.
struct Trial {
    int16_t doc = -1;
    // Copies of the icon records only: their pointers still lead into the document's real buffers,
    // which entry_of needs to turn them into offsets.
    ICONBLK icons[MAX_DOC_ICONS];
    int16_t count = 0;
};

// Checks one part and plays an insert or removal on the trial's copy alone, so that the next part
// is tested against the list it will really meet.
bool try_part(const Part& part, int16_t op, bool redo, Trial& t) {
    const DOCWIN& d = doc_win[part.head.doc];
    const int16_t k = part.head.index;
    DOC_ENTRY now{};
    switch (op) {
    case DOC_PART_INSERT:
        // k equal to the count is allowed and means putting the icon at the end. The test for a
        // full list must precede the memmove, which shifts the tail one place up.
        if (k < 0 || k > t.count || t.count >= MAX_DOC_ICONS || !entry_fits(d, part.entry)) return false;
        std::memmove(&t.icons[k + 1], &t.icons[k], size_t(t.count - k) * sizeof(ICONBLK));
        t.icons[k] = blk_of(d, part.entry);
        ++t.count;
        return true;
    case DOC_PART_REMOVE:
        // The icon at k must be the very one the step recorded, with the same fields, size and
        // offsets, or the step is refused.
        if (k < 0 || k >= t.count || !entry_of(d, t.icons[k], now) || !same_entry(now, part.entry)) return false;
        std::memmove(&t.icons[k], &t.icons[k + 1], size_t(t.count - 1 - k) * sizeof(ICONBLK));
        --t.count;
        return true;
    case DOC_PART_CONTENT: {
        // Redo goes from before to after, undo from after to before. The icon must match the side
        // being left, and the side being restored must still fit the buffers.
        const DOC_ENTRY& from = redo ? part.content.before : part.content.after;
        const DOC_ENTRY& to = redo ? part.content.after : part.content.before;
        return k >= 0 && k < t.count && entry_of(d, t.icons[k], now) && same_entry(now, from) && entry_fits(d, to);
    }
    default: return false;
    }
}

// The place an icon was just put in by the step, for a move's editors.
struct Place {
    int16_t doc = -1, index = -1;
};

void do_part(const Part& part, int16_t op, bool redo, Place& put) {
    DOCWIN& d = doc_win[part.head.doc];
    const int16_t k = part.head.index;
    switch (op) {
    case DOC_PART_INSERT:
        doc_insert_entry(&d, k, blk_of(d, part.entry));
        put = Place{part.head.doc, k};
        break;
    case DOC_PART_REMOVE:
        // Taken out after one was put in: the icon moves, and its editors with it.
        if (put.doc >= 0) doc_announce_moved(part.head.doc, k, put.doc, put.index);
        doc_remove_icon(k, part.head.doc);
        break;
    case DOC_PART_CONTENT: {
        ICONBLK& b = d.icons[k];
        const size_t plane = size_t(doc_plane_bytes(b.ib_wicon, b.ib_hicon));
        if (part.content.runs > 0)
            diff_apply(
                PLANE_PAIR{{reinterpret_cast<uint8_t*>(b.ib_pmask), reinterpret_cast<uint8_t*>(b.ib_pdata)}, plane},
                part.runs, part.content.runs);
        const DOC_ENTRY& to = redo ? part.content.after : part.content.before;
        const char* caption = part.captions[redo ? 1 : 0];
        set_icon_fields(b, to.fields);
        b.ib_ptext = d.text + to.text_at;
        std::memmove(b.ib_ptext, caption, std::strlen(caption) + 1);
        break;
    }
    default: break;
    }
}

// The places a step changed in each document, shown anew once it is done.
struct Touched {
    int16_t doc = -1;
    int16_t from = 0, to = 0;
};

bool apply_doc(UNDO_STEP* step, bool redo) {
    Part parts[2];
    int n = 0;
    if (!read_parts(step, parts, n)) return false;
    Trial trials[2];
    auto trial_of = [&](int16_t doc) -> Trial* {
        for (Trial& t : trials) {
            if (t.doc == doc) return &t;
            if (t.doc < 0) {
                t.doc = doc;
                t.count = int16_t(doc_win[doc].icon_count);
                std::memcpy(t.icons, doc_win[doc].icons, size_t(t.count) * sizeof(ICONBLK));
                return &t;
            }
        }
        return nullptr;
    };
    // Redo makes the parts in their order; undo takes them back the other way.
    auto part_at = [&](int i) -> const Part& { return parts[redo ? i : n - 1 - i]; };
    for (int i = 0; i < n; ++i) {
        const Part& part = part_at(i);
        if (!open_doc(part.head.doc)) return false;
        Trial* t = trial_of(part.head.doc);
        const int16_t op = redo ? part.head.op : inverse(part.head.op);
        if (t == nullptr || !try_part(part, op, redo, *t)) return false;
    }

    Touched touched[2];
    Place put;
    for (int i = 0; i < n; ++i) {
        const Part& part = part_at(i);
        Touched* w = touched[0].doc < 0 || touched[0].doc == part.head.doc ? &touched[0] : &touched[1];
        const int16_t count_before = int16_t(doc_win[part.head.doc].icon_count);
        do_part(part, redo ? part.head.op : inverse(part.head.op), redo, put);
        const int16_t count_after = int16_t(doc_win[part.head.doc].icon_count);
        const int16_t to = part.head.op == DOC_PART_CONTENT ? int16_t(part.head.index + 1)
                                                            : (count_before > count_after ? count_before : count_after);
        if (w->doc < 0) *w = Touched{part.head.doc, part.head.index, to};
        if (part.head.index < w->from) w->from = part.head.index;
        if (to > w->to) w->to = to;
    }
    for (const Touched& w : touched)
        if (w.doc >= 0) doc_announce_stepped(w.doc, w.from, w.to);
    return true;
}

const UNDO_KIND DOC_STEP = {apply_doc};

// Notes the icon's entry as it stands at the call, which is why a removal must be announced before
// it happens and an append after. A part that cannot be noted marks the whole change lost.
void add_part(DOC_CHANGE* c, int16_t op, int16_t doc, int16_t k) {
    if (c == nullptr) return;
    if (c->parts >= 2 || !open_doc(doc) || k < 0 || k >= doc_win[doc].icon_count) {
        c->lost = true;
        return;
    }
    DOC_CHANGE_PART& p = c->part[c->parts++];
    p.op = op;
    p.doc = doc;
    p.index = k;
    p.before = nullptr;
    if (!entry_of(doc_win[doc], doc_win[doc].icons[k], p.entry)) c->lost = true;
}

// A content part as it came out: what changed, or nothing at all.
struct ContentNow {
    Content rec{};
    const char* caption = nullptr;
    bool changed = false;
};

ContentNow content_now(const DOC_CHANGE_PART& p) {
    ContentNow out;
    const DOCWIN& d = doc_win[p.doc];
    if (!open_doc(p.doc) || p.index >= d.icon_count || p.before == nullptr) return out;
    const ICONBLK& b = d.icons[p.index];
    if (!entry_of(d, b, out.rec.after) || out.rec.after.w != p.entry.w || out.rec.after.h != p.entry.h) return out;
    const size_t plane = size_t(doc_plane_bytes(b.ib_wicon, b.ib_hicon));
    const CONST_PLANE_PAIR now{
        {reinterpret_cast<const uint8_t*>(b.ib_pmask), reinterpret_cast<const uint8_t*>(b.ib_pdata)}, plane};
    const CONST_PLANE_PAIR was{{p.before, p.before + plane}, plane};
    const char* old_caption = reinterpret_cast<const char*>(p.before + 2 * plane);
    out.rec.before = p.entry;
    out.rec.runs = uint32_t(diff_size(now, was));
    out.rec.before_len = uint16_t(std::strlen(old_caption));
    out.rec.after_len = uint16_t(std::strlen(b.ib_ptext));
    out.caption = b.ib_ptext;
    out.changed =
        out.rec.runs > 0 || !same_entry(out.rec.before, out.rec.after) || std::strcmp(old_caption, b.ib_ptext) != 0;
    return out;
}

// Must agree with what record writes and with the way read_parts walks it. Captions of 3 and 5
// characters with 10 bytes of runs take 4 + 6 + 10 bytes after the Content record.
size_t content_bytes(const ContentNow& c) {
    return sizeof(Content) + c.rec.before_len + 1u + c.rec.after_len + 1u + c.rec.runs;
}

// The change as a step: false when no memory could be had for it.
bool record(DOC_CHANGE* c, int16_t docs[2]) {
    ContentNow contents[2];
    size_t size = sizeof(uint32_t);
    int kept = 0;
    for (int i = 0; i < c->parts; ++i) {
        const DOC_CHANGE_PART& p = c->part[i];
        if (p.op == DOC_PART_CONTENT) {
            contents[i] = content_now(p);
            if (!contents[i].changed) continue;
            size += sizeof(PartHead) + content_bytes(contents[i]);
        } else {
            size += sizeof(PartHead) + sizeof(DOC_ENTRY);
        }
        ++kept;
    }
    if (kept == 0) return true;  // nothing changed: nothing to undo
    UNDO_STEP* step = undo_step_new(&DOC_STEP, c->name, size);
    if (step == nullptr) return false;
    auto* out = static_cast<uint8_t*>(undo_step_data(step));
    const uint16_t count = uint16_t(kept);
    std::memcpy(out, &count, sizeof count);
    out += sizeof(uint32_t);
    for (int i = 0; i < c->parts; ++i) {
        const DOC_CHANGE_PART& p = c->part[i];
        if (p.op == DOC_PART_CONTENT && !contents[i].changed) continue;
        PartHead head{p.op, p.doc, p.index, 0, 0};
        uint8_t* body = out + sizeof head;
        if (p.op == DOC_PART_CONTENT) {
            const ContentNow& cn = contents[i];
            const DOCWIN& d = doc_win[p.doc];
            const ICONBLK& b = d.icons[p.index];
            const size_t plane = size_t(doc_plane_bytes(b.ib_wicon, b.ib_hicon));
            head.bytes = uint32_t(content_bytes(cn));
            std::memcpy(body, &cn.rec, sizeof cn.rec);
            char* captions = reinterpret_cast<char*>(body + sizeof cn.rec);
            std::memcpy(captions, p.before + 2 * plane, cn.rec.before_len + 1u);
            std::memcpy(captions + cn.rec.before_len + 1, cn.caption, cn.rec.after_len + 1u);
            const CONST_PLANE_PAIR now{
                {reinterpret_cast<const uint8_t*>(b.ib_pmask), reinterpret_cast<const uint8_t*>(b.ib_pdata)}, plane};
            const CONST_PLANE_PAIR was{{p.before, p.before + plane}, plane};
            diff_write(now, was, reinterpret_cast<uint8_t*>(captions + cn.rec.before_len + 1 + cn.rec.after_len + 1));
        } else {
            head.bytes = sizeof(DOC_ENTRY);
            std::memcpy(body, &p.entry, sizeof p.entry);
        }
        std::memcpy(out, &head, sizeof head);
        out = body + head.bytes;
    }
    undo_record(step, doc_history(docs[0]), docs[1] >= 0 ? doc_history(docs[1]) : nullptr);
    return true;
}

}  // namespace

namespace {

// The caption bytes an entry's offset points at, its NUL included.
uint32_t caption_bytes(const DOCWIN& d, uint16_t at) {
    if (at >= d.text_used) return 1;
    const void* end = std::memchr(d.text + at, 0, size_t(d.text_used - at));
    return end == nullptr ? uint32_t(d.text_used - at) : uint32_t(static_cast<const char*>(end) - (d.text + at)) + 1;
}

// An entry's planes and its caption, of `caption` bytes (0: as the buffer holds it).
void visit_entry(const DOCWIN& d, DOC_ENTRY& e, uint32_t caption, DocHeldVisit visit, void* ctx) {
    const int32_t plane = doc_plane_bytes(e.w, e.h);
    if (plane >= 0) {
        visit(ctx, DocBuffer::BITS, e.mask_at, uint32_t(plane));
        visit(ctx, DocBuffer::BITS, e.data_at, uint32_t(plane));
    }
    visit(ctx, DocBuffer::TEXT, e.text_at, caption > 0 ? caption : caption_bytes(d, e.text_at));
}

// The parts of one step that concern doc, read and written back in place.
void visit_step(UNDO_STEP* s, int16_t doc, DocHeldVisit visit, void* ctx) {
    auto* p = static_cast<uint8_t*>(undo_step_data(s));
    uint16_t count = 0;
    std::memcpy(&count, p, sizeof count);
    p += sizeof(uint32_t);
    const DOCWIN& d = doc_win[doc];
    for (int i = 0; i < count && i < 2; ++i) {
        PartHead head;
        std::memcpy(&head, p, sizeof head);
        uint8_t* body = p + sizeof head;
        if (head.doc == doc && head.op == DOC_PART_CONTENT) {
            Content c;
            std::memcpy(&c, body, sizeof c);
            visit_entry(d, c.before, c.before_len + 1u, visit, ctx);
            visit_entry(d, c.after, c.after_len + 1u, visit, ctx);
            std::memcpy(body, &c, sizeof c);
        } else if (head.doc == doc) {
            DOC_ENTRY e;
            std::memcpy(&e, body, sizeof e);
            visit_entry(d, e, 0, visit, ctx);
            std::memcpy(body, &e, sizeof e);
        }
        p = body + head.bytes;
    }
}

// Changes begun and not yet ended: their parts keep offsets too, which the
// buffers closing up under them (a longer caption) must move.
DOC_CHANGE* changes_open[2];

void visit_change(DOC_CHANGE* c, int16_t doc, DocHeldVisit visit, void* ctx) {
    for (int i = 0; i < c->parts; ++i) {
        DOC_CHANGE_PART& p = c->part[i];
        if (p.doc != doc || c->lost) continue;
        uint32_t caption = 0;
        if (p.op == DOC_PART_CONTENT && p.before != nullptr) {
            const size_t plane = size_t(doc_plane_bytes(p.entry.w, p.entry.h));
            caption = uint32_t(std::strlen(reinterpret_cast<const char*>(p.before + 2 * plane))) + 1;
        }
        visit_entry(doc_win[doc], p.entry, caption, visit, ctx);
    }
}

}  // namespace

void doc_undo_each_held(int16_t doc, DocHeldVisit visit, void* ctx) {
    if (visit == nullptr || doc < 0 || doc >= MAX_DOCS) return;
    for (DOC_CHANGE* c : changes_open)
        if (c != nullptr) visit_change(c, doc, visit, ctx);
    UNDO_HISTORY* h = doc_history(doc);
    if (h == nullptr) return;
    for (int i = 0; i < h->done_n; ++i)
        if (h->done[i]->kind == &DOC_STEP) visit_step(h->done[i], doc, visit, ctx);
    for (int i = 0; i < h->undone_n; ++i)
        if (h->undone[i]->kind == &DOC_STEP) visit_step(h->undone[i], doc, visit, ctx);
}

int16_t doc_step_removals(const UNDO_HISTORY* h, bool redo, DOC_PLACE out[2]) {
    if (h == nullptr) return 0;
    UNDO_STEP* s = redo ? (h->undone_n > 0 ? h->undone[h->undone_n - 1] : nullptr)
                        : (h->done_n > 0 ? h->done[h->done_n - 1] : nullptr);
    Part parts[2];
    int n = 0;
    if (s == nullptr || s->kind != &DOC_STEP || !read_parts(s, parts, n)) return 0;
    // In the order apply_doc makes them: a removal after an insertion is a
    // move, whose editors go with the icon.
    int16_t found = 0;
    bool put = false;
    for (int i = 0; i < n; ++i) {
        const Part& part = parts[redo ? i : n - 1 - i];
        const int16_t op = redo ? part.head.op : inverse(part.head.op);
        if (op == DOC_PART_INSERT) put = true;
        if (op == DOC_PART_REMOVE && !put) out[found++] = DOC_PLACE{part.head.doc, part.head.index};
    }
    return found;
}

bool doc_undo_drop_oldest(int16_t doc) { return undo_drop_oldest_of(doc_history(doc)); }

// Any history left from the slot's earlier use is closed first, then the fresh history's state
// becomes the clean one.
void doc_undo_open(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS) return;
    doc_undo_close(doc);
    histories[doc].history = undo_open(nullptr, nullptr);
    histories[doc].clean = undo_state(histories[doc].history);
}

void doc_undo_close(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS) return;
    undo_close(histories[doc].history);
    histories[doc].history = nullptr;
}

UNDO_HISTORY* doc_history(int16_t doc) {
    return doc >= 0 && doc < MAX_DOCS && doc_win[doc].in_use ? histories[doc].history : nullptr;
}

void doc_mark_saved(int16_t doc) {
    if (doc < 0 || doc >= MAX_DOCS || !doc_win[doc].in_use) return;
    histories[doc].clean = undo_state(histories[doc].history);
    doc_win[doc].modified = 0;
}

// Goes through all documents because one step can belong to two histories. One without a history
// keeps its flag, which doc_change_end sets by hand.
void doc_sync_modified() {
    for (int16_t d = 0; d < MAX_DOCS; ++d)
        if (doc_win[d].in_use && histories[d].history != nullptr)
            doc_win[d].modified = undo_state(histories[d].history) != histories[d].clean ? 1 : 0;
}

void doc_change_begin(DOC_CHANGE* c, const char* name) {
    if (c == nullptr) return;
    std::memset(c, 0, sizeof *c);
    c->name = name;
    for (DOC_CHANGE*& open : changes_open)
        if (open == nullptr) {
            open = c;
            break;
        }
}

void doc_change_append(DOC_CHANGE* c, int16_t doc) {
    // The icon just appended is the last one. A document that is not open, or is empty, gives -1,
    // which add_part refuses.
    add_part(c, DOC_PART_INSERT, doc, open_doc(doc) ? int16_t(doc_win[doc].icon_count - 1) : int16_t(-1));
}

void doc_change_insert(DOC_CHANGE* c, int16_t doc, int16_t k) { add_part(c, DOC_PART_INSERT, doc, k); }

void doc_change_remove(DOC_CHANGE* c, int16_t doc, int16_t k) { add_part(c, DOC_PART_REMOVE, doc, k); }

void doc_change_content(DOC_CHANGE* c, int16_t doc, int16_t k) {
    add_part(c, DOC_PART_CONTENT, doc, k);
    // Once any part is lost nothing will be recorded, so no copy is made.
    if (c == nullptr || c->lost) return;
    DOC_CHANGE_PART& p = c->part[c->parts - 1];
    const ICONBLK& b = doc_win[doc].icons[k];
    const size_t plane = size_t(doc_plane_bytes(b.ib_wicon, b.ib_hicon));
    const size_t text = std::strlen(b.ib_ptext) + 1;
    // One block for both planes and the caption with its NUL; doc_change_end frees it.
    p.before = static_cast<uint8_t*>(undo_alloc(2 * plane + text));
    if (p.before == nullptr) {
        c->lost = true;
        return;
    }
    std::memcpy(p.before, b.ib_pmask, plane);
    std::memcpy(p.before + plane, b.ib_pdata, plane);
    std::memcpy(p.before + 2 * plane, b.ib_ptext, text);
}

void doc_change_end(DOC_CHANGE* c) {
    for (DOC_CHANGE*& open : changes_open)
        if (open == c) open = nullptr;
    if (c == nullptr || c->parts == 0) return;
    int16_t docs[2] = {c->part[0].doc, -1};
    if (c->parts > 1 && c->part[1].doc != docs[0]) docs[1] = c->part[1].doc;
    const bool kept = !c->lost && record(c, docs);
    for (int16_t doc : docs) {
        if (doc < 0 || !doc_win[doc].in_use) continue;
        // Without its step the change stands, and what came before it can no
        // longer be undone; the document differs from its file either way.
        if (!kept) undo_forget(histories[doc].history);
        if (histories[doc].history == nullptr) doc_win[doc].modified = 1;
    }
    for (int i = 0; i < c->parts; ++i) {
        mem_free(c->part[i].before);
        c->part[i].before = nullptr;
    }
    c->parts = 0;
    doc_sync_modified();
}
