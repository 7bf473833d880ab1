// Byte-level fixtures for the reader tests: files in memory, the sample
// directory, and a fresh document to read into.
#pragma once
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "documents/doc_store.h"

using Bytes = std::vector<uint8_t>;

// A temporary file holding `bytes`, positioned at its start.
inline FILE* file_of(const Bytes& bytes) {
    FILE* f = std::tmpfile();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}
inline FILE* file_of(const std::string& text) { return file_of(Bytes(text.begin(), text.end())); }

inline Bytes read_bytes(const std::string& path) {
    Bytes out;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(f)) != EOF) out.push_back(uint8_t(c));
        std::fclose(f);
    }
    return out;
}

inline std::string samples_dir() { return TAMBEX_SAMPLES_DIR; }
inline bool have_samples() {
    FILE* f = std::fopen((samples_dir() + "/SOURCES.md").c_str(), "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}
#define REQUIRE_SAMPLES() \
    if (!have_samples()) GTEST_SKIP() << "sample files not found at " << samples_dir()

// The files of one folder of the samples (not those whose names begin with
// '.'), sorted. A folder that is missing or empty while the samples are there
// fails the test: a loop over no files would pass having checked nothing.
inline std::vector<std::string> sample_files(const std::string& sub) {
    std::vector<std::string> out;
    const std::string dir = samples_dir() + "/" + sub;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') out.push_back(dir + "/" + e->d_name);
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    if (out.empty() && have_samples()) ADD_FAILURE() << "no sample files in " << dir;
    return out;
}

inline void put16(Bytes& b, size_t at, uint16_t v) {
    if (b.size() < at + 2) b.resize(at + 2);
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
inline void put32(Bytes& b, size_t at, uint32_t v) {
    put16(b, at, uint16_t(v));
    put16(b, at + 2, uint16_t(v >> 16));
}
inline uint16_t get16(const Bytes& b, size_t at) { return uint16_t(b[at] | (b[at + 1] << 8)); }

// Every slot freed, then one claimed.
inline int16_t fresh_doc() {
    for (int16_t i = 0; i < MAX_DOCS; ++i) doc_free(i);
    return doc_alloc();
}

// A plane as the store holds it, turned back to standard form (the device
// form of this display swaps the two bytes of every word).
inline Bytes standard_plane(const int16_t* plane, size_t bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(plane);
    Bytes out(p, p + bytes);
    for (size_t i = 0; i + 1 < bytes; i += 2) std::swap(out[i], out[i + 1]);
    return out;
}
