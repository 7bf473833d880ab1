// One fuzz input read by one icon reader into a fresh document.
#pragma once
#include <cstdint>
#include <cstdio>

#include "documents/doc_store.h"

template <typename Reader>
int fuzz_reader(const uint8_t* data, size_t size, Reader reader) {
    FILE* f = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : std::tmpfile();
    if (f == nullptr) return 0;
    const int16_t doc = doc_alloc();
    if (doc >= 0) {
        reader(doc, f);
        doc_free(doc);
    }
    std::fclose(f);
    return 0;
}
