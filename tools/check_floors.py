#!/usr/bin/env python3
"""Fails when a folder of the program includes a header of a folder above it.

The program is built in floors, each calling only the floors below it; the
libraries of the build enforce that for calls, and this check for headers
(a header can pull in a declaration of a floor above without a call showing
it). shell/ and batch/ are the two front ends, side by side: neither includes
the other. Run from anywhere: python3 tools/check_floors.py
"""
import os
import re
import subprocess
import sys

# Bottom to top. gem/ has floors of its own inside, kept apart by its own build.
FLOORS = {
    "gem": 0,
    "base": 1,
    "undo": 2,
    "documents": 3,
    "formats": 4,
    "dialogs": 5,
    "editor": 6,
    "doc_windows": 7,
    "shell": 8,
    "batch": 8,
    "program": 9,
}
INCLUDE = re.compile(r'\s*#\s*include\s+"([^/"]+)/')


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    files = subprocess.check_output(["git", "ls-files", "*.cpp", "*.h"], cwd=root, text=True).split()
    crossings = []
    for name in files:
        folder = name.split("/")[0]
        if folder not in FLOORS:
            continue
        with open(os.path.join(root, name), encoding="latin-1") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m or m.group(1) not in FLOORS or m.group(1) == folder:
                    continue
                if FLOORS[m.group(1)] >= FLOORS[folder]:
                    crossings.append(f"{name}:{number}: {folder}/ includes {m.group(1)}/, which is not below it")
    for c in crossings:
        print(c)
    if crossings:
        print(f"{len(crossings)} include(s) run up a floor", file=sys.stderr)
        return 1
    print("floors: every include runs down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
