// Inflating .gz files: whole, sound streams give their bytes; anything cut,
// damaged or too large gives nothing.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <filesystem>
#include <fstream>
#include <string>

#include "gem/dos/dos.h"
#include "tests/support/font_fixtures.h"

using fontfix::Bytes;

namespace {

Bytes some_bytes(size_t n) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t((i * 7) ^ (i >> 5));
    return b;
}

// Inflates from a copy of exactly the input's size, so that ASan sees any read past its end.
bool gunzip(const Bytes& in, Bytes& out, size_t limit = SIZE_MAX) {
    std::unique_ptr<uint8_t[]> exact(new uint8_t[in.size() + !in.size()]);
    std::copy(in.begin(), in.end(), exact.get());
    return dos_gunzip(exact.get(), in.size(), limit, out);
}

Bytes cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(Gunzip, SoundStreamsGiveTheirBytes) {
    const Bytes plain = some_bytes(40000), other = some_bytes(100);
    const Bytes packed = fontfix::gzip(plain);
    Bytes out;
    ASSERT_TRUE(gunzip(packed, out));
    EXPECT_EQ(out, plain);
    // Members in a row give their bytes one after the other.
    ASSERT_TRUE(gunzip(cat(packed, fontfix::gzip(other)), out));
    EXPECT_EQ(out, cat(plain, other));
    // Bytes after the last member that start no member are let be, as gzip does.
    ASSERT_TRUE(gunzip(cat(packed, Bytes{0, 0, 0, 0}), out));
    EXPECT_EQ(out, plain);
    // Exactly at the limit is still within it.
    ASSERT_TRUE(gunzip(packed, out, plain.size()));
    EXPECT_TRUE(gunzip(fontfix::gzip(Bytes{}), out));
    EXPECT_TRUE(out.empty());
}

TEST(Gunzip, CutDamagedForeignOrOversizedStreamsGiveNothing) {
    const Bytes plain = some_bytes(40000);
    const Bytes packed = fontfix::gzip(plain);
    struct Case {
        const char* name;
        Bytes in;
        size_t limit;
    };
    auto with = [&](size_t at, uint8_t v) {
        Bytes b = packed;
        b[at] ^= v;
        return b;
    };
    std::vector<Case> cases = {
        {"empty", {}, SIZE_MAX},
        {"not gzip", plain, SIZE_MAX},
        {"a bad method in the header", with(2, 0x01), SIZE_MAX},
        {"a damaged block", with(packed.size() / 2, 0x5A), SIZE_MAX},
        {"a wrong check value", with(packed.size() - 6, 0x01), SIZE_MAX},
        {"a wrong length", with(packed.size() - 2, 0x01), SIZE_MAX},
        {"one byte over the limit", packed, plain.size() - 1},
        {"a bomb: 16 MiB of zeros against a 1 MiB limit", fontfix::gzip(Bytes(16u << 20, 0)), 1u << 20},
        {"a sound member, then a cut one", cat(packed, Bytes(packed.begin(), packed.begin() + 100)), SIZE_MAX},
    };
    for (size_t len : {size_t(1), size_t(9), size_t(20), packed.size() / 2, packed.size() - 8, packed.size() - 1})
        cases.push_back({"cut short", Bytes(packed.begin(), packed.begin() + long(len)), SIZE_MAX});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " (" << c.in.size() << " bytes)");
        Bytes out = {1, 2, 3};
        EXPECT_FALSE(gunzip(c.in, out, c.limit));
        EXPECT_TRUE(out.empty());
    }
}

TEST(Gunzip, AGzFileCutShortIsNotReadAsTheStartOfItsContents) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tambex-cut-" + std::to_string(::getpid()) + ".pcf.gz")).string();
    const Bytes plain = some_bytes(20000);
    const Bytes packed = fontfix::gzip(plain);
    auto write = [&](const Bytes& b) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), long(b.size()));
    };
    Bytes out;
    write(packed);
    ASSERT_TRUE(dos_read_file(path, out));
    EXPECT_EQ(out, plain);
    write(Bytes(packed.begin(), packed.begin() + long(packed.size() / 2)));
    EXPECT_FALSE(dos_read_file(path, out));
    EXPECT_TRUE(out.empty());
    // Too large, before or after inflating.
    write(packed);
    EXPECT_FALSE(dos_read_file(path, out, plain.size() - 1));
    EXPECT_FALSE(dos_read_file(path, out, packed.size() - 1));
    std::filesystem::remove(path);
}

// Whole files are plain files: a pipe is not waited for and a device is not
// read. (The pipe is fed from another thread for as long as the read lasts,
// so that a read that waited for it would end, with the bytes, instead of
// hanging the test.)
TEST(ReadFile, PlainFilesOnly) {
    const std::string pipe = ::testing::TempDir() + "/pipe.bin";
    std::remove(pipe.c_str());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const Bytes sent = some_bytes(100);
    std::atomic<bool> done{false};
    void (*old_handler)(int) = std::signal(SIGPIPE, SIG_IGN);
    std::thread feeder([&] {
        while (!done) {
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            [[maybe_unused]] const ssize_t n = ::write(fd, sent.data(), sent.size());
            ::close(fd);
        }
    });
    Bytes out;
    const bool read = dos_read_file(pipe, out);
    done = true;
    feeder.join();
    std::signal(SIGPIPE, old_handler);
    EXPECT_FALSE(read);
    EXPECT_TRUE(out.empty());
    std::remove(pipe.c_str());
    EXPECT_FALSE(dos_read_file("/dev/zero", out, 1000000));
    EXPECT_TRUE(out.empty());
}
