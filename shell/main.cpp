// The process entry: the program runs on the SDL window host, and finds its
// resource file beside the executable.
#include <filesystem>
#include <memory>
#include <system_error>

#include "gem/dos/dos.h"
#include "gem/host/sdl_host.h"
#include "shell/app.h"

int main(int argc, char** argv) {
    std::error_code err;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", err);
    if (!err && exe.has_parent_path()) dos_set_app_dir(exe.parent_path().string());
    std::unique_ptr<gemhost::Host> host = gemhost::make_sdl_host();
    gemhost::install(host.get());
    const int status = tambex_main(argc, argv);
    host->close_display();
    gemhost::install(nullptr);
    return status;
}
