// Helpers for the resource tests: whole files as bytes, parsed resources, and
// the alert syntax the program's free strings follow.
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gem/aes/resource_parse.h"

namespace rsctest {

inline std::vector<uint8_t> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string tambex_rsc() { return std::string(TAMBEX_BIN_DIR) + "/TAMBEX.RSC"; }

// Parses bytes; nullptr when the parser refuses them.
inline std::unique_ptr<aes::Resource> parse(const std::vector<uint8_t>& bytes) {
    auto r = std::make_unique<aes::Resource>();
    // A copy of exactly the file's size, so that ASan sees any read past its end.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size() ? bytes.size() : 1]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    if (!aes::parse_resource(exact.get(), bytes.size(), *r)) return nullptr;
    return r;
}

// Little-endian words and longs of a PC file, for building damaged copies.
inline uint16_t rd16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
inline uint32_t rd32(const std::vector<uint8_t>& b, size_t at) { return rd16(b, at) | uint32_t(rd16(b, at + 2)) << 16; }
inline void wr16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
inline void wr32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    wr16(b, at, uint16_t(v));
    wr16(b, at + 2, uint16_t(v >> 16));
}

// Header word offsets.
enum : size_t {
    H_VRSN = 0,
    H_OBJECT = 2,
    H_TEDINFO = 4,
    H_ICONBLK = 6,
    H_BITBLK = 8,
    H_FRSTR = 10,
    H_STRING = 12,
    H_IMDATA = 14,
    H_FRIMG = 16,
    H_TRINDEX = 18,
    H_NOBS = 20,
    H_NTREE = 22,
    H_NTED = 24,
    H_NIB = 26,
    H_NBB = 28,
    H_NSTRING = 30,
    H_NIMAGES = 32,
    H_RSSIZE = 34
};

// Number of buttons of a form_alert string, or -1 when it is not one.
inline int alert_buttons(const std::string& s) {
    if (s.size() < 7 || s[0] != '[' || s[2] != ']' || s[3] != '[' || s[1] < '0' || s[1] > '3') return -1;
    size_t b = s.rfind("][");
    if (b == std::string::npos || b < 3 || s.back() != ']') return -1;
    std::string buttons = s.substr(b + 2, s.size() - b - 3);
    int n = 1;
    for (char c : buttons) n += c == '|';
    return buttons.empty() ? -1 : n;
}

}  // namespace rsctest
