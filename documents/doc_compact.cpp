// Closing up the room of deleted and replaced icons in a document's buffers.
#include "documents/doc_compact.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "documents/doc_store.h"
#include "documents/doc_undo.h"

namespace {

// Every caption slot holds at least 12 characters and the NUL: a caption
// changed in place may take that much whatever it holds now.
constexpr uint32_t MIN_CAPTION_SLOT = 13;

// The byte ranges of one buffer still needed, and where each went.
class Packer {
public:
    explicit Packer(uint32_t used) : used_(used) {}

    void need(uint32_t at, uint32_t bytes) {
        if (at >= used_) return;
        spans_.push_back(Span{at, std::min(at + bytes, used_)});
    }

    // Moves the ranges, merged where they meet, to the front, in order.
    void pack(uint8_t* buffer) {
        std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) { return a.at < b.at; });
        // Nothing may fail once bytes move: the room is had first.
        blocks_.reserve(spans_.size());
        uint32_t to = 0;
        for (size_t i = 0; i < spans_.size();) {
            Span s = spans_[i++];
            while (i < spans_.size() && spans_[i].at <= s.end) s.end = std::max(s.end, spans_[i++].end);
            // Each range only moves down, and after those before it: moving in
            // order never overwrites a range not yet moved.
            std::memmove(buffer + to, buffer + s.at, s.end - s.at);
            blocks_.push_back(Block{s.at, to, s.end - s.at});
            to += s.end - s.at;
        }
        used_ = to;
    }

    // Where the byte at `at` went; it lies in a range that was needed.
    uint32_t where(uint32_t at) const {
        auto it =
            std::upper_bound(blocks_.begin(), blocks_.end(), at, [](uint32_t a, const Block& b) { return a < b.from; });
        if (it == blocks_.begin()) return at;
        --it;
        return at < it->from + it->len ? it->to + (at - it->from) : at;
    }

    uint32_t used() const { return used_; }

private:
    struct Span {
        uint32_t at, end;
    };
    struct Block {
        uint32_t from, to, len;
    };
    uint32_t used_;
    std::vector<Span> spans_;
    std::vector<Block> blocks_;
};

struct Packers {
    Packer bits, text;
};

int32_t offset_in(const void* p, const void* base, uint32_t size) {
    if (p == nullptr || base == nullptr) return -1;
    const uintptr_t a = reinterpret_cast<uintptr_t>(p), b = reinterpret_cast<uintptr_t>(base);
    return a < b || a - b >= size ? -1 : int32_t(a - b);
}

void need_held(void* ctx, DocBuffer buffer, uint16_t& at, uint32_t bytes) {
    auto* p = static_cast<Packers*>(ctx);
    if (buffer == DocBuffer::BITS) p->bits.need(at, bytes);
    else p->text.need(at, std::max(bytes, MIN_CAPTION_SLOT));
}

void move_held(void* ctx, DocBuffer buffer, uint16_t& at, uint32_t) {
    const auto* p = static_cast<const Packers*>(ctx);
    at = uint16_t(buffer == DocBuffer::BITS ? p->bits.where(at) : p->text.where(at));
}

template <typename T>
void move_pointer(T*& p, uint8_t* base, uint32_t used, const Packer& packer) {
    const int32_t at = offset_in(p, base, used);
    if (at >= 0) p = reinterpret_cast<T*>(base + packer.where(uint32_t(at)));
}

}  // namespace

bool doc_compact(DOCWIN* d, DOC_KEEP* keep) {
    if (d == nullptr || d->bits == nullptr || d->text == nullptr || d->icons == nullptr) return false;
    const auto doc = int16_t(d - doc_win);
    auto* bits = d->bits;
    auto* text = reinterpret_cast<uint8_t*>(d->text);
    const uint32_t bits_used = d->bits_used, text_used = d->text_used;
    try {
        Packers p{Packer(bits_used), Packer(text_used)};
        for (uint16_t k = 0; k < d->icon_count; ++k) {
            const ICONBLK& ib = d->icons[k];
            const int32_t plane = doc_plane_bytes(ib.ib_wicon, ib.ib_hicon);
            const int32_t mask = offset_in(ib.ib_pmask, bits, bits_used),
                          data = offset_in(ib.ib_pdata, bits, bits_used);
            const int32_t caption = offset_in(ib.ib_ptext, text, text_used);
            if (plane > 0 && mask >= 0) p.bits.need(uint32_t(mask), uint32_t(plane));
            if (plane > 0 && data >= 0) p.bits.need(uint32_t(data), uint32_t(plane));
            if (caption >= 0)
                p.text.need(uint32_t(caption), std::max(uint32_t(std::strlen(ib.ib_ptext)) + 1, MIN_CAPTION_SLOT));
        }
        if (keep != nullptr) {
            if (keep->mask_at >= 0) p.bits.need(uint32_t(keep->mask_at), uint32_t(keep->plane));
            if (keep->data_at >= 0) p.bits.need(uint32_t(keep->data_at), uint32_t(keep->plane));
            if (keep->text_at >= 0)
                p.text.need(uint32_t(keep->text_at), uint32_t(std::strlen(d->text + keep->text_at)) + 1);
        }
        doc_undo_each_held(doc, need_held, &p);

        p.bits.pack(bits);
        p.text.pack(text);
        for (uint16_t k = 0; k < d->icon_count; ++k) {
            ICONBLK& ib = d->icons[k];
            move_pointer(ib.ib_pmask, bits, bits_used, p.bits);
            move_pointer(ib.ib_pdata, bits, bits_used, p.bits);
            move_pointer(ib.ib_ptext, text, text_used, p.text);
        }
        if (keep != nullptr) {
            if (keep->mask_at >= 0) keep->mask_at = int32_t(p.bits.where(uint32_t(keep->mask_at)));
            if (keep->data_at >= 0) keep->data_at = int32_t(p.bits.where(uint32_t(keep->data_at)));
            if (keep->text_at >= 0) keep->text_at = int32_t(p.text.where(uint32_t(keep->text_at)));
        }
        doc_undo_each_held(doc, move_held, &p);
        d->bits_used = uint16_t(p.bits.used());
        d->text_used = uint16_t(p.text.used());
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}
