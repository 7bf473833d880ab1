#!/usr/bin/env bash
# tools/debian_source.sh PACKAGE DIR: unpacks the Debian source package of
# PACKAGE into DIR (once) and prints the folder of its sources. The page's
# build compiles zlib from it, as emscripten's own port would be downloaded
# from elsewhere. apt fetches it, with the machine's own Debian sources as
# deb-src lines and their keys, into a private state under DIR: the system's
# apt configuration is left as it is, and no root is needed.
set -euo pipefail
package=$1
dir=$(mkdir -p "$2" && cd "$2" && pwd)

found() { find "$dir" -mindepth 1 -maxdepth 1 -type d -name "$package-*" -print -quit; }
if [ -n "$(found)" ]; then found; exit 0; fi

state="$dir/apt"
mkdir -p "$state/parts" "$state/lists/partial" "$state/cache/archives/partial"
found_sources=0
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$state/parts/$(basename "$f")"
    found_sources=1
done
if [ -f /etc/apt/sources.list ]; then
    # One-line sources: apt reads .list files from SourceParts as well.
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$state/parts/debian-src.list"
    [ -s "$state/parts/debian-src.list" ] && found_sources=1
fi
[ "$found_sources" = 1 ] || { echo "debian_source: no Debian sources configured for apt" >&2; exit 1; }
cat >"$state/apt.conf" <<CONF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$state/parts";
Dir::State::Lists "$state/lists";
Dir::Cache "$state/cache";
APT::Sandbox::User "$(id -un)";
CONF
export APT_CONFIG="$state/apt.conf"
apt-get update -qq </dev/null >&2
(cd "$dir" && apt-get source -qq "$package" </dev/null >&2)
[ -n "$(found)" ] || { echo "debian_source: $package did not unpack" >&2; exit 1; }
found
