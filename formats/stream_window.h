// Reads at file offsets through one window of the stream held in memory, so
// that a reader jumping between records, bitmaps and captions of a small file
// seeks and reads the stream once instead of at every jump. The window starts
// at FIRST_SPAN bytes, which holds a usual desktop file whole, and grows to
// SPAN the first time a file fills it.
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
    // The n bytes at file offset `at` where they can be read in place, valid
    // until the next read; nullptr when the file does not hold them all or
    // they do not fit in the window (read_at copies them then).
    const uint8_t* view(int64_t at, size_t n);

    // True when the window holds the whole file: it then never moves, and
    // what view gives stays valid for the window's life.
    bool holds_whole_file() const { return base_ == 0 && len_ < span_; }
    // The whole file where the window holds it (its size in *size), else nullptr.
    const uint8_t* whole_file(size_t* size) const {
        *size = holds_whole_file() ? len_ : 0;
        return holds_whole_file() ? buf_ : nullptr;
    }
    // Bytes the window holds from file offset `at` on (0 outside it).
    size_t held_from(int64_t at) const {
        return base_ >= 0 && at >= base_ && at < base_ + int64_t(len_) ? size_t(base_ + int64_t(len_) - at) : 0;
    }

    static constexpr size_t FIRST_SPAN = 8192;
    static constexpr size_t SPAN = 32768;

private:
    bool load(int64_t at);
    bool holds(int64_t at, size_t n) const {
        return base_ >= 0 && at >= base_ && at - base_ <= int64_t(len_) && size_t(at - base_) + n <= len_;
    }

    FILE* f_;
    size_t span_;  // bytes the window holds at most
    uint8_t* buf_;
    int64_t base_ = -1;  // file offset of buf_[0]; -1 before the first load
    size_t len_ = 0;     // bytes held from base_
};

// Bytes in the stream, which is left at its start; -1 when it cannot seek.
int64_t stream_size(FILE* f);
