/*
 * Lays a parsed Source out as the bytes of a resource file in one forward pass. Room for the
 * header comes first, then strings, pictures, records, objects and tables, each area written after
 * whatever it points at, so that the offsets it needs are already known. Out appends in the chosen
 * byte order, Placed carries each object's offsets from one area to the next, and the header is
 * patched in at the end. write_rsc counts on parse_source having succeeded: it uses the results of
 * find_icon and find_image without a null test and takes object 0 of a tree as its root.
 */
#include "tools/rcomp/rsc_writer.h"

#include <algorithm>
#include <map>

namespace rcomp {

namespace {

// Eighteen 16-bit words, the same number as the header array at the end of write_rsc.
constexpr size_t HEADER_SIZE = 36;

// An offset that was not set. It cannot be mistaken for a real one, since a file that passes ends
// at or below 65535.
constexpr uint32_t NONE = 0xFFFFFFFFu;

// Appends to the caller's vector, so pos() is the file offset of the next byte only because
// write_rsc clears that vector first.
class Out {
public:
    Out(std::vector<uint8_t>& bytes, bool big) : b_(bytes), big_(big) {}
    size_t pos() const { return b_.size(); }
    void u8(uint8_t v) { b_.push_back(v); }
    void u16(uint16_t v) {
        if (big_) {
            u8(uint8_t(v >> 8));
            u8(uint8_t(v));
        } else {
            u8(uint8_t(v));
            u8(uint8_t(v >> 8));
        }
    }
    // A LONG is two words: the low word first in the PC order.
    void u32(uint32_t v) {
        // 0x00012345 becomes 00 01 23 45 in the Atari order and 45 23 01 00 in the PC order.
        if (big_) {
            u16(uint16_t(v >> 16));
            u16(uint16_t(v));
        } else {
            u16(uint16_t(v));
            u16(uint16_t(v >> 16));
        }
    }
    // An empty string still takes one byte, so its offset points at a NUL of its own.
    void str(const std::string& s) {
        for (char c : s) u8(uint8_t(c));
        u8(0);
    }
    // Overwrites two bytes that are already there, so no offset taken earlier moves.
    void patch16(size_t at, uint16_t v) {
        if (big_) {
            b_[at] = uint8_t(v >> 8);
            b_[at + 1] = uint8_t(v);
        } else {
            b_[at] = uint8_t(v);
            b_[at + 1] = uint8_t(v >> 8);
        }
    }

private:
    std::vector<uint8_t>& b_;
    bool big_;
};

// TEXT, BOXTEXT, FTEXT and FBOXTEXT, whose ob_spec is the offset of a TEDINFO. The list must agree
// with Kind::Ted in the parser.
bool is_ted(uint16_t type) { return type == 21 || type == 22 || type == 29 || type == 30; }
// BUTTON, STRING and TITLE, whose ob_spec is the offset of the text itself.
bool is_string(uint16_t type) { return type == 26 || type == 28 || type == 32; }

// Where each object's records and strings ended up.
struct Placed {
    uint32_t str = NONE;                              // string types
    uint32_t text = NONE, tmpl = NONE, valid = NONE;  // TEDINFO strings
    uint32_t icon_text = NONE;
    uint32_t record = NONE;  // its TEDINFO, ICONBLK or BITBLK
};

}  // namespace

bool write_rsc(const Source& src, bool big_endian, std::vector<uint8_t>& bytes, std::vector<std::string>& errors) {
    bytes.clear();
    Out out(bytes, big_endian);
    size_t before = errors.size();
    // Holds the header's place, so the first string lands at offset 36.
    for (size_t i = 0; i < HEADER_SIZE; ++i) out.u8(0);

    std::vector<std::vector<Placed>> placed(src.trees.size());
    for (size_t t = 0; t < src.trees.size(); ++t) placed[t].resize(src.trees[t].objects.size());

    // String area: each object's strings in tree order, then the free strings.
    size_t string_area = out.pos();
    for (size_t t = 0; t < src.trees.size(); ++t) {
        for (size_t o = 0; o < src.trees[t].objects.size(); ++o) {
            const ObjectDef& obj = src.trees[t].objects[o];
            Placed& p = placed[t][o];
            // The high byte carries the extended type, which must not take part in the choice.
            uint16_t type = obj.type & 0xFF;
            if (is_string(type)) {
                p.str = uint32_t(out.pos());
                out.str(obj.str);
            } else if (is_ted(type)) {
                p.text = uint32_t(out.pos());
                out.str(obj.ted.text);
                p.tmpl = uint32_t(out.pos());
                out.str(obj.ted.tmplt);
                p.valid = uint32_t(out.pos());
                out.str(obj.ted.valid);
            } else if (type == 31) {
                p.icon_text = uint32_t(out.pos());
                // The icon's text is stored again for each object that shows the icon, while the
                // mask and data further down are stored once and shared.
                out.str(find_icon(src, obj.ref)->text);
            }
        }
    }
    std::vector<uint32_t> free_strings;
    for (const FreeString& fs : src.strings) {
        free_strings.push_back(uint32_t(out.pos()));
        out.str(fs.text);
    }

    // Image data, one block per picture, word-aligned for tidiness.
    if (out.pos() % 2) out.u8(0);
    size_t image_area = out.pos();
    std::map<std::string, uint32_t> mask_at, data_at, image_at;
    auto put_picture = [&](const Picture& pic) {
        uint32_t at = uint32_t(out.pos());
        for (uint16_t w : pic.words) out.u16(w);
        return at;
    };
    for (const IconDef& d : src.icon_defs) {
        // Testing the mask is enough, because the parser gives the data picture the same size. A
        // refused icon gets no map entry, which is why the ICONBLK loop asks count first.
        if (d.mask.width % 16 != 0) {
            errors.push_back("icon " + d.name + ": the width must be a multiple of 16");
            continue;
        }
        mask_at[d.name] = put_picture(d.mask);
        data_at[d.name] = put_picture(d.data);
    }
    for (const ImageDef& d : src.image_defs) image_at[d.name] = put_picture(d.pic);

    // With no free strings the table takes no bytes and its offset equals that of the next area;
    // only the count in the header tells the two apart.
    size_t frstr_table = out.pos();
    for (uint32_t at : free_strings) out.u32(at);

    // BITBLKs: those of IMAGE objects, then those of the free images.
    size_t bitblk_area = out.pos();
    size_t nbb = 0;
    // Each use of an image gets a 14-byte record of its own, and all of them point at the one copy
    // of the pixels.
    auto put_bitblk = [&](const ImageDef& d) {
        uint32_t at = uint32_t(out.pos());
        out.u32(image_at[d.name]);
        // The row width in bytes, rounded up to whole words: 20 pixels need (20 + 15) / 16 = 2
        // words, so 4 bytes.
        out.u16(uint16_t(((d.pic.width + 15) / 16) * 2));
        out.u16(uint16_t(d.pic.height));
        out.u16(0);
        out.u16(0);
        out.u16(uint16_t(d.colour));
        ++nbb;
        return at;
    };
    for (size_t t = 0; t < src.trees.size(); ++t)
        for (size_t o = 0; o < src.trees[t].objects.size(); ++o)
            if ((src.trees[t].objects[o].type & 0xFF) == 23)
                placed[t][o].record = put_bitblk(*find_image(src, src.trees[t].objects[o].ref));
    std::vector<uint32_t> free_images;
    for (const FreeImage& fi : src.images) free_images.push_back(put_bitblk(*find_image(src, fi.image)));

    size_t frimg_table = out.pos();
    for (uint32_t at : free_images) out.u32(at);

    size_t iconblk_area = out.pos();
    size_t nib = 0;
    for (size_t t = 0; t < src.trees.size(); ++t) {
        for (size_t o = 0; o < src.trees[t].objects.size(); ++o) {
            const ObjectDef& obj = src.trees[t].objects[o];
            if ((obj.type & 0xFF) != 31) continue;
            const IconDef& d = *find_icon(src, obj.ref);
            placed[t][o].record = uint32_t(out.pos());
            out.u32(mask_at.count(d.name) ? mask_at[d.name] : NONE);
            out.u32(data_at.count(d.name) ? data_at[d.name] : NONE);
            out.u32(placed[t][o].icon_text);
            out.u16(d.ib_char);
            out.u16(uint16_t(d.xchar));
            out.u16(uint16_t(d.ychar));
            out.u16(uint16_t(d.xicon));
            out.u16(uint16_t(d.yicon));
            out.u16(uint16_t(d.mask.width));
            out.u16(uint16_t(d.mask.height));
            out.u16(uint16_t(d.xtext));
            out.u16(uint16_t(d.ytext));
            out.u16(uint16_t(d.wtext));
            out.u16(uint16_t(d.htext));
            ++nib;
        }
    }

    // TEDINFOs; te_txtlen and te_tmplen count the terminating NUL.
    size_t tedinfo_area = out.pos();
    size_t nted = 0;
    for (size_t t = 0; t < src.trees.size(); ++t) {
        for (size_t o = 0; o < src.trees[t].objects.size(); ++o) {
            const ObjectDef& obj = src.trees[t].objects[o];
            if (!is_ted(obj.type & 0xFF)) continue;
            Placed& p = placed[t][o];
            p.record = uint32_t(out.pos());
            out.u32(p.text);
            out.u32(p.tmpl);
            out.u32(p.valid);
            out.u16(uint16_t(obj.ted.font));
            out.u16(0);
            out.u16(uint16_t(obj.ted.just));
            out.u16(uint16_t(obj.ted.colour));
            out.u16(0);
            out.u16(uint16_t(obj.ted.thickness));
            out.u16(uint16_t(obj.ted.text.size() + 1));
            out.u16(uint16_t(obj.ted.tmplt.size() + 1));
            ++nted;
        }
    }

    // Objects, tree after tree; links are indices within the tree.
    size_t object_area = out.pos();
    size_t nobs = 0;
    std::vector<uint32_t> roots;
    for (size_t t = 0; t < src.trees.size(); ++t) {
        const TreeDef& tree = src.trees[t];
        size_t n = tree.objects.size();
        // -1 stands for no object. The root's next keeps it, since the root has neither sibling
        // nor parent.
        std::vector<int16_t> next(n, -1), head(n, -1), tail(n, -1);
        // Siblings follow one another as the source lists them, which is
        // index order except for objects added to a box after the rest.
        std::vector<size_t> listed(n);
        for (size_t o = 0; o < n; ++o) listed[o] = o;
        std::stable_sort(listed.begin(), listed.end(),
                         [&](size_t a, size_t b) { return tree.objects[a].order < tree.objects[b].order; });
        // Each child first points back at its parent, and a later sibling overwrites that link.
        // Children of 0 listed as 1, 3, 2 give head 1, next[1] = 3, next[3] = 2, next[2] = 0 and
        // tail 2.
        for (size_t o : listed) {
            // The root's parent is -1, which must not be used as an index.
            if (o == 0) continue;
            int parent = tree.objects[o].parent;
            if (head[size_t(parent)] < 0) head[size_t(parent)] = int16_t(o);
            else next[size_t(tail[size_t(parent)])] = int16_t(o);
            tail[size_t(parent)] = int16_t(o);
            next[o] = int16_t(parent);  // the last child's ob_next is its parent
        }
        roots.push_back(uint32_t(out.pos()));
        for (size_t o = 0; o < n; ++o) {
            const ObjectDef& obj = tree.objects[o];
            const Placed& p = placed[t][o];
            uint16_t type = obj.type & 0xFF;
            // 0x20 is LASTOB. It goes on the highest index, which need not be the object listed
            // last.
            uint16_t flags = obj.flags | (o + 1 == n ? 0x20 : 0);
            // USERDEF gets 0, and the box types take their packed value on the next line; the rest
            // point at a string or a record.
            uint32_t obspec = is_string(type) ? p.str : (type == 24 ? 0 : p.record);
            if (type == 20 || type == 25 || type == 27) obspec = obj.value;
            out.u16(uint16_t(next[o]));
            out.u16(uint16_t(head[o]));
            out.u16(uint16_t(tail[o]));
            out.u16(obj.type);
            out.u16(flags);
            out.u16(obj.state);
            out.u32(obspec);
            out.u16(obj.x);
            out.u16(obj.y);
            out.u16(obj.w);
            out.u16(obj.h);
            ++nobs;
        }
    }

    size_t tree_index = out.pos();
    for (uint32_t at : roots) out.u32(at);

    // The header stores offsets in 16 bits, so an offset of 0x10000 would come out as 0.
    if (out.pos() > 0xFFFF) {
        errors.push_back("the resource is " + std::to_string(out.pos()) +
                         " bytes; a GEM resource file holds at most 65535");
    }
    // On failure bytes still holds the layout under a zeroed header, so the caller must not write
    // it.
    if (errors.size() != before) return false;

    // The order is fixed by the file format and differs from the order in which the areas were
    // written.
    const size_t header[18] = {
        0,          object_area,        tedinfo_area,      iconblk_area, bitblk_area,      frstr_table, string_area,
        image_area, frimg_table,        tree_index,        nobs,         src.trees.size(), nted,        nib,
        nbb,        src.strings.size(), src.images.size(), out.pos()};
    for (size_t i = 0; i < 18; ++i) out.patch16(2 * i, uint16_t(header[i]));

    return true;
}

}  // namespace rcomp
