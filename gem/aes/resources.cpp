// The application's resource: rsrc_load, rsrc_free, rsrc_gaddr, rsrc_saddr.
#include <cstring>
#include <memory>
#include <string>

#include "gem/aes.h"
#include "gem/aes/resource_parse.h"
#include "gem/dos/dos.h"
#include "gem/records.h"

namespace {

std::unique_ptr<aes::Resource> g_rsc;
// The header's 16-bit offsets reach no further than 64 KiB; a larger file
// holds nothing this loader reads.
constexpr size_t RSC_FILE_LIMIT = 65536;

// Address of the n-th element, or nullptr when n is outside the table.
template <typename T>
T* element(std::vector<T>& v, int16_t n) {
    return n >= 0 && size_t(n) < v.size() ? &v[size_t(n)] : nullptr;
}

// The element itself where the table holds pointers (trees, strings, images).
template <typename T>
void* pointed(std::vector<T*>& v, int16_t n) {
    T** p = element(v, n);
    return p ? *p : nullptr;
}

// The address of one field of the n-th record.
template <typename T, typename F>
void* field(std::vector<T>& v, int16_t n, F T::*member) {
    T* p = element(v, n);
    return p ? &(p->*member) : nullptr;
}

// What rsrc_gaddr gives for type and index: the thing itself for R_TREE,
// R_STRING and R_IMAGEDATA, otherwise the address of a record or of a field.
void* address_of(aes::Resource& r, int16_t type, int16_t n) {
    switch (type) {
    case R_TREE: return pointed(r.trees, n);
    case R_OBJECT: return element(r.objects, n);
    case R_TEDINFO: return element(r.teds, n);
    case R_ICONBLK: return element(r.icons, n);
    case R_BITBLK: return element(r.bitblks, n);
    case R_STRING: return pointed(r.strings, n);
    case R_IMAGEDATA: return pointed(r.images, n);
    case R_OBSPEC: return field(r.objects, n, &OBJECT::ob_spec);
    case R_TEPTEXT: return field(r.teds, n, &TEDINFO::te_ptext);
    case R_TEPTMPLT: return field(r.teds, n, &TEDINFO::te_ptmplt);
    case R_TEPVALID: return field(r.teds, n, &TEDINFO::te_pvalid);
    case R_IBPMASK: return field(r.icons, n, &ICONBLK::ib_pmask);
    case R_IBPDATA: return field(r.icons, n, &ICONBLK::ib_pdata);
    case R_IBPTEXT: return field(r.icons, n, &ICONBLK::ib_ptext);
    case R_BIPDATA: return field(r.bitblks, n, &BITBLK::bi_pdata);
    case R_FRSTR: return element(r.strings, n);
    case R_FRIMG: return element(r.images, n);
    default: return nullptr;
    }
}

}  // namespace

int16_t rsrc_load(const char* name) {
    if (name == nullptr) return 0;
    char path[GEM_PATH_MAX];
    if (std::strlen(name) >= sizeof path) return 0;
    std::strcpy(path, name);
    if (!shel_find(path)) return 0;
    std::vector<uint8_t> bytes;
    if (!dos_read_file(path, bytes, RSC_FILE_LIMIT)) return 0;
    auto rsc = std::make_unique<aes::Resource>();
    if (!aes::parse_resource(bytes.data(), bytes.size(), *rsc)) return 0;
    g_rsc = std::move(rsc);  // a second load replaces the first
    return 1;
}

int16_t rsrc_free() {
    if (!g_rsc) return 0;
    g_rsc.reset();
    return 1;
}

int16_t rsrc_gaddr(int16_t type, int16_t index, void* paddr) {
    if (!g_rsc || paddr == nullptr) return 0;
    void* p = address_of(*g_rsc, type, index);
    if (p == nullptr) return 0;
    *static_cast<void**>(paddr) = p;
    return 1;
}

// Stores addr where the pointer named by type and index lives: the free-string
// and free-image tables, the tree index, and the pointer fields of records.
int16_t rsrc_saddr(int16_t type, int16_t index, void* addr) {
    if (!g_rsc) return 0;
    aes::Resource& r = *g_rsc;
    switch (type) {
    case R_TREE: {
        auto p = element(r.trees, index);
        if (!p) return 0;
        *p = static_cast<OBJECT*>(addr);
        return 1;
    }
    case R_STRING: type = R_FRSTR; break;
    case R_IMAGEDATA: type = R_FRIMG; break;
    case R_OBSPEC: {
        auto p = element(r.objects, index);
        if (!p) return 0;
        p->ob_spec = reinterpret_cast<OBSPEC>(addr);
        return 1;
    }
    case R_TEPTEXT:
    case R_TEPTMPLT:
    case R_TEPVALID:
    case R_IBPMASK:
    case R_IBPDATA:
    case R_IBPTEXT:
    case R_BIPDATA:
    case R_FRSTR:
    case R_FRIMG: break;
    default: return 0;
    }
    void* field = address_of(r, type, index);
    if (field == nullptr) return 0;
    *static_cast<void**>(field) = addr;
    return 1;
}
