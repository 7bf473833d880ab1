// Reading a whole host file into memory, inflating it when it is gzip-compressed.
#include <zlib.h>

#include "gem/dos/dos.h"

namespace {

bool ends_with_gz(const std::string& path) {
    return path.size() >= 3 && path.compare(path.size() - 3, 3, ".gz") == 0;
}

// gzread also passes plain (uncompressed) data through unchanged.
bool read_gzip(const std::string& path, std::vector<uint8_t>& out) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    uint8_t chunk[16384];
    bool ok = true;
    for (;;) {
        const int n = gzread(f, chunk, sizeof chunk);
        if (n < 0) { ok = false; break; }  // corrupt stream
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    gzclose(f);
    return ok;
}

bool read_plain(const std::string& path, std::vector<uint8_t>& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    uint8_t chunk[16384];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
    const bool ok = std::ferror(f) == 0;
    std::fclose(f);
    return ok;
}

}  // namespace

bool dos_read_file(const std::string& host_path, std::vector<uint8_t>& out) {
    out.clear();
    const bool ok = ends_with_gz(host_path) ? read_gzip(host_path, out) : read_plain(host_path, out);
    if (!ok) out.clear();
    return ok;
}
