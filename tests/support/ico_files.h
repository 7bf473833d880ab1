// ICO files made for a test: 2-colour square images of chosen sizes, each
// with a pattern of its own, written to a temporary file for the program to open.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace icofiles {

inline void put16(std::vector<uint8_t>& b, int v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, int(v & 0xFFFF));
    put16(b, int(v >> 16));
}

// Every image is opaque, black where a pattern of its own says and white
// elsewhere; 2-colour, or of 32 bits (blue on white) where `bits` says 32.
inline std::vector<uint8_t> ico_of(const std::vector<int>& sizes, const std::vector<int>& bits = {}) {
    std::vector<std::vector<uint8_t>> images;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const int s = sizes[i], row = ((s + 31) / 32) * 4;
        const bool deep = i < bits.size() && bits[i] == 32;
        const auto black = [&](int x, int y) {
            return x == 0 || y == 0 || x == s - 1 || y == s - 1 || (x + 2 * y + int(i)) % 7 == 0;
        };
        std::vector<uint8_t> im;
        put32(im, 40);
        put32(im, uint32_t(s));
        put32(im, uint32_t(2 * s));
        put16(im, 1);
        put16(im, deep ? 32 : 1);
        for (int k = 0; k < 6; ++k) put32(im, 0);
        if (deep) {
            for (int y = s - 1; y >= 0; --y)
                for (int x = 0; x < s; ++x) put32(im, black(x, y) ? 0xFF0000C0u : 0xFFFFFFFFu);
        } else {
            put32(im, 0);           // colour 0: black
            put32(im, 0x00FFFFFF);  // colour 1: white
            for (int y = s - 1; y >= 0; --y)
                for (int j = 0; j < row; ++j) {
                    uint8_t byte = 0;
                    for (int bit = 0; bit < 8; ++bit) {
                        const int x = j * 8 + bit;
                        if (!(x < s && black(x, y))) byte = uint8_t(byte | (0x80 >> bit));
                    }
                    im.push_back(byte);
                }
        }
        im.insert(im.end(), size_t(row * s), 0);  // AND mask: every pixel shown
        images.push_back(im);
    }
    std::vector<uint8_t> f;
    put16(f, 0);
    put16(f, 1);
    put16(f, int(sizes.size()));
    uint32_t at = 6 + 16 * uint32_t(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        f.push_back(uint8_t(sizes[i]));
        f.push_back(uint8_t(sizes[i]));
        const bool deep = i < bits.size() && bits[i] == 32;
        f.push_back(deep ? 0 : 2);
        f.push_back(0);
        put16(f, 1);
        put16(f, deep ? 32 : 1);
        put32(f, uint32_t(images[i].size()));
        put32(f, at);
        at += uint32_t(images[i].size());
    }
    for (const auto& im : images) f.insert(f.end(), im.begin(), im.end());
    return f;
}

}  // namespace icofiles

// The fixture file for one test, named after it and removed afterwards.
class IcoFile {
public:
    explicit IcoFile(const std::vector<int>& sizes, const std::string& tag = "", const std::vector<int>& bits = {}) {
        path_ = std::filesystem::temp_directory_path() /
                ("tambex-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + tag + ".ico");
        const std::vector<uint8_t> bytes = icofiles::ico_of(sizes, bits);
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ~IcoFile() { std::filesystem::remove(path_); }
    IcoFile(const IcoFile&) = delete;
    IcoFile& operator=(const IcoFile&) = delete;
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};
