#!/usr/bin/env bash
# tools/window_exit_check.sh PROGRAM: starts the editor PROGRAM (the sanitized
# build's) in a window under Xvfb, asks it to quit as the window system does
# (SIGTERM, which SDL hands over as a quit), and fails unless it ends with
# status 0: a leak report at exit or any other fault fails it. The leak SDL's
# D-Bus library keeps is passed over by tools/lsan.supp, and only that one.
set -euo pipefail
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp}

xvfb-run -a -s '-screen 0 800x600x24' "$program" &
runner=$!
pid=
for _ in $(seq 100); do
    pid=$(pgrep -P "$runner" -f "^$program\$" || true)
    [ -n "$pid" ] && break
    sleep 0.1
done
[ -n "$pid" ] || { echo "window_exit_check: the program did not start" >&2; exit 1; }
sleep 3  # past the start, waiting for input
kill -TERM "$pid"
status=0
wait "$runner" || status=$?
if [ "$status" -ne 0 ]; then
    echo "window_exit_check: the program ended with status $status" >&2
    exit 1
fi
echo "window_exit_check: the program quit with status 0"
