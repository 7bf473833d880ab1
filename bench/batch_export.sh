#!/usr/bin/env bash
# Times `tambex --export-png` of each ICO sample against `icotool -x` and
# ImageMagick's `convert` to PNG of the same file, as whole processes in one
# run, and prints the ratios. Goals: no slower than icotool, at least 10 times
# faster than convert.
#
#   bench/batch_export.sh [BUILD_DIR] [ROUNDS]
#
# BUILD_DIR defaults to build/, ROUNDS to 15. A round runs each command once
# on every sample, the commands taking turns so that a busy machine slows all
# alike; each figure is the median round. The floor is the same loop with no
# command in it (only the clearing of the output folder), taken off every
# figure. Only the samples TAMBEX reads are timed (the others it refuses at
# once, which would flatter it); a tool that is missing is said and left out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
rounds=${2:-15}
tambex=$build/bin/tambex
samples=$root/../shared/samples/ico

[ -x "$tambex" ] || { echo "no $tambex: build first" >&2; exit 1; }
[ -d "$samples" ] || { echo "no samples at $samples: nothing to time"; exit 0; }
# /bin/true, a process that does nothing, shows the most any ratio can be:
# starting a process is most of what a small export costs.
tools=(floor true tambex)
if command -v icotool >/dev/null; then tools+=(icotool); else echo "icotool (Debian package icoutils) not found: left out"; fi
# The real ImageMagick, not a stand-in that only shows PNG files.
if convert -version 2>/dev/null | grep -q ImageMagick; then tools+=(convert)
else echo "ImageMagick's convert (Debian package imagemagick) not found: left out"; fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

files=()
for f in "$samples"/*.ico; do
    if "$tambex" --export-png --output "$out" "$f" >/dev/null 2>&1; then files+=("$f"); fi
done
rm -f "$out"/*
[ ${#files[@]} -gt 0 ] || { echo "TAMBEX reads none of the samples"; exit 1; }

# Nanoseconds of one pass of the tool over every file.
pass() {
    local tool=$1 f start end
    start=$(date +%s%N)
    for f in "${files[@]}"; do
        case $tool in
        true) /bin/true ;;
        tambex) "$tambex" --export-png --output "$out" "$f" ;;
        icotool) icotool -x -o "$out" "$f" ;;
        convert) convert "$f" "$out/$(basename "$f" .ico)-%d.png" ;;
        esac
        rm -f "$out"/*
    done >/dev/null 2>&1
    end=$(date +%s%N)
    echo $((end - start))
}

declare -A times
for ((r = 0; r < rounds; r++)); do
    for tool in "${tools[@]}"; do times[$tool]+="$(pass "$tool") "; done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
declare -A med
for tool in "${tools[@]}"; do med[$tool]=$(echo "${times[$tool]}" | median); done

n=${#files[@]}
ms() { awk -v t="$1" -v f="${med[floor]}" -v n="$n" 'BEGIN { printf "%.3f", (t - f) / n / 1e6 }'; }
echo "$n ICO samples, $rounds rounds; median milliseconds a file, the floor taken off:"
printf "  %-30s %8s\n" "floor (the loop alone)" "$(awk -v f="${med[floor]}" -v n="$n" 'BEGIN { printf "%.3f", f / n / 1e6 }')"
printf "  %-30s %8s\n" "/bin/true" "$(ms "${med[true]}")"
printf "  %-30s %8s\n" "tambex --export-png" "$(ms "${med[tambex]}")"
[ -n "${med[icotool]:-}" ] && printf "  %-30s %8s\n" "icotool -x" "$(ms "${med[icotool]}")"
[ -n "${med[convert]:-}" ] && printf "  %-30s %8s\n" "convert FILE.ico FILE-%d.png" "$(ms "${med[convert]}")"
ratio() { awk -v a="$1" -v b="${med[tambex]}" -v f="${med[floor]}" 'BEGIN { printf "%.2f", (a - f) / (b - f) }'; }
[ -n "${med[icotool]:-}" ] && echo "icotool / tambex: $(ratio "${med[icotool]}")  (goal: at least 1)"
[ -n "${med[convert]:-}" ] && echo "convert / tambex: $(ratio "${med[convert]}")  (goal: at least 10;" \
    "the most any program started as a process can reach here: $(awk -v a="${med[convert]}" -v b="${med[true]}" \
    -v f="${med[floor]}" 'BEGIN { printf "%.2f", (a - f) / (b - f) }'))"
exit 0
