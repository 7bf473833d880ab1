// Documents built in memory for the writer tests, files written into memory
// and read back through the readers.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "documents/doc_store.h"
#include "formats/icon_readers.h"
#include "formats/icon_writers.h"
#include "tests/support/format_fixtures.h"
#include "tests/support/gem_session.h"

// One icon as a reader would hand it over: planes in standard form.
struct SourceIcon {
    int16_t w = 32, h = 32;
    Bytes mask, data;
    std::string caption = "Icon";
    int16_t ib_char = 0x1000, xchar = 0, ychar = 0, xtext = 0, ytext = 32, wtext = 72, htext = 10;

    size_t plane() const { return size_t((w + 15) / 16) * 2 * size_t(h); }
};

// Bytes that differ from one seed to the next, and from byte to byte.
inline Bytes pattern(size_t n, uint32_t seed) {
    Bytes b(n);
    uint32_t x = seed * 2654435761u + 12345u;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = uint8_t(x >> 16);
    }
    return b;
}

inline SourceIcon icon_of(int16_t w, int16_t h, uint32_t seed, std::string caption = "Icon") {
    SourceIcon s;
    s.w = w;
    s.h = h;
    s.ytext = h;
    s.mask = pattern(s.plane(), seed * 2 + 1);
    s.data = pattern(s.plane(), seed * 2 + 2);
    s.caption = std::move(caption);
    return s;
}

inline int16_t add_icon(int16_t doc, SourceIcon s) {
    ICONBLK ib{};
    ib.ib_pmask = reinterpret_cast<int16_t*>(s.mask.data());
    ib.ib_pdata = reinterpret_cast<int16_t*>(s.data.data());
    ib.ib_ptext = s.caption.data();
    ib.ib_char = s.ib_char;
    ib.ib_xchar = s.xchar;
    ib.ib_ychar = s.ychar;
    ib.ib_wicon = s.w;
    ib.ib_hicon = s.h;
    ib.ib_xtext = s.xtext;
    ib.ib_ytext = s.ytext;
    ib.ib_wtext = s.wtext;
    ib.ib_htext = s.htext;
    return doc_add_icon(doc, &ib);
}

// A stored icon's planes, back in standard form.
inline Bytes mask_of(int16_t doc, int k) {
    const ICONBLK& ib = doc_win[doc].icons[k];
    return standard_plane(ib.ib_pmask, size_t(doc_plane_bytes(ib.ib_wicon, ib.ib_hicon)));
}
inline Bytes data_of(int16_t doc, int k) {
    const ICONBLK& ib = doc_win[doc].icons[k];
    return standard_plane(ib.ib_pdata, size_t(doc_plane_bytes(ib.ib_wicon, ib.ib_hicon)));
}
// The store's planes exactly as held, to see that a writer left them so.
inline Bytes store_bits(int16_t doc) {
    const DOCWIN& d = doc_win[doc];
    return Bytes(d.bits, d.bits + d.bits_used);
}

inline Bytes contents(FILE* f) {
    Bytes out;
    std::fflush(f);
    std::rewind(f);
    int c;
    while ((c = std::fgetc(f)) != EOF) out.push_back(uint8_t(c));
    return out;
}

using Writer = FileFault (*)(int16_t, FILE*);
using Reader = FileFault (*)(int16_t, FILE*);

// What a writer put into a fresh file, and its result.
struct Written {
    int16_t result = -1;
    Bytes bytes;
};
inline Written write_with(Writer w, int16_t doc) {
    Written out;
    FILE* f = std::tmpfile();
    out.result = w(doc, f);
    out.bytes = contents(f);
    std::fclose(f);
    return out;
}

// Reads the bytes into a new document; its index, or -1 when the reader failed.
inline int16_t read_with(Reader r, const Bytes& bytes) {
    const int16_t doc = doc_alloc();
    if (doc < 0) return -1;
    FILE* f = file_of(bytes);
    const int16_t result = r(doc, f);
    std::fclose(f);
    if (result != 0) {
        doc_free(doc);
        return -1;
    }
    return doc;
}

inline void free_all_docs() {
    for (int16_t i = 0; i < MAX_DOCS; ++i) doc_free(i);
}

class WriterTest : public testing::Test {
protected:
    void SetUp() override { free_all_docs(); }
    void TearDown() override { free_all_docs(); }
    int16_t new_doc() { return doc_alloc(); }

    GemSession gem;
};

inline std::string text_of(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Text split after each CR LF; each line keeps its line end.
inline std::vector<std::string> crlf_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        const size_t stop = end == std::string::npos ? text.size() : end + 2;
        lines.push_back(text.substr(start, stop - start));
        start = stop;
    }
    return lines;
}
