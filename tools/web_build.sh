# The page's build, shared by ./run --web and ./test (sourced by tools/setup.sh).
# It needs the desktop build in build/ for TAMBEX.RSC and the header of its
# names and for the small font's table, zlib's and libpng's Debian sources
# (fetched once into build-web/debian-src), and
# playwright-core for the browser tests, locked by web/package-lock.json.

# Debian's emscripten and the system Chromium the browser tests drive.
# SDL2's headers (libsdl2-dev, in the desktop's list) name the keys.
TAMBEX_WEB_PACKAGES=(emscripten chromium dpkg-dev)

# Builds the page into build-web/ (index.html, tambex.js, tambex.wasm, tambex.data).
tambex_web_build() {
    local web="$TAMBEX_ROOT/build-web" zlib png
    cmake --build "$TAMBEX_ROOT/build" --target tambex_rsc small_font >/dev/null
    zlib=$("$TAMBEX_ROOT/tools/debian_source.sh" zlib "$web/debian-src")
    png=$("$TAMBEX_ROOT/tools/debian_source.sh" libpng1.6 "$web/debian-src")
    # Debian's emscripten finds its JavaScript parser among Debian's node modules.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    emcmake cmake -S "$TAMBEX_ROOT/web" -B "$web" -DTAMBEX_HOST_BUILD="$TAMBEX_ROOT/build" \
        -DZLIB_SOURCE_DIR="$zlib" -DPNG_SOURCE_DIR="$png" >/dev/null
    cmake --build "$web" -j"$TAMBEX_JOBS"
}

# playwright-core as the lock file has it, once.
tambex_web_node_modules() {
    local web="$TAMBEX_ROOT/web"
    if [ ! -f "$web/node_modules/.package-lock.json" ] ||
       [ "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]; then
        (cd "$web" && npm ci --no-audit --no-fund --loglevel=error </dev/null)
    fi
}
