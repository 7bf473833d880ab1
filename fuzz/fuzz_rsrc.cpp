// One fuzz input as a resource file, taken as the program takes its own:
// rsrc_load reads it from a file, rsrc_gaddr fetches everything the file
// holds (and the first index past each table), and every tree is drawn on
// the headless host's screen and hit-tested at its objects.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "gem/gem.h"
#include "gem/host/headless.h"

namespace {

// Our GEM on a host without a window, opened once for the whole run.
struct Session {
    gemhost::HeadlessHost host;
    std::string path;
    Session() {
        gemhost::install(&host);
        if (appl_init() < 0) std::abort();  // no fonts: nothing here could run
        path = "/tmp/fuzz_rsrc-" + std::to_string(::getpid()) + ".RSC";
    }
};

// Reads what one rsrc_gaddr answer points at, as far as its type says there is
// something to read, so that a pointer outside the resource shows.
size_t touch(int16_t type, void* p) {
    switch (type) {
    case R_STRING: return std::strlen(static_cast<const char*>(p));
    case R_FRSTR:
    case R_TEPTEXT:
    case R_TEPTMPLT:
    case R_TEPVALID:
    case R_IBPTEXT: {
        const char* s = *static_cast<char**>(p);
        return s ? std::strlen(s) : 0;
    }
    case R_OBJECT: return static_cast<const OBJECT*>(p)->ob_type;
    case R_TEDINFO: return size_t(static_cast<const TEDINFO*>(p)->te_txtlen);
    case R_ICONBLK: {
        const ICONBLK* ib = static_cast<const ICONBLK*>(p);
        const size_t words = size_t((ib->ib_wicon + 15) / 16) * size_t(ib->ib_hicon);
        size_t sum = 0;
        for (size_t i = 0; i < words; ++i)
            sum += size_t(uint16_t(ib->ib_pmask ? ib->ib_pmask[i] : 0)) + uint16_t(ib->ib_pdata ? ib->ib_pdata[i] : 0);
        return sum;
    }
    case R_FRIMG: {
        BITBLK* bb = *static_cast<BITBLK**>(p);  // a free image may be none
        return bb ? touch(R_BITBLK, bb) : 0;
    }
    case R_BITBLK:
    case R_IMAGEDATA: {
        const BITBLK* bb = static_cast<const BITBLK*>(p);
        const size_t words = size_t((bb->bi_wb + 1) / 2) * size_t(bb->bi_hl);
        size_t sum = 0;
        for (size_t i = 0; bb->bi_pdata && i < words; ++i) sum += uint16_t(bb->bi_pdata[i]);
        return sum;
    }
    default: return 0;
    }
}

void draw_tree(OBJECT* tree) {
    objc_draw(tree, ROOT, MAX_DEPTH, 0, 0, 640, 480);
    for (int16_t obj = 0;; ++obj) {
        int16_t x = 0, y = 0;
        objc_offset(tree, obj, &x, &y);
        (void)objc_find(tree, ROOT, MAX_DEPTH, int16_t(x + 1), int16_t(y + 1));
        if (tree[obj].ob_flags & LASTOB) break;  // the loader checked that every tree has an end
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Session s;
    FILE* f = std::fopen(s.path.c_str(), "wb");
    if (f == nullptr) return 0;
    const bool written = std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) != 0 || !written) return 0;
    if (!rsrc_load(s.path.c_str())) return 0;

    volatile size_t seen = 0;
    for (int16_t type = R_TREE; type <= R_FRIMG; ++type) {
        void* p = nullptr;
        (void)rsrc_gaddr(type, -1, &p);
        for (int16_t i = 0; i >= 0 && rsrc_gaddr(type, i, &p); ++i) seen = seen + touch(type, p);
    }
    OBJECT* tree = nullptr;
    for (int16_t t = 0; t >= 0 && rsrc_gaddr(R_TREE, t, &tree); ++t) draw_tree(tree);
    rsrc_free();
    return 0;
}
