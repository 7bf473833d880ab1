// shel_find: where the program's files are on this host.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "gem/dos/dos.h"
#include "gem/records.h"

namespace {

bool same_name(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

bool exists(const std::string& host_path) {
    if (host_path.empty()) return false;
    FILE* f = dos_fopen(host_path.c_str(), "rb");
    if (f == nullptr) return false;
    std::fclose(f);
    return true;
}

// A host folder in DOS form on drive C:, so that the name inside it is found
// without regard to case.
std::string in_folder(const std::string& host_dir, const char* name) {
    std::string dos = "C:";
    for (char c : host_dir) dos += c == '/' ? '\\' : c;
    if (dos.back() != '\\') dos += '\\';
    return dos_host_path((dos + name).c_str());
}

bool answer(char* buf, const std::string& full) {
    if (full.size() >= size_t(GEM_PATH_MAX)) return false;
    std::memcpy(buf, full.c_str(), full.size() + 1);
    return true;
}

}  // namespace

int16_t shel_find(char* buf) {
    if (buf == nullptr || buf[0] == '\0') return 0;
    // The program's own name stands for its per-user folder, where its
    // configuration file lives beside it.
    if (same_name(buf, "TAMBEX.APP")) return answer(buf, dos_config_dir() + "/TAMBEX.APP") ? 1 : 0;

    // A name with a folder or drive in it is looked up where it says.
    if (std::strpbrk(buf, "/\\:") != nullptr) {
        const std::string p = dos_host_path(buf);
        return exists(p) && answer(buf, p) ? 1 : 0;
    }
    const std::string app = dos_app_dir();
    const std::string places[] = {in_folder(app, buf), in_folder(app + "/../share/tambex", buf),
                                  dos_host_path((std::string("C:") + buf).c_str())};
    for (const std::string& p : places)
        if (exists(p)) return answer(buf, p) ? 1 : 0;
    return 0;
}
