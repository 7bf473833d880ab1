#!/bin/sh
# Builds the fuzz targets with clang and runs them all at once, each for
# FUZZ_SECONDS (at most 60) on its seed corpus, with inputs up to the largest
# file its format allows. A crash or sanitizer report fails the run and leaves
# the input under build-fuzz/artifacts.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$here/..
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
[ "$seconds" -le 60 ] || seconds=60

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_C_COMPILER=clang -DTAMBEX_FUZZ=ON -DTAMBEX_TESTS=OFF -DTAMBEX_BENCH=OFF -DTAMBEX_SDL=OFF >/dev/null
cmake --build "$build" --target fuzz_all tambex_rsc -j4 >/dev/null
corpus=$(TAMBEX_RSC_FILE="$build/bin/TAMBEX.RSC" sh "$here/make_corpus.sh" "$build/corpus")
mkdir -p "$build/artifacts"

# The largest input each target is given.
max_len() {
    case $1 in
        # Caption addresses are 16-bit: a desktop file ends before 64 KiB.
        desktop) echo 65536 ;;
        # Two arrays of up to 32767 words, four to a line of at most 49 bytes.
        rcs) echo 1048576 ;;
        # A directory of up to 32767 entries, and the images it points at.
        ico|load) echo 2097152 ;;
        # Resource files: 16-bit offsets and sizes for the tables, 32-bit ones
        # for what they point at: room past the 64 KiB of the standard format.
        rsrc|rsc_file) echo 131072 ;;
        # The font limit (FONT_FILE_LIMIT), before and after inflating.
        pcf|psf|font_gz) echo 4194304 ;;
        # Lines of any length are read in parts: many parts, later ones winning.
        config) echo 65536 ;;
        *) echo 65536 ;;
    esac
}

# All targets at once: the run takes FUZZ_SECONDS, not that times the targets.
pids=""
for exe in "$build"/bin/fuzz_*; do
    name=$(basename "$exe" | sed 's/^fuzz_//')
    work="$build/work/$name"
    mkdir -p "$work"
    echo "fuzzing $name for ${seconds}s (inputs up to $(max_len "$name") bytes)"
    "$exe" -max_total_time="$seconds" -max_len="$(max_len "$name")" -timeout=10 -rss_limit_mb=2048 \
           -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" "$work" "$corpus/$name" \
           >"$build/$name.log" 2>&1 &
    pids="$pids $!:$name"
done

status=0
for entry in $pids; do
    pid=${entry%%:*}
    name=${entry#*:}
    if ! wait "$pid"; then
        echo "fuzz_$name found a fault; see $build/$name.log and $build/artifacts" >&2
        tail -n 30 "$build/$name.log" >&2
        status=1
    fi
done
exit $status
