// The page's entry: the GEM program on the browser host. Its resource file
// and the fonts are in the page's file system, put there when the page was
// built; the folders of the user's files and settings are made and restored
// by the page's script before this runs (web/page.js).
#include <emscripten.h>

#include <memory>

#include "gem/dos/dos.h"
#include "gem/host/browser_host.h"
#include "shell/app.h"
#include "shell/open_request.h"

// Where the build puts TAMBEX.RSC in the page's file system.
#ifndef TAMBEX_WEB_APP_DIR
#define TAMBEX_WEB_APP_DIR "/tambex"
#endif

int main(int argc, char** argv) {
    dos_set_app_dir(TAMBEX_WEB_APP_DIR);
    std::unique_ptr<gemhost::Host> host = gemhost::make_browser_host(request_open);
    gemhost::install(host.get());
    const int status = tambex_main(argc, argv);
    host->close_display();
    gemhost::install(nullptr);
    // The page says that the program has ended (File > Quit).
    EM_ASM(
        {
            if (Module['onEnded']) Module['onEnded']($0);
        },
        status);
    return status;
}
