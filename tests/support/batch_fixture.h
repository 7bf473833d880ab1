// Tests of the batch commands: the built program run as a process in a fresh
// folder of its own, and what it wrote read back in-process through the
// program's own readers (on a GEM session, so that the store's planes are in
// the display's form as in the editor).
#pragma once
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/read_icon_file.h"
#include "tests/support/process.h"
#include "tests/support/writer_fixtures.h"

// The files of a folder (not those whose names begin with '.'), sorted, with their folder.
inline std::vector<std::string> files_in(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') out.push_back(dir + "/" + e->d_name);
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Every name in the folder, those beginning with '.' too (a temporary file left behind shows).
inline std::vector<std::string> all_names_in(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.push_back(e->d_name);
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

class BatchTest : public WriterTest {
protected:
    void SetUp() override {
        WriterTest::SetUp();
        if (::access(tambex_program().c_str(), X_OK) != 0) GTEST_SKIP() << "no program at " << tambex_program();
        char name[] = "/tmp/tambex-batch-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override {
        if (!dir.empty()) {
            std::error_code ec;
            std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
            std::filesystem::remove_all(dir, ec);
        }
        WriterTest::TearDown();
    }

    // The program with these arguments, run in the test's folder.
    ProcessResult tambex(std::vector<std::string> args) {
        args.insert(args.begin(), tambex_program());
        return run_process(args, dir);
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    bool exists(const std::string& name) const { return ::access(path(name).c_str(), F_OK) == 0; }
    // Document doc as the writer writes it, into the file of that name in the folder.
    void write_file(Writer writer, int16_t doc, const std::string& name) const {
        const Written file = write_with(writer, doc);
        ASSERT_EQ(file.result, 0);
        FILE* f = std::fopen(path(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(file.bytes.data(), 1, file.bytes.size(), f), file.bytes.size());
        std::fclose(f);
    }

    // The file read into a new document as the editor reads it; -1 when it does not load.
    int16_t load(const std::string& file) {
        FILE* f = std::fopen(file.c_str(), "rb");
        if (f == nullptr) return -1;
        const int16_t doc = doc_alloc();
        const int16_t r = doc < 0 ? -1 : read_icon_file(doc, f);
        std::fclose(f);
        if (r != 0 && doc >= 0) doc_free(doc);
        return r == 0 ? doc : -1;
    }

    // The samples of the folder that the program reads.
    std::vector<std::string> loadable_samples(const std::string& sub) {
        std::vector<std::string> out;
        for (const std::string& f : sample_files(sub)) {
            const int16_t doc = load(f);
            if (doc >= 0) out.push_back(f);
            doc_free(doc);
        }
        return out;
    }

    std::string dir;
};
