#include "formats/stream_bytes.h"

#include <cstring>

void StreamBytes::refill(size_t n) {
    // What is left moves to the front and the rest of the block is read behind it.
    const size_t kept = len_ - at_;
    std::memmove(buf_, buf_ + at_, kept);
    at_ = 0;
    len_ = kept;
    const size_t room = BLOCK - kept;
    const size_t want = unread_ < room ? unread_ : room;
    const size_t got = want > 0 ? std::fread(buf_ + kept, 1, want, f_) : 0;
    unread_ = got < want ? 0 : unread_ - got;  // a short read is the end of the stream
    len_ += got;
    if (len_ < n) {
        std::memset(buf_ + len_, 0xFF, n - len_);
        len_ = n;
    }
}
