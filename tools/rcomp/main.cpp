// rcomp: compiles a resource source (.rsd) into a GEM resource file (.RSC).
//   rcomp [--big-endian] source.rsd output.rsc
// Errors are printed as file:line: message; the exit status is then 1 and no
// output file is left behind.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/rcomp/rsc_writer.h"
#include "tools/rcomp/rsd_parser.h"

int main(int argc, char** argv) {
    bool big = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--big-endian")
            big = true;
        else
            files.push_back(a);
    }
    if (files.size() != 2) {
        std::cerr << "usage: rcomp [--big-endian] source.rsd output.rsc\n";
        return 2;
    }
    std::ifstream in(files[0], std::ios::binary);
    if (!in) {
        std::cerr << files[0] << ": cannot be read\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();

    rcomp::Source src;
    std::vector<std::string> errors;
    std::vector<uint8_t> bytes;
    if (rcomp::parse_source(text.str(), files[0], src, errors))
        rcomp::write_rsc(src, big, bytes, errors);
    if (!errors.empty()) {
        for (const std::string& e : errors) std::cerr << e << "\n";
        return 1;
    }
    std::ofstream out(files[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << files[1] << ": cannot be written\n";
        std::remove(files[1].c_str());
        return 1;
    }
    return 0;
}
