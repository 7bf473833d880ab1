// rcomp: compiles a resource source (.rsd) into a GEM resource file (.RSC),
// and optionally a C++ header of the source's names.
//   rcomp [--big-endian] [--header names.h] source.rsd output.rsc
// Errors are printed as file:line: message; the exit status is then 1 and no
// output file is left behind.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/rcomp/names_header.h"
#include "tools/rcomp/rsc_writer.h"
#include "tools/rcomp/rsd_parser.h"

namespace {

// The header names its source without the build machine's folders.
std::string source_label(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool write_text(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    bool big = false;
    std::string header_file;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--big-endian") big = true;
        else if (a == "--header" && i + 1 < argc) header_file = argv[++i];
        else files.push_back(a);
    }
    if (files.size() != 2) {
        std::cerr << "usage: rcomp [--big-endian] [--header names.h] source.rsd output.rsc\n";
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
    std::string header;
    if (rcomp::parse_source(text.str(), files[0], src, errors)) {
        rcomp::write_rsc(src, big, bytes, errors);
        if (!header_file.empty()) rcomp::write_names_header(src, source_label(files[0]), header, errors);
    }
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
    if (!header_file.empty() && !write_text(header_file, header)) {
        std::cerr << header_file << ": cannot be written\n";
        std::remove(files[1].c_str());
        return 1;
    }
    return 0;
}
