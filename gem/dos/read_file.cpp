// Reading a whole host file into memory, inflating it when it is gzip-compressed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <climits>
#include <cstring>

#include "gem/dos/dos.h"

namespace {

bool ends_with_gz(const std::string& path) { return path.size() >= 3 && path.compare(path.size() - 3, 3, ".gz") == 0; }

bool is_gzip_member(const uint8_t* p, size_t left) { return left >= 2 && p[0] == 0x1F && p[1] == 0x8B; }

// The raw bytes of a file; false when it cannot be read or holds more than
// limit bytes. Plain files only: a pipe or a device could keep the program
// waiting in the open or reading without end.
bool read_plain(const std::string& path, size_t limit, std::vector<uint8_t>& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* f = ::fdopen(fd, "rb");
    if (f == nullptr) {
        ::close(fd);
        return false;
    }
    uint8_t chunk[16384];
    size_t n;
    bool ok = true;
    while (ok && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        if (n > limit - out.size()) ok = false;  // larger than the caller takes
        else out.insert(out.end(), chunk, chunk + n);
    }
    if (std::ferror(f) != 0) ok = false;
    std::fclose(f);
    return ok;
}

// Inflates one stream of members from in; false at the first fault.
bool inflate_members(z_stream& s, const uint8_t* data, size_t size, size_t limit, std::vector<uint8_t>& out) {
    size_t used = 0;  // input bytes handed to zlib so far
    uint8_t chunk[16384];
    for (;;) {
        if (s.avail_in == 0 && used < size) {
            const size_t n = size - used < UINT_MAX ? size - used : UINT_MAX;
            s.next_in = const_cast<Bytef*>(data + used);
            s.avail_in = uInt(n);
            used += n;
        }
        s.next_out = chunk;
        s.avail_out = sizeof chunk;
        const int rc = inflate(&s, Z_NO_FLUSH);
        const size_t made = sizeof chunk - s.avail_out;
        if (made > limit - out.size()) return false;  // inflates to more than the caller takes
        out.insert(out.end(), chunk, chunk + made);
        if (rc == Z_STREAM_END) {
            // Members may follow one another; anything else after a member is
            // ignored, as gzip itself does with trailing bytes.
            const size_t at = used - s.avail_in;
            if (!is_gzip_member(data + at, size - at)) return true;
            if (inflateReset(&s) != Z_OK) return false;
            continue;
        }
        if (rc == Z_BUF_ERROR && s.avail_in == 0 && used == size) return false;  // cut short
        if (rc != Z_OK && rc != Z_BUF_ERROR) return false;  // corrupt data, a bad check value, no memory
    }
}

}  // namespace

bool dos_gunzip(const uint8_t* data, size_t size, size_t limit, std::vector<uint8_t>& out) {
    out.clear();
    if (!is_gzip_member(data, size)) return false;  // not gzip data at all
    z_stream s;
    std::memset(&s, 0, sizeof s);
    if (inflateInit2(&s, 16 + MAX_WBITS) != Z_OK) return false;  // gzip wrapper only
    const bool ok = inflate_members(s, data, size, limit, out);
    inflateEnd(&s);
    if (!ok) out.clear();
    return ok;
}

bool dos_read_file(const std::string& host_path, std::vector<uint8_t>& out, size_t limit) {
    out.clear();
    bool ok;
    if (ends_with_gz(host_path)) {
        // A compressed file is smaller than what it holds: its own size is bound by limit too.
        std::vector<uint8_t> packed;
        ok = read_plain(host_path, limit, packed) && dos_gunzip(packed.data(), packed.size(), limit, out);
    } else {
        ok = read_plain(host_path, limit, out);
    }
    if (!ok) out.clear();
    return ok;
}
