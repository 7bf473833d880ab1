// GEM resource files: the header is sniffed in both byte orders, then every
// table, tree link, record and bitmap the icons need is checked against the
// resource's size before anything is added. Numbers the file holds are never
// trusted: each is checked before it is followed, and the check names itself.
#include "formats/rsc_reader.h"

#include <cstring>
#include <utility>

#include "formats/stream_window.h"
#include "base/memory.h"

namespace {

// The 18 words of the header, in file order.
enum HeaderWord {
    H_VRSN,
    H_OBJECT,
    H_TEDINFO,
    H_ICONBLK,
    H_BITBLK,
    H_FRSTR,
    H_STRING,
    H_IMDATA,
    H_FRIMG,
    H_TRINDEX,
    H_NOBS,
    H_NTREE,
    H_NTED,
    H_NIB,
    H_NBB,
    H_NSTRING,
    H_NIMAGES,
    H_RSSIZE
};

struct Table {
    HeaderWord at, count;
    uint32_t record;
    const char* what;
};
constexpr Table TABLES[] = {
    {H_OBJECT, H_NOBS, 24, "the object array lies outside the resource"},
    {H_TEDINFO, H_NTED, 28, "the TEDINFO array lies outside the resource"},
    {H_ICONBLK, H_NIB, 34, "the ICONBLK array lies outside the resource"},
    {H_BITBLK, H_NBB, 14, "the BITBLK array lies outside the resource"},
    {H_FRSTR, H_NSTRING, 4, "the free-string table lies outside the resource"},
    {H_FRIMG, H_NIMAGES, 4, "the free-image table lies outside the resource"},
    {H_TRINDEX, H_NTREE, 4, "the tree index lies outside the resource"},
};

constexpr uint32_t OBJECT_BYTES = 24;
constexpr uint32_t ICONBLK_BYTES = 34;
constexpr uint32_t BITBLK_BYTES = 14;
constexpr uint32_t NO_OFFSET = 0xFFFFFFFF;  // a pointer the file leaves unset
// A resource's offsets are 16 bits, so the resource itself spans at most this.
constexpr size_t RSC_SPAN = 65535;

// Bytes of the resource in its own byte order. Every read is of bytes that a
// check has placed inside.
struct Resource {
    const uint8_t* p;
    uint32_t size;
    bool big;

    bool inside(uint32_t at, uint32_t n) const { return at <= size && n <= size - at; }
    uint16_t u16(uint32_t at) const {
        return big ? uint16_t((p[at] << 8) | p[at + 1]) : uint16_t(p[at] | (p[at + 1] << 8));
    }
    int16_t i16(uint32_t at) const { return int16_t(u16(at)); }
    uint32_t u32(uint32_t at) const {
        const uint32_t first = u16(at), second = u16(at + 2);
        return big ? (first << 16) | second : (second << 16) | first;
    }
};

uint16_t header_word(const uint8_t* head, bool big, HeaderWord w) {
    return Resource{head, uint32_t(RSC_HEADER_BYTES), big}.u16(uint32_t(w) * 2);
}

// The first table that does not lie between the header and `limit`, or null.
const char* table_outside(const uint8_t* head, bool big, uint32_t limit) {
    for (const Table& t : TABLES) {
        const uint32_t count = header_word(head, big, t.count);
        if (count == 0) continue;  // an empty table's offset is never followed
        const uint32_t at = header_word(head, big, t.at);
        if (at < RSC_HEADER_BYTES || at + count * t.record > limit) return t.what;
    }
    return nullptr;
}

// 3: size and tables agree with the file and its size is the file's; 2: they
// agree, the file being longer; 1: a damaged resource; 0: no resource header.
int header_fit(const uint8_t* head, bool big, int64_t file_size) {
    const uint32_t size = header_word(head, big, H_RSSIZE);
    if (size < RSC_HEADER_BYTES) return 0;
    const bool tables = table_outside(head, big, size) == nullptr;
    if (tables && size <= file_size) return size == file_size ? 3 : 2;
    return tables || size == file_size ? 1 : 0;
}

// Where the store puts a picture of width w in its cell.
int16_t store_xicon(int16_t w) { return w > 32 ? 24 : 23; }

// ---- The plan: every check, in the order the icons are met.

class Planner {
public:
    Planner(const Resource& r, const uint8_t* head, RscPlan* plan) : r_(r), head_(head), plan_(plan) {}

    RscFault run() {
        // An object belongs to one tree: met twice, in one walk or in two, it
        // ends the plan, so that no file makes the walks longer than its objects.
        // So the way down from a root is never longer than the objects either.
        objects_ = word(H_NOBS);
        met_.reset(static_cast<uint8_t*>(mem_alloc(objects_)));
        path_.reset(static_cast<int16_t*>(mem_alloc(size_t(objects_) * sizeof(int16_t))));
        if (met_ == nullptr || path_ == nullptr) {
            fail(RSC_NO_MEMORY, "no memory for the walk of the trees");
            return plan_->fault;
        }
        std::memset(met_.get(), 0, objects_);
        const uint16_t trees = word(H_NTREE);
        for (uint16_t t = 0; t < trees && plan_->fault == RSC_FINE; ++t) walk_tree(t);
        const uint16_t images = word(H_NIMAGES);
        for (uint16_t i = 0; i < images && plan_->fault == RSC_FINE; ++i) {
            const uint32_t at = r_.u32(word(H_FRIMG) + 4u * i);
            if (at != NO_OFFSET) take_image(at);
        }
        if (plan_->fault == RSC_FINE && plan_->count == 0) fail(RSC_NO_ICONS, "no icon and no image to show");
        return plan_->fault;
    }

private:
    uint16_t word(HeaderWord w) const { return header_word(head_, r_.big, w); }

    bool fail(RscFault fault, const char* what) {
        if (plan_->fault == RSC_FINE) {
            plan_->fault = fault;
            plan_->what = what;
        }
        return false;
    }

    // ---- Trees: objects are numbered from the tree's root; the last child's
    // ob_next is its parent.

    uint32_t object_at(int16_t obj) const { return word(H_OBJECT) + (first_ + uint32_t(obj)) * OBJECT_BYTES; }
    int16_t next_of(int16_t obj) const { return r_.i16(object_at(obj)); }
    int16_t head_of(int16_t obj) const { return r_.i16(object_at(obj) + 2); }
    int16_t tail_of(int16_t obj) const { return r_.i16(object_at(obj) + 4); }

    bool in_tree(int16_t obj) const { return obj >= 0 && uint32_t(obj) < span_; }

    bool find_root(uint16_t t) {
        const uint32_t root = r_.u32(word(H_TRINDEX) + 4u * t);
        const uint32_t objects = word(H_OBJECT);
        if (root < objects || (root - objects) % OBJECT_BYTES != 0 || (root - objects) / OBJECT_BYTES >= word(H_NOBS))
            return fail(RSC_NOT_A_TREE, "a tree index entry names no object");
        first_ = (root - objects) / OBJECT_BYTES;
        span_ = word(H_NOBS) - first_;
        return true;
    }

    bool meet(int16_t obj) {
        if (!in_tree(obj)) return fail(RSC_NOT_A_TREE, "an object link leaves its tree");
        uint8_t& met = met_.get()[first_ + uint32_t(obj)];
        if (met) return fail(RSC_NOT_A_TREE, "an object is reached twice: its links loop or two trees share it");
        met = 1;
        take_object(obj);
        return plan_->fault == RSC_FINE;
    }

    // Depth first, parents before children, siblings in their order.
    void walk_tree(uint16_t t) {
        if (!find_root(t)) return;
        depth_ = 0;
        if (!meet(0)) return;
        int16_t parent = 0, obj = head_of(0);
        if (obj == NIL) return;
        for (;;) {
            if (!meet(obj)) return;
            if (head_of(obj) != NIL) {
                if (depth_ >= objects_) {
                    fail(RSC_NOT_A_TREE, "an object is reached twice: its links loop or two trees share it");
                    return;
                }
                path_.get()[depth_++] = parent;
                parent = obj;
                obj = head_of(obj);
                continue;
            }
            // No children: on to the next sibling, climbing out of every
            // list that ends here.
            for (;;) {
                const int16_t next = next_of(obj);
                if (next != parent) {
                    obj = next;
                    break;
                }
                if (tail_of(parent) != obj) {
                    fail(RSC_NOT_A_TREE, "a parent's last child is not where its list ends");
                    return;
                }
                if (depth_ == 0) return;  // back at the root
                obj = parent;
                parent = path_.get()[--depth_];
            }
        }
    }

    void take_object(int16_t obj) {
        const uint32_t at = object_at(obj);
        const uint16_t type = r_.u16(at + 6) & 0xFF;
        if (type == G_ICON) take_icon(r_.u32(at + 12));
        if (type == G_IMAGE) take_image(r_.u32(at + 12));
    }

    // ---- Records

    bool known(RscKind kind, uint32_t at) const {
        for (int16_t i = 0; i < plan_->count; ++i)
            if (plan_->entries[i].kind == kind && plan_->entries[i].at == at) return true;
        return false;
    }

    void add(RscKind kind, uint32_t at) {
        if (plan_->count >= MAX_DOC_ICONS) {
            fail(RSC_TOO_MANY, "more icons than a collection holds");
            return;
        }
        plan_->entries[plan_->count++] = {kind, at};
    }

    void take_icon(uint32_t at) {
        if (!r_.inside(at, ICONBLK_BYTES)) {
            fail(RSC_OUTSIDE, "an icon object's ICONBLK lies outside the resource");
            return;
        }
        if (known(RSC_ICON, at)) return;
        const int16_t w = r_.i16(at + 22), h = r_.i16(at + 24);
        if (w <= 0 || h <= 0) {
            fail(RSC_BAD_SIZE, "an icon has no size");
            return;
        }
        const int32_t plane = doc_plane_bytes(w, h);
        if (plane < 0) {
            fail(RSC_BAD_SIZE, "an icon's size is one the icon store cannot hold");
            return;
        }
        if (!r_.inside(r_.u32(at), uint32_t(plane))) {
            fail(RSC_OUTSIDE, "an icon's mask lies outside the resource");
            return;
        }
        if (!r_.inside(r_.u32(at + 4), uint32_t(plane))) {
            fail(RSC_OUTSIDE, "an icon's data lies outside the resource");
            return;
        }
        const uint32_t text = r_.u32(at + 8);
        if (text != NO_OFFSET && (text >= r_.size || std::memchr(r_.p + text, '\0', r_.size - text) == nullptr)) {
            fail(RSC_OUTSIDE, "an icon's text does not end inside the resource");
            return;
        }
        add(RSC_ICON, at);
    }

    // Images become icons where the store can hold them; others are passed over.
    void take_image(uint32_t at) {
        if (!r_.inside(at, BITBLK_BYTES)) {
            fail(RSC_OUTSIDE, "a BITBLK lies outside the resource");
            return;
        }
        if (known(RSC_IMAGE, at)) return;
        const int16_t wb = r_.i16(at + 4), hl = r_.i16(at + 6);
        if (wb <= 0 || hl <= 0) {
            fail(RSC_BAD_SIZE, "an image has no size");
            return;
        }
        if (wb % 2 != 0 || wb > INT16_MAX / 8) return;  // not whole 16-pixel words, or too wide
        const int32_t plane = doc_plane_bytes(int16_t(wb * 8), hl);
        if (plane < 0) return;
        if (!r_.inside(r_.u32(at), uint32_t(plane))) {
            fail(RSC_OUTSIDE, "an image's bitmap lies outside the resource");
            return;
        }
        add(RSC_IMAGE, at);
    }

    const Resource& r_;
    const uint8_t* head_;
    RscPlan* plan_;
    uint32_t first_ = 0, span_ = 0;  // the tree's root in the object array; objects from it on
    uint16_t objects_ = 0;
    MemBlock<uint8_t> met_;   // by place in the object array
    MemBlock<int16_t> path_;  // the parents above the object in hand, outermost first
    uint16_t depth_ = 0;      // how many of them
};

// ---- Adding the planned icons

// A plane of the resource in standard form: words low byte first.
void copy_plane(const Resource& r, uint32_t at, int32_t bytes, uint8_t* out) {
    std::memcpy(out, r.p + at, size_t(bytes));
    if (r.big)
        for (int32_t i = 0; i + 1 < bytes; i += 2) std::swap(out[i], out[i + 1]);
}

// The icon's text, cut to what caption_buf holds.
void copy_caption(const Resource& r, uint32_t text) {
    size_t n = 0;
    if (text != NO_OFFSET)
        while (n + 1 < size_t(CAPTION_BUF_SIZE) && r.p[text + n] != '\0') {
            caption_buf[n] = char(r.p[text + n]);
            ++n;
        }
    caption_buf[n] = '\0';
}

// An icon with its planes, colours, letter and caption box; the box keeps
// its place under the picture when the store moves the picture in its cell.
ICONBLK icon_template(const Resource& r, uint32_t at) {
    ICONBLK ib{};
    ib.ib_char = r.i16(at + 12);
    ib.ib_xchar = r.i16(at + 14);
    ib.ib_ychar = r.i16(at + 16);
    ib.ib_wicon = r.i16(at + 22);
    ib.ib_hicon = r.i16(at + 24);
    ib.ib_xtext = int16_t(r.i16(at + 26) + store_xicon(ib.ib_wicon) - r.i16(at + 18));
    ib.ib_ytext = ib.ib_hicon;
    ib.ib_wtext = r.i16(at + 30);
    ib.ib_htext = r.i16(at + 32);
    copy_caption(r, r.u32(at + 8));
    ib.ib_ptext = caption_buf;
    return ib;
}

// An image drawn as GEM draws one: set pixels in its colour, the rest clear;
// a caption box of a grid cell centred under it.
ICONBLK image_template(const Resource& r, uint32_t at, int image_no) {
    ICONBLK ib{};
    ib.ib_char = int16_t((r.u16(at + 12) & 15) << 12);
    ib.ib_wicon = int16_t(r.i16(at + 4) * 8);
    ib.ib_hicon = r.i16(at + 6);
    ib.ib_xtext = int16_t(store_xicon(ib.ib_wicon) + ib.ib_wicon / 2 - 36);
    ib.ib_ytext = ib.ib_hicon;
    ib.ib_wtext = 72;
    ib.ib_htext = 10;
    std::snprintf(caption_buf, CAPTION_BUF_SIZE, "Image %d", image_no);
    ib.ib_ptext = caption_buf;
    return ib;
}

int16_t add_entry(int16_t doc, const Resource& r, const RscEntry& e, int* images) {
    const bool icon = e.kind == RSC_ICON;
    ICONBLK ib = icon ? icon_template(r, e.at) : image_template(r, e.at, ++*images);
    const int32_t plane = doc_plane_bytes(ib.ib_wicon, ib.ib_hicon);
    const MemBlock<uint8_t> planes(static_cast<uint8_t*>(mem_alloc(size_t(icon ? 2 * plane : plane))));
    if (planes == nullptr) return -1;
    uint8_t* mask = planes.get();
    uint8_t* data = icon ? mask + plane : mask;
    copy_plane(r, r.u32(e.at), plane, mask);
    if (icon) copy_plane(r, r.u32(e.at + 4), plane, data);
    ib.ib_pmask = reinterpret_cast<int16_t*>(mask);
    ib.ib_pdata = reinterpret_cast<int16_t*>(data);
    return doc_add_icon(doc, &ib);
}

}  // namespace

RscOrder rsc_sniff(const uint8_t* head, size_t head_bytes, int64_t file_size) {
    if (head_bytes < RSC_HEADER_BYTES || file_size < int64_t(RSC_HEADER_BYTES)) return RSC_NOT_RESOURCE;
    const int little = header_fit(head, false, file_size), big = header_fit(head, true, file_size);
    if (little == 0 && big == 0) return RSC_NOT_RESOURCE;
    // PC files are the usual ones: an even match goes to little-endian.
    return big > little ? RSC_BIG_ENDIAN : RSC_LITTLE_ENDIAN;
}

RscFault rsc_plan(const uint8_t* bytes, size_t held, int64_t file_size, RscPlan* plan) {
    *plan = RscPlan{};
    auto fail = [plan](RscFault fault, const char* what) {
        plan->fault = fault;
        plan->what = what;
        return fault;
    };
    plan->order = rsc_sniff(bytes, held, file_size);
    if (plan->order == RSC_NOT_RESOURCE) return fail(RSC_OUTSIDE, "no header fits the file in either byte order");
    const bool big = plan->order == RSC_BIG_ENDIAN;
    const uint32_t size = header_word(bytes, big, H_RSSIZE);
    if (size > file_size || size > held) return fail(RSC_OUTSIDE, "the file ends before the resource does");
    if (const char* what = table_outside(bytes, big, size)) return fail(RSC_OUTSIDE, what);
    const Resource r{bytes, size, big};
    return Planner(r, bytes, plan).run();
}

FileFault rsc_file_fault(RscFault fault) {
    switch (fault) {
    case RSC_FINE: return FILE_OK;
    case RSC_OUTSIDE: return FILE_RSC_OUTSIDE;
    case RSC_NOT_A_TREE: return FILE_RSC_TREE;
    case RSC_BAD_SIZE: return FILE_RSC_SIZE;
    case RSC_TOO_MANY: return FILE_RSC_MANY;
    case RSC_NO_ICONS: return FILE_RSC_EMPTY;
    default: return FILE_FAILED;
    }
}

FileFault read_rsc_file(int16_t doc, FILE* f) {
    const int64_t file_size = stream_size(f);
    if (file_size < 0) return FILE_FAILED;
    const size_t held = file_size < int64_t(RSC_SPAN) ? size_t(file_size) : RSC_SPAN;
    const MemBlock<uint8_t> bytes(static_cast<uint8_t*>(mem_alloc(held)));
    if (bytes == nullptr) return FILE_FAILED;
    if (std::fread(bytes.get(), 1, held, f) != held) return FILE_FAILED;
    RscPlan plan;
    if (rsc_plan(bytes.get(), held, file_size, &plan) != RSC_FINE) return rsc_file_fault(plan.fault);
    const Resource r{bytes.get(), header_word(bytes.get(), plan.order == RSC_BIG_ENDIAN, H_RSSIZE),
                     plan.order == RSC_BIG_ENDIAN};
    int images = 0;
    for (int16_t i = 0; i < plan.count; ++i)
        if (const FileFault added = store_fault(add_entry(doc, r, plan.entries[i], &images)); added != FILE_OK)
            return added;
    // No file of the formats TAMBEX writes: Save asks for one.
    doc_win[doc].format = FMT_NONE;
    return FILE_OK;
}
