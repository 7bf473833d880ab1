#include "formats/stream_window.h"

#include <climits>
#include <cstring>

#include "base/memory.h"

StreamWindow::StreamWindow(FILE* f) : f_(f), span_(FIRST_SPAN), buf_(static_cast<uint8_t*>(mem_alloc(span_))) {}

StreamWindow::~StreamWindow() {
    if (buf_) mem_free(buf_);
}

bool StreamWindow::load(int64_t at) {
    if (at < 0 || at > LONG_MAX || std::fseek(f_, long(at), SEEK_SET) != 0) return false;
    base_ = at;
    len_ = std::fread(buf_, 1, span_, f_);
    if (len_ == span_ && span_ < SPAN) {
        // The file goes on past the first window: the window grows once.
        if (auto* bigger = static_cast<uint8_t*>(mem_realloc(buf_, SPAN))) {
            buf_ = bigger;
            span_ = SPAN;
            len_ += std::fread(buf_ + len_, 1, SPAN - len_, f_);
        }
    }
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
            // A window that stopped short of its span ended at the end of the file.
            if (base_ >= 0 && len_ < span_ && pos >= base_ + int64_t(len_)) break;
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

const uint8_t* StreamWindow::view(int64_t at, size_t n) {
    if (buf_ == nullptr || at < 0 || n > span_) return nullptr;
    if (!holds(at, n)) {
        // Past the end of a window that reached the end of the file, nothing more is there.
        if (base_ >= 0 && len_ < span_ && at >= base_) return nullptr;
        if (!load(at) || !holds(at, n)) return nullptr;
    }
    return buf_ + (at - base_);
}

int64_t stream_size(FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(f);
    std::rewind(f);
    return size;
}
