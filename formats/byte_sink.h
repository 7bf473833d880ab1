// Bytes on their way to a file: gathered in a small buffer and handed to the
// stream in blocks, with every failed write remembered, so a writer can put
// out a file byte by byte and learn once at the end whether all of it went.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

class ByteSink {
public:
    explicit ByteSink(FILE* f) : f_(f) {}
    ByteSink(const ByteSink&) = delete;
    ByteSink& operator=(const ByteSink&) = delete;

    void put(uint8_t b) {
        if (n_ == sizeof buf_) drain();
        buf_[n_++] = b;
    }
    // Little-endian numbers, as every binary icon file holds them.
    void put16(uint16_t v) {
        put(uint8_t(v));
        put(uint8_t(v >> 8));
    }
    void put32(uint32_t v) {
        put16(uint16_t(v));
        put16(uint16_t(v >> 16));
    }
    void put_bytes(const void* p, size_t n);
    void put_text(const char* s);

    // Bytes taken so far: the file position of the next byte when the
    // stream started at offset 0.
    uint32_t position() const { return written_ + uint32_t(n_); }
    // Hands the rest to the stream. True when every byte was taken by it.
    bool finish();

private:
    void drain();

    FILE* f_;
    uint8_t buf_[4096];
    size_t n_ = 0;
    uint32_t written_ = 0;
    bool failed_ = false;
};
