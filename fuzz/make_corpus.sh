#!/bin/sh
# Seed corpora for the fuzz targets, made under OUT (default build-fuzz/corpus)
# from the sample files beside the repository and from the fixtures in fuzz/seeds.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
samples=${TAMBEX_SAMPLES_DIR:-$here/../../shared/samples}
out=${1:-$here/../build-fuzz/corpus}
for t in desktop rcs ico rsc_file load rsrc config png; do mkdir -p "$out/$t"; done
copy() {  # copy FROM_DIR TARGET...
    from=$1; shift
    [ -d "$from" ] || return 0
    for f in "$from"/*; do
        [ -f "$f" ] || continue
        for t in "$@"; do cp "$f" "$out/$t/"; done
    done
}
copy "$samples/desktop" desktop load
copy "$samples/rcs" rcs load
copy "$samples/ico" ico load
copy "$samples/rsc" rsrc rsc_file load
copy "$here/seeds/desktop" desktop load
copy "$here/seeds/rcs" rcs load
copy "$here/seeds/ico" ico load
copy "$here/seeds/rsc_file" rsc_file load
copy "$here/seeds/config" config
copy "$here/seeds/png" png
copy "$here/regressions/desktop" desktop load
copy "$here/regressions/rcs" rcs load
copy "$here/regressions/ico" ico load
copy "$here/regressions/rsc_file" rsc_file load
[ -d "$samples" ] || echo "note: no sample files at $samples; seeds from fuzz/ only" >&2
echo "$out"
