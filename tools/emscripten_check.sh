#!/usr/bin/env bash
# Compiles everything outside gem/host with Debian's emscripten (libc++ 13),
# so the program and our GEM stay buildable for a browser host.
# Syntax and semantic checks only: no link, no zlib port needed.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v em++ >/dev/null || { echo "em++ not found"; exit 1; }
# zlib's and libpng's own headers stand in for emscripten's ports of them.
zinc=$(mktemp -d)
trap 'rm -rf "$zinc"' EXIT
ln -s /usr/include/zlib.h /usr/include/zconf.h "$zinc"/
ln -s "$(readlink -f /usr/include/png.h)" "$zinc"/png.h
ln -s "$(readlink -f /usr/include/pngconf.h)" "$zinc"/pngconf.h
ln -s "$(readlink -f /usr/include/pnglibconf.h)" "$zinc"/pnglibconf.h
# The resource's names header is generated from rsc/tambex.rsd, as the build does.
g++ -std=c++20 -O1 -I. -o "$zinc/rcomp" tools/rcomp/*.cpp
"$zinc/rcomp" --header "$zinc/tambex_rsc.h" rsc/tambex.rsd "$zinc/TAMBEX.RSC" >/dev/null
# So is the small font's table, from its text source.
g++ -std=c++20 -O1 -I. -o "$zinc/fontc" tools/fontc/fontc.cpp
"$zinc/fontc" --name kSmallFont gem/vdi/fonts/small_6x6.font "$zinc/small_font.cpp"
export zinc
check() { em++ -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I. -I"$zinc" "$1" || { echo "emscripten: $1 does not compile"; exit 255; }; }
export -f check
git ls-files 'base/*.cpp' 'undo/*.cpp' 'documents/*.cpp' 'formats/*.cpp' 'dialogs/*.cpp' 'editor/*.cpp' \
             'doc_windows/*.cpp' 'shell/*.cpp' 'batch/*.cpp' \
             'gem/aes/*.cpp' 'gem/vdi/*.cpp' 'gem/dos/*.cpp' |
    xargs -P "$(nproc)" -n 1 bash -c 'check "$0"'
check "$zinc/small_font.cpp"
echo "emscripten: everything outside gem/host compiles"
