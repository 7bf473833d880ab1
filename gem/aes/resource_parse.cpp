// Reading a GEM resource file into native records, field by field, with every
// offset checked against the file before it is followed.
#include "gem/aes.h"
#include "gem/aes/resource_parse.h"

#include <cstring>

namespace aes {

namespace {

constexpr uint32_t HEADER_SIZE = 36;
constexpr uint32_t OBJECT_SIZE = 24, TEDINFO_SIZE = 28, ICONBLK_SIZE = 34, BITBLK_SIZE = 14;
constexpr uint32_t NO_POINTER = 0xFFFFFFFFu;  // "none" in a file

struct Header {
    uint16_t vrsn, object, tedinfo, iconblk, bitblk, frstr, string, imdata, frimg, trindex;
    uint16_t nobs, ntree, nted, nib, nbb, nstring, nimages, rssize;
};

class Reader {
public:
    Reader(const uint8_t* data, size_t size, bool big) : d_(data), size_(size), big_(big) {}
    size_t size() const { return size_; }
    // Whether len bytes at off lie inside the file.
    bool fits(uint64_t off, uint64_t len) const { return off <= size_ && len <= size_ - off; }
    // Callers check fits() first.
    uint16_t u16(size_t off) const {
        return big_ ? uint16_t(d_[off] << 8 | d_[off + 1]) : uint16_t(d_[off + 1] << 8 | d_[off]);
    }
    uint32_t u32(size_t off) const {
        return big_ ? uint32_t(u16(off)) << 16 | u16(off + 2) : uint32_t(u16(off + 2)) << 16 | u16(off);
    }

private:
    const uint8_t* d_;
    size_t size_;
    bool big_;
};

Header read_header(const Reader& r) {
    uint16_t w[18];
    for (size_t i = 0; i < 18; ++i) w[i] = r.u16(2 * i);
    return Header{w[0], w[1],  w[2],  w[3],  w[4],  w[5],  w[6],  w[7],  w[8],
                  w[9], w[10], w[11], w[12], w[13], w[14], w[15], w[16], w[17]};
}

// A header is believable when its size fits the file and every table lies inside it.
bool header_fits(const Header& h, size_t file_size) {
    if (h.vrsn == 3) return false;  // 32-bit offsets of the large format: not a PC file
    if (h.rssize < HEADER_SIZE || h.rssize > file_size) return false;
    auto inside = [&](uint32_t off, uint32_t count, uint32_t rec) {
        return count == 0 || (off >= HEADER_SIZE && uint64_t(off) + uint64_t(count) * rec <= h.rssize);
    };
    return inside(h.object, h.nobs, OBJECT_SIZE) && inside(h.tedinfo, h.nted, TEDINFO_SIZE) &&
           inside(h.iconblk, h.nib, ICONBLK_SIZE) && inside(h.bitblk, h.nbb, BITBLK_SIZE) &&
           inside(h.frstr, h.nstring, 4) && inside(h.frimg, h.nimages, 4) && inside(h.trindex, h.ntree, 4);
}

// Rank of a believable header: a size equal to the file's, or the extended
// format's flag, makes it likelier.
int header_rank(const Header& h, size_t file_size) {
    if (!header_fits(h, file_size)) return 0;
    if (h.rssize == file_size) return 3;
    if ((h.vrsn & 0x0004) != 0) return 2;
    return 1;
}

class Parser {
public:
    Parser(const Reader& r, const Header& h, Resource& out) : r_(r), h_(h), out_(out) {}
    bool run();

private:
    bool string_at(uint32_t off, char*& out) const;
    bool words_at(uint32_t off, uint64_t count, int16_t*& out) const;
    bool record_index(uint32_t off, uint16_t base, uint32_t count, uint32_t size, size_t& index) const;
    bool read_tedinfos();
    bool read_iconblks();
    bool read_bitblks();
    bool read_objects();
    bool fix_ob_spec(OBJECT& ob, uint32_t obspec) const;
    bool read_tables();
    bool check_tree(size_t root) const;

    const Reader& r_;
    const Header& h_;
    Resource& out_;
};

// A string pointer: inside the file and ended by a NUL before the file's end.
bool Parser::string_at(uint32_t off, char*& out) const {
    if (off == NO_POINTER) {
        out = nullptr;
        return true;
    }
    if (off >= r_.size()) return false;
    if (std::memchr(out_.text.data() + off, 0, r_.size() - off) == nullptr) return false;
    out = out_.text.data() + off;
    return true;
}

// Image words: count words at off, all inside the file.
bool Parser::words_at(uint32_t off, uint64_t count, int16_t*& out) const {
    if (off == NO_POINTER) {
        out = nullptr;
        return true;
    }
    if (!r_.fits(off, count * 2)) return false;
    out = out_.words[off & 1].data() + (off >> 1);
    return true;
}

// Which record of a table starts at off; false when off is not on one.
bool Parser::record_index(uint32_t off, uint16_t base, uint32_t count, uint32_t size, size_t& index) const {
    if (off < base || (off - base) % size != 0) return false;
    index = (off - base) / size;
    return index < count;
}

bool Parser::read_tedinfos() {
    out_.teds.resize(h_.nted);
    for (size_t i = 0; i < h_.nted; ++i) {
        const size_t at = h_.tedinfo + i * TEDINFO_SIZE;
        TEDINFO& t = out_.teds[i];
        if (!string_at(r_.u32(at), t.te_ptext) || !string_at(r_.u32(at + 4), t.te_ptmplt) ||
            !string_at(r_.u32(at + 8), t.te_pvalid))
            return false;
        t.te_font = int16_t(r_.u16(at + 12));
        t.te_junk1 = int16_t(r_.u16(at + 14));
        t.te_just = int16_t(r_.u16(at + 16));
        t.te_color = int16_t(r_.u16(at + 18));
        t.te_junk2 = int16_t(r_.u16(at + 20));
        t.te_thickness = int16_t(r_.u16(at + 22));
        // The lengths are those of the strings as loaded, not what the file says:
        // the initial text decides how much can be typed.
        const size_t text = t.te_ptext ? std::strlen(t.te_ptext) + 1 : 0;
        const size_t tmpl = t.te_ptmplt ? std::strlen(t.te_ptmplt) + 1 : 0;
        if (text > 0x7FFF || tmpl > 0x7FFF) return false;
        t.te_txtlen = int16_t(text);
        t.te_tmplen = int16_t(tmpl);
    }
    return true;
}

bool Parser::read_iconblks() {
    out_.icons.resize(h_.nib);
    for (size_t i = 0; i < h_.nib; ++i) {
        const size_t at = h_.iconblk + i * ICONBLK_SIZE;
        ICONBLK& ib = out_.icons[i];
        ib.ib_char = int16_t(r_.u16(at + 12));
        ib.ib_xchar = int16_t(r_.u16(at + 14));
        ib.ib_ychar = int16_t(r_.u16(at + 16));
        ib.ib_xicon = int16_t(r_.u16(at + 18));
        ib.ib_yicon = int16_t(r_.u16(at + 20));
        ib.ib_wicon = int16_t(r_.u16(at + 22));
        ib.ib_hicon = int16_t(r_.u16(at + 24));
        ib.ib_xtext = int16_t(r_.u16(at + 26));
        ib.ib_ytext = int16_t(r_.u16(at + 28));
        ib.ib_wtext = int16_t(r_.u16(at + 30));
        ib.ib_htext = int16_t(r_.u16(at + 32));
        if (ib.ib_wicon < 0 || ib.ib_hicon < 0) return false;
        const uint64_t plane = uint64_t((ib.ib_wicon + 15) / 16) * uint64_t(ib.ib_hicon);
        if (!words_at(r_.u32(at), plane, ib.ib_pmask) || !words_at(r_.u32(at + 4), plane, ib.ib_pdata) ||
            !string_at(r_.u32(at + 8), ib.ib_ptext))
            return false;
    }
    return true;
}

bool Parser::read_bitblks() {
    out_.bitblks.resize(h_.nbb);
    for (size_t i = 0; i < h_.nbb; ++i) {
        const size_t at = h_.bitblk + i * BITBLK_SIZE;
        BITBLK& bb = out_.bitblks[i];
        bb.bi_wb = int16_t(r_.u16(at + 4));
        bb.bi_hl = int16_t(r_.u16(at + 6));
        bb.bi_x = int16_t(r_.u16(at + 8));
        bb.bi_y = int16_t(r_.u16(at + 10));
        bb.bi_color = int16_t(r_.u16(at + 12));
        if (bb.bi_wb < 0 || bb.bi_hl < 0) return false;
        const uint64_t count = uint64_t((bb.bi_wb + 1) / 2) * uint64_t(bb.bi_hl);
        if (!words_at(r_.u32(at), count, bb.bi_pdata)) return false;
    }
    return true;
}

// ob_spec by type: a value for the box types, a pointer to a record or a
// string for the others.
bool Parser::fix_ob_spec(OBJECT& ob, uint32_t obspec) const {
    const uint16_t type = ob.ob_type & 0xFF;
    size_t index = 0;
    if (obspec == NO_POINTER && type != G_BOX && type != G_IBOX && type != G_BOXCHAR) {
        // Drawn as nothing. A null pointer, not the file's -1: whatever looks
        // at the record (frame thickness, editing, user drawing) checks for null.
        ob.ob_spec = 0;
        return true;
    }
    switch (type) {
    case G_TEXT:
    case G_BOXTEXT:
    case G_FTEXT:
    case G_FBOXTEXT:
        if (!record_index(obspec, h_.tedinfo, h_.nted, TEDINFO_SIZE, index)) return false;
        ob.ob_spec = reinterpret_cast<OBSPEC>(&out_.teds[index]);
        return true;
    case G_IMAGE:
        if (!record_index(obspec, h_.bitblk, h_.nbb, BITBLK_SIZE, index)) return false;
        ob.ob_spec = reinterpret_cast<OBSPEC>(&out_.bitblks[index]);
        return true;
    case G_ICON:
        if (!record_index(obspec, h_.iconblk, h_.nib, ICONBLK_SIZE, index)) return false;
        ob.ob_spec = reinterpret_cast<OBSPEC>(&out_.icons[index]);
        return true;
    case G_BUTTON:
    case G_STRING:
    case G_TITLE: {
        char* s = nullptr;
        if (!string_at(obspec, s)) return false;
        ob.ob_spec = reinterpret_cast<OBSPEC>(s);
        return true;
    }
    case G_USERDEF:
        ob.ob_spec = 0;  // the program supplies its APPLBLK
        return true;
    default:
        ob.ob_spec = OBSPEC(obspec);  // box colour words, and types this GEM does not draw
        return true;
    }
}

bool Parser::read_objects() {
    out_.objects.resize(h_.nobs);
    for (size_t i = 0; i < h_.nobs; ++i) {
        const size_t at = h_.object + i * OBJECT_SIZE;
        OBJECT& ob = out_.objects[i];
        ob.ob_next = int16_t(r_.u16(at));
        ob.ob_head = int16_t(r_.u16(at + 2));
        ob.ob_tail = int16_t(r_.u16(at + 4));
        ob.ob_type = r_.u16(at + 6);
        ob.ob_flags = r_.u16(at + 8);
        ob.ob_state = r_.u16(at + 10);
        ob.ob_x = int16_t(r_.u16(at + 16));
        ob.ob_y = int16_t(r_.u16(at + 18));
        ob.ob_width = int16_t(r_.u16(at + 20));
        ob.ob_height = int16_t(r_.u16(at + 22));
        // An indirect ob_spec names a 32-bit field of the file, which native records cannot hold.
        if ((ob.ob_flags & INDIRECT) != 0) return false;
        if (!fix_ob_spec(ob, r_.u32(at + 12))) return false;
        rsrc_obfix(out_.objects.data(), int16_t(i));
    }
    return true;
}

// The tree at root runs to its LASTOB object; every link must stay inside it,
// and each object's children must be one chain from ob_head to ob_tail whose
// last ob_next leads back to the parent. Each object is reached once at most,
// so no walk over the tree can loop.
bool Parser::check_tree(size_t root) const {
    const OBJECT* tree = out_.objects.data() + root;
    size_t n = 0;
    while (root + n < out_.objects.size() && (tree[n].ob_flags & LASTOB) == 0) ++n;
    if (root + n == out_.objects.size()) return false;  // no LASTOB: no end to the tree
    ++n;
    std::vector<bool> seen(n, false);
    std::vector<int16_t> todo{0};
    seen[0] = true;
    while (!todo.empty()) {
        const int16_t parent = todo.back();
        todo.pop_back();
        const int16_t head = tree[parent].ob_head, tail = tree[parent].ob_tail;
        if ((head == NIL) != (tail == NIL)) return false;
        if (head == NIL) continue;
        for (int16_t c = head;;) {
            if (c < 0 || size_t(c) >= n || seen[size_t(c)]) return false;
            seen[size_t(c)] = true;
            todo.push_back(c);
            const int16_t next = tree[c].ob_next;
            if (c == tail) {
                if (next != parent) return false;
                break;
            }
            if (next == parent) return false;  // the chain ends before ob_tail
            c = next;
        }
    }
    // Objects outside every chain are still named by number (objc_offset
    // looks for their parent through ob_next): their links stay inside too.
    for (size_t i = 0; i < n; ++i)
        for (const int16_t link : {tree[i].ob_next, tree[i].ob_head, tree[i].ob_tail})
            if (link >= 0 && size_t(link) >= n) return false;
    return true;
}

bool Parser::read_tables() {
    out_.trees.resize(h_.ntree);
    for (size_t i = 0; i < h_.ntree; ++i) {
        size_t index = 0;
        if (!record_index(r_.u32(h_.trindex + 4 * i), h_.object, h_.nobs, OBJECT_SIZE, index)) return false;
        if (!check_tree(index)) return false;
        out_.trees[i] = &out_.objects[index];
    }
    out_.strings.resize(h_.nstring);
    for (size_t i = 0; i < h_.nstring; ++i)
        if (!string_at(r_.u32(h_.frstr + 4 * i), out_.strings[i])) return false;
    out_.images.resize(h_.nimages);
    for (size_t i = 0; i < h_.nimages; ++i) {
        const uint32_t off = r_.u32(h_.frimg + 4 * i);
        size_t index = 0;
        if (off == NO_POINTER) {
            out_.images[i] = nullptr;
            continue;
        }
        if (!record_index(off, h_.bitblk, h_.nbb, BITBLK_SIZE, index)) return false;
        out_.images[i] = &out_.bitblks[index];
    }
    return true;
}

bool Parser::run() { return read_tedinfos() && read_iconblks() && read_bitblks() && read_objects() && read_tables(); }

}  // namespace

bool parse_resource(const uint8_t* data, size_t size, Resource& out) {
    if (data == nullptr || size < HEADER_SIZE) return false;
    const Reader pc(data, size, false), atari(data, size, true);
    const Header hpc = read_header(pc), hatari = read_header(atari);
    const int rank_pc = header_rank(hpc, size), rank_atari = header_rank(hatari, size);
    if (rank_pc == 0 && rank_atari == 0) return false;
    const bool big = rank_atari > rank_pc;  // a tie goes to the PC order

    out.big_endian = big;
    out.text.assign(data, data + size);
    out.text.push_back('\0');
    // Image words in native order, for pointers at even and at odd offsets.
    const Reader& r = big ? atari : pc;
    for (size_t parity = 0; parity < 2; ++parity) {
        out.words[parity].assign(size / 2 + 1, 0);
        for (size_t off = parity; off + 1 < size; off += 2) out.words[parity][off / 2] = int16_t(r.u16(off));
    }
    Parser p(r, big ? hatari : hpc, out);
    return p.run();
}

}  // namespace aes
