// Buffered writing with a remembered failure.
#include "formats/byte_sink.h"

#include <cstring>

void ByteSink::drain() {
    // After one failure nothing more is written: the file is lost anyway and
    // must not look complete.
    if (n_ > 0 && !failed_ && std::fwrite(buf_, 1, n_, f_) != n_) failed_ = true;
    written_ += uint32_t(n_);
    n_ = 0;
}

void ByteSink::put_bytes(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    while (n > 0) {
        if (n_ == sizeof buf_) drain();
        const size_t room = sizeof buf_ - n_;
        const size_t take = n < room ? n : room;
        std::memcpy(buf_ + n_, b, take);
        n_ += take;
        b += take;
        n -= take;
    }
}

void ByteSink::put_text(const char* s) { put_bytes(s, std::strlen(s)); }

bool ByteSink::finish() {
    drain();
    return !failed_ && std::ferror(f_) == 0;
}
