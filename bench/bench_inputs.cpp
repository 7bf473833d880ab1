/*
 * Builds icon files byte by byte from fixed arithmetic, so every run measures the same input, and
 * wraps bytes as streams for the readers. Sizes and offsets that depend on later data are filled
 * in once that data is appended.
 */
#include "bench_inputs.h"

#include <cstring>

namespace {
// Stores the low byte first and grows the buffer when needed, so writing at b.size() appends.
void put16(Bytes& b, size_t at, uint16_t v) {
    if (b.size() < at + 2) b.resize(at + 2);
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void put32(Bytes& b, size_t at, uint32_t v) {
    put16(b, at, uint16_t(v));
    put16(b, at + 2, uint16_t(v >> 16));
}
}  // namespace

Bytes read_sample(const std::string& relative) {
    Bytes out;
    if (FILE* f = std::fopen((std::string(TAMBEX_SAMPLES_DIR) + "/" + relative).c_str(), "rb")) {
        // An int, so that a 0xFF byte stays distinct from EOF.
        int c;
        while ((c = std::fgetc(f)) != EOF) out.push_back(uint8_t(c));
        std::fclose(f);
    }
    // Empty when the file can't be opened, which callers take as the sign to use a made file.
    return out;
}

Bytes made_desktop_file() {
    // 4 header bytes and 72 records of 34 bytes: 4 + 2448 = 2452.
    Bytes b(2452, 0);
    for (int i = 0; i < 72; ++i) {
        const size_t r = 4 + 34 * size_t(i);
        // Icons share three bitmap pairs: icon 4 gets numbers 2 and 3.
        put32(b, r, uint32_t(2 * (i % 3)));
        put32(b, r + 4, uint32_t(2 * (i % 3) + 1));
        put32(b, r + 8, 0xFFFFFFFFu);
        put16(b, r + 12, 0x1000);
        put16(b, r + 22, 32);
        put16(b, r + 24, 32);
        put16(b, r + 28, 32);
        put16(b, r + 30, 72);
        put16(b, r + 32, 10);
    }
    // Each 32 x 32 bitmap takes 32 * 32 / 8 = 128 bytes.
    for (int k = 0; k < 6 * 128; ++k) b.push_back(uint8_t(k * 7));
    std::vector<uint16_t> table;
    for (int k = 0; k < 32; ++k) {
        // Offsets are stored with 2312 added, the value also put at byte 2. The first caption
        // starts at 2452 + 768 = 3220, so its entry is 5532.
        table.push_back(uint16_t(b.size() + 2312));
        const std::string c = "App " + std::to_string(k);
        b.insert(b.end(), c.begin(), c.end());
        b.push_back(0);
    }
    // Must precede the loop below, while b.size() is still where the table starts.
    put16(b, 0, uint16_t(b.size() + 2312));
    put16(b, 2, 2312);
    for (uint16_t t : table) put16(b, b.size(), t);
    return b;
}

Bytes made_rcs_file() {
    std::string t;
    for (const char* name : {"icon", "icon_mask"}) {
        t += "/* GEM Icon Definition: */\r\n#define ICON_W 0x0020\r\n#define ICON_H 0x0020\r\n";
        t += "#define DATASIZE 0x0040\r\nUWORD " + std::string(name) + "[DATASIZE] =\r\n";
        // 64 words of 16 bits make 32 x 32 pixels, four words to a line; only the last line lacks
        // a trailing comma.
        for (int i = 0; i < 64; i += 4) {
            char line[64];
            std::snprintf(line, sizeof line, "%s0x%04X, 0x%04X, 0x%04X, 0x%04X%s\r\n", i ? "  " : "{ ",
                          i * 977 & 0xFFFF, i * 31 & 0xFFFF, i * 4099 & 0xFFFF, ~i & 0xFFFF, i < 60 ? ", " : "");
            t += line;
        }
        t += "};\r\n";
    }
    return Bytes(t.begin(), t.end());
}

Bytes made_ico16_file() {
    Bytes b(6 + 16 + 40, 0);
    put16(b, 2, 1);
    put16(b, 4, 1);
    b[6] = b[7] = 32;
    b[8] = 16;
    put32(b, 6 + 12, 22);
    put32(b, 22, 40);
    put32(b, 26, 32);
    // Twice the height of 32, since the colour rows and the AND mask are counted together.
    put32(b, 30, 64);
    put16(b, 34, 1);
    put16(b, 36, 4);
    for (int i = 0; i < 16; ++i) b.insert(b.end(), {uint8_t(i * 16), uint8_t(255 - i * 16), uint8_t(i * 8), 0});
    for (int i = 0; i < 32 * 16; ++i) b.push_back(uint8_t(i * 37));
    for (int i = 0; i < 32 * 4; ++i) b.push_back(uint8_t(i % 5 ? 0 : 0xF0));
    // Known only now: 40 header + 64 palette + 512 pixel + 128 mask bytes = 744.
    put32(b, 6 + 8, uint32_t(b.size() - 22));
    return b;
}

// The stream reads the vector's own storage, so `bytes` must outlive it and not be resized; mode
// "rb" never writes through the cast.
FILE* stream_of(const Bytes& bytes) { return fmemopen(const_cast<uint8_t*>(bytes.data()), bytes.size(), "rb"); }

FILE* temp_stream_of(const Bytes& bytes) {
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fflush(f);
    std::rewind(f);
    return f;
}
