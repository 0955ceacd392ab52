#!/usr/bin/env python3
"""Checks that every module includes only its own headers and those of the modules it names.

A module is a folder whose CMakeLists.txt calls tc_module(NAME ... DEPS ... TEST_LIBS ...).
The build's include roots already refuse a module that is not linked at all, but a PUBLIC
dependency's own dependencies leak through them; this check closes that gap. Each
`#include "layer/..."` in a module's folder must name a header of the module itself or of a
module in its DEPS. Tests (*_test.cpp) and the helper headers only tests and benchmarks
(*_bench.cpp) include may also use the module's TEST_LIBS. A header belongs to the deepest module folder above it.

Usage: scripts/check-includes.py [repository root]. Lists every offending include as
file:line and exits 1 when there is one.
"""
import pathlib
import re
import sys

LAYERS = ("engine", "framework", "audio", "game")
CALL = re.compile(r"\btc_module\s*\((.*?)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:%s)/[^"]+)"' % "|".join(LAYERS))
KEYWORDS = {"NAME", "DEPS", "LIBS", "TEST_LIBS"}


def read_modules(root):
    """Maps each module folder (relative path) to (name, deps, test libs)."""
    modules = {}
    for layer in LAYERS:
        for cmake in sorted((root / layer).rglob("CMakeLists.txt")):
            text = re.sub(r"#.*", "", cmake.read_text())
            for call in CALL.findall(text):
                fields, key = {}, None
                for word in call.split():
                    if word in KEYWORDS:
                        key = word
                        fields.setdefault(key, [])
                    elif key:
                        fields[key].append(word)
                name = (fields.get("NAME") or [None])[0]
                if name:
                    folder = cmake.parent.relative_to(root).as_posix()
                    modules[folder] = (name, set(fields.get("DEPS", [])), set(fields.get("TEST_LIBS", [])))
    return modules


def owner(path, modules):
    """The module folder holding a repository-relative path, or None."""
    best = None
    for folder in modules:
        if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def includes_of(path):
    """The (line number, layer-relative header) of each project include in a file."""
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        if match := INCLUDE.match(line):
            yield number, match.group(1)


# Benchmarks are built beside the tests and may use their helpers (a whole game world, say).
TEST_SIDE_SOURCES = ("_test.cpp", "_bench.cpp")


def test_side_headers(root, sources):
    """Headers that only tests include, directly or through other such headers."""
    includers = {}
    for source in sources:
        for _, header in includes_of(root / source):
            includers.setdefault(header, set()).add(source)
    test_side = set()
    changed = True
    while changed:
        changed = False
        for header, by in includers.items():
            if header not in test_side and all(s.endswith(TEST_SIDE_SOURCES) or s in test_side for s in by):
                test_side.add(header)
                changed = True
    return test_side


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    modules = read_modules(root)
    if not modules:
        print(f"check-includes: no tc_module() folders under {root}", file=sys.stderr)
        return 1
    sources = sorted(p.relative_to(root).as_posix() for layer in LAYERS + ("app", "tests", "bench")
                     for p in (root / layer).rglob("*") if p.suffix in (".h", ".cpp") and p.is_file())
    test_side = test_side_headers(root, sources)
    problems = 0
    for source in sources:
        folder = owner(source, modules)
        if folder is None:
            continue  # programs and cross-module tests: their CMakeLists link what they use
        name, deps, test_libs = modules[folder]
        for_tests = source.endswith("_test.cpp") or source in test_side
        allowed = deps | (test_libs if for_tests else set())
        for number, header in includes_of(root / source):
            target = owner(header, modules)
            if target is None:
                print(f"{source}:{number}: {header} is in no module")
                problems += 1
            elif target != folder and modules[target][0] not in allowed:
                print(f"{source}:{number}: {name} includes {header} but does not name {modules[target][0]} "
                      "in its " + ("DEPS or TEST_LIBS" if for_tests else "DEPS"))
                problems += 1
    if problems:
        print(f"check-includes: {problems} include(s) of modules not named as dependencies", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
