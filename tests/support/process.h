// Runs a program as a process of its own, as a user would from a shell, and
// collects its exit status and what it wrote.
#pragma once
#include <string>
#include <vector>

struct ProcessResult {
    int status = -1;  // exit status; -1 when it did not start or was killed
    std::string out, err;
};

// argv[0] is the program's path; no shell is involved. cwd empty: this directory.
ProcessResult run_process(const std::vector<std::string>& argv, const std::string& cwd = "");

// The program as built, for tests that run it whole.
inline std::string tambex_program() { return std::string(TAMBEX_BIN_DIR) + "/tambex"; }
