// The configuration reader on any bytes; whatever it makes of them must come
// back unchanged through the writer and the reader.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/config_format.h"
#include "base/display_settings.h"

namespace {

// Feeds the input to the configuration reader, snapshots the ten settings, writes them out and
// reads that text back over changed globals; a failed write or a differing snapshot aborts.
struct Ten {
    int16_t v[10];
};

Ten settings() {
    Ten t{};
    std::memcpy(t.v, edit_colour, 8);
    std::memcpy(t.v + 4, edit_shade, 8);
    t.v[8] = window_colour;
    t.v[9] = window_shade;
    return t;
}

void fill_settings(int16_t x) {
    for (int k = 0; k < 4; ++k) edit_colour[k] = edit_shade[k] = x;
    window_colour = window_shade = x;
}

void read_bytes(const void* data, size_t size) {
    // fmemopen may refuse a zero size, so empty input becomes an empty temporary file.
    FILE* f = size ? fmemopen(const_cast<void*>(data), size, "rb") : std::tmpfile();
    if (f == nullptr) return;
    config_read_stream(f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fill_settings(0);
    read_bytes(data, size);
    const Ten read = settings();

    char* text = nullptr;
    size_t len = 0;
    FILE* out = open_memstream(&text, &len);
    if (out == nullptr) return 0;
    if (config_write_stream(out) != 0) std::abort();
    // Closing flushes the stream, which makes text and len valid for the second read.
    std::fclose(out);
    // Overwrites the first result, so that a 0 the second read fails to restore shows as 0x5A5A.
    fill_settings(0x5A5A);
    read_bytes(text, len);
    std::free(text);
    const Ten again = settings();
    if (std::memcmp(&read, &again, sizeof read) != 0) std::abort();
    return 0;
}
