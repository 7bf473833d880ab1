#include "tools/rcomp/names_header.h"

#include <map>

namespace rcomp {
namespace {

struct Writer {
    const std::string& source_name;
    std::string& out;
    std::vector<std::string>& errors;
    std::map<std::string, int> lines;  // name -> line it was first given on

    void name(const std::string& n, int index, int line) {
        auto [it, fresh] = lines.emplace(n, line);
        if (!fresh) {
            errors.push_back(source_name + ":" + std::to_string(line) + ": the name " + n +
                             " is already given on line " + std::to_string(it->second));
            return;
        }
        out += "constexpr int16_t " + n + " = " + std::to_string(index) + ";\n";
    }
};

}  // namespace

bool write_names_header(const Source& src, const std::string& source_name, std::string& out,
                        std::vector<std::string>& errors) {
    size_t errors_before = errors.size();
    out =
        "// Names of the resource's trees, objects, free strings and images, and the\n"
        "// number of objects of each tree (NAME_COUNT), written by\n"
        "// rcomp from " +
        source_name +
        ". Do not edit: change the source instead.\n"
        "#pragma once\n#include <cstdint>\n";
    Writer w{source_name, out, errors, {}};
    if (!src.strings.empty()) out += "\n// Free strings and alerts\n";
    for (const FreeString& s : src.strings) w.name(s.name, s.index, s.line);
    if (!src.images.empty()) out += "\n// Free images\n";
    for (const FreeImage& i : src.images) w.name(i.name, i.index, i.line);
    for (const TreeDef& t : src.trees) {
        out += "\n// Tree " + std::to_string(t.index) + " and its objects\n";
        w.name(t.name, t.index, t.line);
        for (const ObjectDef& o : t.objects) w.name(o.name, o.index, o.line);
        // The objects the tree holds, so that a program can check a loaded file against them.
        w.name(t.name + "_COUNT", int(t.objects.size()), t.line);
    }
    return errors.size() == errors_before;
}

}  // namespace rcomp
