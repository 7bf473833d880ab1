// The bytes of a stream from where it stands, read a block at a time so that
// a reader decodes from memory instead of calling the stream for each byte.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

class StreamBytes {
public:
    // `total`: the bytes the reader will take in all; the stream is read no
    // further, so it is left just past them as a byte-wise reader would leave it.
    StreamBytes(FILE* f, size_t total) : f_(f), unread_(total) {}
    StreamBytes(const StreamBytes&) = delete;
    StreamBytes& operator=(const StreamBytes&) = delete;

    // The next n bytes (n at most BLOCK), valid until the next call; bytes
    // past the end of the stream (or past `total`) read as 0xFF.
    const uint8_t* take(size_t n) {
        if (len_ - at_ < n) refill(n);
        const uint8_t* p = buf_ + at_;
        at_ += n;
        return p;
    }

    static constexpr size_t BLOCK = 4096;

private:
    void refill(size_t n);

    FILE* f_;
    size_t unread_;  // of `total`, not yet read from the stream
    uint8_t buf_[BLOCK];
    size_t at_ = 0, len_ = 0;
};
