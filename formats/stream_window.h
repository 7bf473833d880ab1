// Reads at file offsets through one window of the stream held in memory, so
// that a reader jumping between records, bitmaps and captions of a small file
// seeks and reads the stream once instead of at every jump.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

class StreamWindow {
public:
    explicit StreamWindow(FILE* f);
    ~StreamWindow();
    StreamWindow(const StreamWindow&) = delete;
    StreamWindow& operator=(const StreamWindow&) = delete;

    // Copies up to n bytes from file offset `at` into out; returns how many
    // the file holds there (fewer at its end, 0 before its start).
    size_t read_at(int64_t at, uint8_t* out, size_t n);
    // The byte at `at`, or -1 past the end of the file.
    int byte_at(int64_t at);

    static constexpr size_t SPAN = 32768;

private:
    bool load(int64_t at);

    FILE* f_;
    uint8_t* buf_;
    int64_t base_ = -1;   // file offset of buf_[0]; -1 before the first load
    size_t len_ = 0;      // bytes held from base_
};

// Bytes in the stream, which is left at its start; -1 when it cannot seek.
int64_t stream_size(FILE* f);
