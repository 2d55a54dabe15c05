#!/usr/bin/env python3
"""Fails when a linked real-mode object needs anything its DOS build does not give: only
the platform API (the functions declared in the headers of platform/ outside the
backends, named platform::Name or platform::Type::Name) and the runtime routines of the
DOS build may stay undefined. Each other symbol is printed with the objects needing it.

usage: undefined_symbols.py LINKED_OBJECT OBJECT...
"""
import re
import subprocess
import sys
from pathlib import Path

RUNTIME = {"memcpy", "memset", "memmove"}
BACKENDS = {"backends"}
PLATFORM = Path(__file__).resolve().parent.parent / "platform"

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
CALLABLE = re.compile(r"\b([A-Za-z_]\w*)\s*\(")
TYPE = re.compile(r"\b(?:struct|class|union)\s+(?:\[\[\w+\]\]\s*)?([A-Za-z_]\w*)")


def api_headers():
    for header in sorted(PLATFORM.rglob("*.h")):
        if not BACKENDS.intersection(header.relative_to(PLATFORM).parts[:-1]):
            yield header


def declared_names():
    functions, types = set(), set()
    for header in api_headers():
        text = COMMENT.sub("", header.read_text())
        functions.update(CALLABLE.findall(text))
        types.update(TYPE.findall(text))
    return functions, types


def undefined(obj):
    listing = subprocess.run(["nm", "-u", str(obj)], capture_output=True, text=True, check=True).stdout
    return {line.split()[-1] for line in listing.splitlines() if line.strip()}


def demangle(symbols):
    listing = subprocess.run(["c++filt"], input="\n".join(symbols), capture_output=True, text=True,
                             check=True).stdout
    return dict(zip(symbols, listing.splitlines()))


def qualified_name(demangled):
    """The name before the parameter list, split at "::"."""
    depth = 0
    for at, character in enumerate(demangled):
        depth += {"<": 1, ">": -1}.get(character, 0)
        if character == "(" and depth == 0:
            return demangled[:at].split("::")
    return demangled.split("::")


def allowed(symbol, demangled, functions, types):
    if symbol in RUNTIME:
        return True
    parts = qualified_name(demangled)
    if parts[0] != "platform" or parts[-1] not in functions:
        return False
    return len(parts) == 2 or (len(parts) == 3 and parts[1] in types)


def source_of(obj):
    """The source an object was compiled from, as its call graph names it."""
    graph = Path(obj).with_suffix(".ci")
    if not graph.exists():
        return Path(obj).name
    return graph.read_text().split('"', 2)[1]


def main():
    linked, objects = sys.argv[1], sys.argv[2:]
    functions, types = declared_names()
    symbols = sorted(undefined(linked))
    names = demangle(symbols)
    refused = [s for s in symbols if not allowed(s, names[s], functions, types)]
    if not refused:
        return 0
    needs = {obj: undefined(obj) for obj in objects}
    print(f"real mode: {Path(linked).stem} needs what the DOS build does not give:")
    for symbol in refused:
        users = sorted(source_of(obj) for obj, wanted in needs.items() if symbol in wanted)
        print(f"  {names[symbol]}  (needed by {', '.join(users) or '?'})")
    return 1


if __name__ == "__main__":
    sys.exit(main())
