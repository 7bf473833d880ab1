#!/bin/sh
# Builds the fuzz targets with clang and runs each for FUZZ_SECONDS (at most 60)
# on its seed corpus. A crash or sanitizer report fails the run and leaves the
# input under build-fuzz/artifacts.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$here/..
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
[ "$seconds" -le 60 ] || seconds=60

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_C_COMPILER=clang -DTAMBEX_FUZZ=ON -DTAMBEX_TESTS=OFF -DTAMBEX_BENCH=OFF -DTAMBEX_SDL=OFF >/dev/null
cmake --build "$build" --target fuzz_all -j4 >/dev/null
corpus=$(sh "$here/make_corpus.sh" "$build/corpus")
mkdir -p "$build/artifacts"

status=0
for exe in "$build"/bin/fuzz_*; do
    name=$(basename "$exe" | sed 's/^fuzz_//')
    work="$build/work/$name"
    mkdir -p "$work"
    echo "fuzzing $name for ${seconds}s"
    if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$build/artifacts/$name-" "$work" "$corpus/$name" >"$build/$name.log" 2>&1; then
        echo "fuzz_$name found a fault; see $build/$name.log and $build/artifacts" >&2
        tail -n 30 "$build/$name.log" >&2
        status=1
    fi
done
exit $status
