// Loading the window host module.
#include "gem/host/host_module.h"

#include <dlfcn.h>
#include <unistd.h>

namespace gemhost {
namespace {
constexpr char MODULE_NAME[] = "tambex_sdl.so";
constexpr char ENTRY[] = "tambex_sdl_host_create";
using Create = Host* (*)();
}  // namespace

std::unique_ptr<Host> load_sdl_host(const std::string& program_dir, std::string& error) {
    // Only the program's own folder, named in full: a relative name would be
    // looked up from the working folder, where anyone may leave a module.
    if (program_dir.empty() || program_dir[0] != '/') {
        error = "the program's own folder is not known, so " + std::string(MODULE_NAME) + " is not looked for";
        return nullptr;
    }
    const std::string& dir = program_dir;
    void* module = nullptr;
    error = std::string(MODULE_NAME) + " not found in " + dir + " or " + dir + "/../lib/tambex";
    for (const std::string& path : {dir + "/" + MODULE_NAME, dir + "/../lib/tambex/" + MODULE_NAME}) {
        if (::access(path.c_str(), F_OK) != 0) continue;
        module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module != nullptr) break;
        // A module that is there but does not load (SDL2 missing, say) is the news.
        const char* why = ::dlerror();
        error = why != nullptr ? why : path + " does not load";
        break;
    }
    if (module == nullptr) return nullptr;
    auto create = reinterpret_cast<Create>(::dlsym(module, ENTRY));
    if (create == nullptr) {
        const char* why = ::dlerror();
        error = why != nullptr ? why : "no host entry in the module";
        return nullptr;
    }
    error.clear();
    return std::unique_ptr<Host>(create());
}

}  // namespace gemhost
