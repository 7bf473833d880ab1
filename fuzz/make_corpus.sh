#!/bin/sh
# Seed corpora for the fuzz targets, made under OUT (default build-fuzz/corpus)
# from the sample files beside the repository, the fixtures in fuzz/seeds, the
# host's installed fonts and (when TAMBEX_RSC_FILE names it) the build's own
# resource file. Files from outside the repository are read here, at run
# time, and never kept in it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
samples=${TAMBEX_SAMPLES_DIR:-$here/../../shared/samples}
out=${1:-$here/../build-fuzz/corpus}
for t in desktop rcs ico rsc_file load rsrc config pcf psf font_gz png; do mkdir -p "$out/$t"; done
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
for t in desktop rcs ico rsc_file; do
    copy "$here/seeds/$t" "$t" load
    copy "$here/regressions/$t" "$t" load
done
for t in rsrc config pcf psf font_gz png; do
    copy "$here/seeds/$t" "$t"
    copy "$here/regressions/$t" "$t"
done
[ -n "${TAMBEX_RSC_FILE:-}" ] && [ -f "$TAMBEX_RSC_FILE" ] && cp "$TAMBEX_RSC_FILE" "$out/rsrc/"
# The fonts the workstation reads on this host, packed and inflated.
for f in /usr/share/fonts/X11/misc/6x10-ISO8859-1.pcf.gz /usr/share/fonts/X11/misc/5x8-ISO8859-1.pcf.gz; do
    [ -f "$f" ] || continue
    cp "$f" "$out/font_gz/"
    gzip -dc "$f" >"$out/pcf/$(basename "$f" .gz)"
done
for f in /usr/share/consolefonts/Lat15-VGA16.psf.gz /usr/share/consolefonts/Lat15-Fixed16.psf.gz; do
    [ -f "$f" ] || continue
    cp "$f" "$out/font_gz/"
    gzip -dc "$f" >"$out/psf/$(basename "$f" .gz)"
done
[ -d "$samples" ] || echo "note: no sample files at $samples; seeds from fuzz/ only" >&2
echo "$out"
