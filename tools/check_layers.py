#!/usr/bin/env python3
"""Checks the layers of src/ by what each file includes:
- platform/ (the engine and the platform interfaces) includes no game folder and not app/;
- a game folder (shell/, pets/, ...) does not include app/;
- only platform/sdl/, platform/box2d/ and platform/sqlite/ include SDL, Box2D or SQLite;
- two game folders include each other only where the list below says so. Such a pair is a knot to
  untie (a listener can often move to an event); a new one fails, and so does a listed one that is
  gone, so the list only ever shrinks.
Usage: check_layers.py [SOURCE_ROOT]   (exits 1 and names every broken rule)"""

import re
import sys
from pathlib import Path

GAME_FOLDERS = {"shell", "pets", "home", "decoration", "run", "enemies", "pickups", "wallet", "services",
                "audiofx", "album"}
LIBRARY_FOLDERS = {"SDL": "platform/sdl", "Box2D": "platform/box2d", "SQLite": "platform/sqlite"}
LIBRARY_HEADER = [("SDL", re.compile(r"^SDL2?/|^SDL[_.]")), ("Box2D", re.compile(r"^box2d/")),
                  ("SQLite", re.compile(r"^sqlite3"))]

# Game folders that include each other today, each pair once, in alphabetical order.
KNOWN_MUTUAL = {
    ("audiofx", "enemies"), ("audiofx", "home"), ("audiofx", "pets"), ("audiofx", "pickups"), ("audiofx", "run"),
    ("audiofx", "shell"), ("home", "pets"), ("pets", "pickups"), ("pets", "run"), ("pets", "shell"),
    ("run", "services"), ("services", "shell"), ("shell", "wallet"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)


def includes(root):
    """(file relative to src/, included path) for every #include in src/."""
    for path in sorted(root.rglob("*")):
        if path.suffix in (".h", ".cpp") and path.is_file():
            for included in INCLUDE.findall(path.read_text(errors="replace")):
                yield path.relative_to(root).as_posix(), included


def folder_of(relative):
    return relative.split("/", 1)[0]


def check(root):
    faults = []
    mutual_edges = set()
    for source, included in includes(root):
        folder, target = folder_of(source), folder_of(included)
        if folder == "platform" and (target in GAME_FOLDERS or target == "app"):
            faults.append(f"{source} includes {included}: the platform layer must not reach game code")
        if folder in GAME_FOLDERS and target == "app":
            faults.append(f"{source} includes {included}: game folders must not reach app/")
        for library, pattern in LIBRARY_HEADER:
            if pattern.search(included) and not source.startswith(LIBRARY_FOLDERS[library] + "/"):
                faults.append(f"{source} includes {included}: only {LIBRARY_FOLDERS[library]}/ may use {library}")
        if folder in GAME_FOLDERS and target in GAME_FOLDERS and folder != target:
            mutual_edges.add((folder, target))
    mutual = {tuple(sorted(edge)) for edge in mutual_edges if (edge[1], edge[0]) in mutual_edges}
    for pair in sorted(mutual - KNOWN_MUTUAL):
        faults.append(f"{pair[0]}/ and {pair[1]}/ now include each other: move the call behind an event, or "
                      "add the pair to KNOWN_MUTUAL in tools/check_layers.py if it cannot be helped")
    for pair in sorted(KNOWN_MUTUAL - mutual):
        faults.append(f"{pair[0]}/ and {pair[1]}/ no longer include each other: remove the pair from KNOWN_MUTUAL")
    return faults


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src")
    faults = check(root)
    for fault in faults:
        print(fault)
    print(f"layers: {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
