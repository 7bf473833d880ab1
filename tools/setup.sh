# Shared set-up of ./run, ./test and .ci/run: the Debian packages the build
# needs, then a configured and built tree. Sourced, not run.

TAMBEX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TAMBEX_JOBS=${TAMBEX_JOBS:-$(nproc)}

# Building and testing: compilers, CMake, SDL2, zlib, libpng, GoogleTest,
# Google Benchmark; the console font the VDI reads at run time, and the X
# bitmap fonts its font readers are tested on; Xvfb for running the window
# on a machine without a display.
TAMBEX_PACKAGES=(build-essential cmake pkg-config libsdl2-dev zlib1g-dev libpng-dev
                 libgtest-dev libgmock-dev libbenchmark-dev console-setup-linux xfonts-base
                 xvfb xauth)

source "$TAMBEX_ROOT/tools/web_build.sh"

# Installs the given packages that are missing: with apt-get when root,
# otherwise prints the line to run and stops.
tambex_need_packages() {
    local missing=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "These Debian packages are missing; install them with:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q </dev/null
    apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

# Configures and builds the tree in $1 (relative to the sources) with the
# further CMake options given.
tambex_build() {
    local dir=$1
    shift
    cmake -S "$TAMBEX_ROOT" -B "$TAMBEX_ROOT/$dir" "$@"
    cmake --build "$TAMBEX_ROOT/$dir" -j"$TAMBEX_JOBS"
}
