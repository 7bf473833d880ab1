// The process entry, above both front ends: batch work runs straight away and needs no display;
// the editor runs on the SDL window host, loaded only then, and finds its
// resource file beside the executable.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "gem/dos/dos.h"
#include "gem/host/host_module.h"
#include "shell/app.h"
#include "batch/batch_main.h"
#include "batch/batch_options.h"

int main(int argc, char** argv) {
    if (batch_wanted(argc, argv)) return batch_main(argc, argv);
    // "--" only keeps names that begin with '-' from being read as options.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") != 0) continue;
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        argv[--argc] = nullptr;
        break;
    }

    std::error_code err;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", err);
    const std::string exe_dir = !err && exe.has_parent_path() ? exe.parent_path().string() : std::string();
    if (!exe_dir.empty()) dos_set_app_dir(exe_dir);

    std::string why;
    std::unique_ptr<gemhost::Host> host = gemhost::load_sdl_host(exe_dir, why);
    // Without its window host the program finds no GEM and says so as usual.
    if (host == nullptr) std::fprintf(stderr, "tambex: the window host did not load: %s\n", why.c_str());
    gemhost::install(host.get());
    const int status = tambex_main(argc, argv);
    if (host != nullptr) host->close_display();
    gemhost::install(nullptr);
    return status;
}
