#include "formats/stream_window.h"

#include <climits>
#include <cstring>

#include "shell/memory.h"

StreamWindow::StreamWindow(FILE* f) : f_(f), buf_(static_cast<uint8_t*>(mem_alloc(SPAN))) {}

StreamWindow::~StreamWindow() {
    if (buf_) mem_free(buf_);
}

bool StreamWindow::load(int64_t at) {
    if (at < 0 || at > LONG_MAX || std::fseek(f_, long(at), SEEK_SET) != 0) return false;
    base_ = at;
    len_ = std::fread(buf_, 1, SPAN, f_);
    return true;
}

size_t StreamWindow::read_at(int64_t at, uint8_t* out, size_t n) {
    if (at < 0) return 0;
    if (buf_ == nullptr) {  // no memory for a window: read the stream itself
        if (at > LONG_MAX || std::fseek(f_, long(at), SEEK_SET) != 0) return 0;
        return std::fread(out, 1, n, f_);
    }
    size_t done = 0;
    while (done < n) {
        const int64_t pos = at + int64_t(done);
        const bool inside = base_ >= 0 && pos >= base_ && pos < base_ + int64_t(len_);
        if (!inside) {
            // A window that stopped short of SPAN ended at the end of the file.
            if (base_ >= 0 && len_ < SPAN && pos >= base_ + int64_t(len_)) break;
            if (!load(pos) || len_ == 0) break;
        }
        const size_t from = size_t(pos - base_);
        const size_t take = len_ - from < n - done ? len_ - from : n - done;
        std::memcpy(out + done, buf_ + from, take);
        done += take;
    }
    return done;
}

int StreamWindow::byte_at(int64_t at) {
    uint8_t b;
    return read_at(at, &b, 1) == 1 ? b : -1;
}

int64_t stream_size(FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(f);
    std::rewind(f);
    return size;
}
