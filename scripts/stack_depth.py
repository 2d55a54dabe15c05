#!/usr/bin/env python3
"""Adds up the real-mode stack that nested batch files need.

Reads the call graphs that g++ writes with -fcallgraph-info=su (a .ci file beside each
object) and the relocations of the objects, built with -ffunction-sections, and prints:
- the start: the deepest chain of frames from main to the first RunCommandLine;
- a level: the deepest chain from RunCommandLine through the launch and the batch
  runner back to RunCommandLine;
- the deepest command: the deepest chain from RunCommandLine that does not come back;
- the total: the start, LEVELS levels and the deepest command.
Fails when the total passes LIMIT bytes, when a frame has an unbounded dynamic size, or
when functions call each other in a cycle other than the nesting itself. The platform's
own frames are not in these objects and count 0.

An indirect call may reach any function whose address one of the objects takes (a
relocation that is not PC-relative, as a table of commands or a function passed along
has). A caller that was handed a function pointer calls only functions of its type.

usage: stack_depth.py LEVELS LIMIT OBJECT...
"""
import re
import subprocess
import sys
from pathlib import Path

MAIN = "main"
ENTRY = "_Z14RunCommandLineRK9ShortTextILh255EE"
INDIRECT = "__indirect_call"

GRAPH = re.compile(r'^graph: \{ title: "([^"]+)"', re.M)
NODE = re.compile(r'node: \{ title: "([^"]+)" label: "([^"]*)"')
EDGE = re.compile(r'edge: \{ sourcename: "([^"]+)" targetname: "([^"]+)"')
FRAME = re.compile(r'\\n(\d+) bytes \(([^)]*)\)')
ADDRESS = re.compile(r'^[0-9a-f]+\s+R_386_(32|16)\s+(\S+)$')


class CallGraph:
    def __init__(self):
        self.frames = {}     # title -> bytes; a local function's title is "source:name"
        self.labels = {}     # title -> the readable name
        self.edges = {}      # title -> set of titles
        self.taken = set()   # titles whose address is taken
        self.unbounded = []

    def read(self, obj):
        text = obj.with_suffix(".ci").read_text()
        source = GRAPH.search(text).group(1)
        local = set()
        for title, label in NODE.findall(text):
            found = FRAME.search(label)
            if found is None:
                continue
            if title.startswith(source + ":"):
                local.add(title)
            self.frames[title] = max(self.frames.get(title, 0), int(found.group(1)))
            self.labels[title] = label.split("\\n")[0]
            kind = found.group(2)
            if "dynamic" in kind and "bounded" not in kind:
                self.unbounded.append(self.labels[title])
        for caller, callee in EDGE.findall(text):
            self.edges.setdefault(caller, set()).add(callee)
        self.read_addresses(obj, source, local)

    def read_addresses(self, obj, source, local):
        dump = subprocess.run(["objdump", "-r", str(obj)], capture_output=True, text=True, check=True).stdout
        for line in dump.splitlines():
            found = ADDRESS.match(line.strip())
            if found is None:
                continue
            name = found.group(2).split("+")[0]
            if name.startswith(".text."):
                name = name[len(".text."):]
            mine = f"{source}:{name}"
            self.taken.add(mine if mine in local else name)

    def callees(self, title):
        for callee in self.edges.get(title, ()):
            if callee == INDIRECT:
                yield from self.indirect_callees(title)
            else:
                yield callee

    def indirect_callees(self, title):
        candidates = [t for t in self.taken if t in self.frames]
        handed = pointer_parameters(demangle(title))
        if not handed:
            return candidates
        return [t for t in candidates if parameters(demangle(t)) in handed]


def demangle(title):
    plain = title.rsplit(":", 1)[-1]
    if plain not in DEMANGLED:
        DEMANGLED[plain] = subprocess.run(["c++filt", plain], capture_output=True, text=True,
                                          check=True).stdout.strip()
    return DEMANGLED[plain].replace("(anonymous namespace)", "")


DEMANGLED = {}


def group(text, start):
    """The balanced parenthesis group opening at text[start]."""
    depth = 0
    for end in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[end], 0)
        if depth == 0:
            return text[start:end + 1]
    return text[start:]


def split_parameters(name):
    """A function's qualified name and its parameter list, as "(A, B)"."""
    depth = 0
    for at, character in enumerate(name):
        depth += {"<": 1, ">": -1}.get(character, 0)
        if character == "(" and depth == 0:
            return name[:at], group(name, at)
    return name, ""


def parameters(name):
    return split_parameters(name)[1]


def pointer_parameters(name):
    """The parameter lists of the function pointers among a function's parameters."""
    inner = parameters(name)
    return {group(inner, at + 3) for at in range(len(inner)) if inner.startswith("(*)(", at)}


class Deepest:
    """For each function, the deepest chain of frames that stays clear of `stop` and the
    deepest that ends in a call of `stop` (None when no chain reaches it), each as
    (bytes, titles)."""

    def __init__(self, graph, stop):
        self.graph, self.stop = graph, stop
        self.memo, self.active, self.cycles = {}, set(), set()

    def walk(self, title):
        if title in self.memo:
            return self.memo[title]
        if title in self.active:
            self.cycles.add(self.graph.labels.get(title, title))
            return (0, [title]), None
        self.active.add(title)
        self.memo[title] = self.expand(title)
        self.active.discard(title)
        return self.memo[title]

    def expand(self, title):
        """The two chains of `title` through its callees; `title` may be `stop` itself."""
        own = self.graph.frames.get(title, 0)
        clear, reaching = (0, []), None
        for callee in self.graph.callees(title):
            if callee == self.stop:
                reaching = reaching or (0, [])
                continue
            callee_clear, callee_reaching = self.walk(callee)
            clear = max(clear, callee_clear)
            if callee_reaching is not None:
                reaching = max(reaching or callee_reaching, callee_reaching)
        return ((own + clear[0], [title] + clear[1]),
                None if reaching is None else (own + reaching[0], [title] + reaching[1]))


def chain(graph, titles):
    names = [split_parameters(demangle(t))[0].lstrip(":") for t in titles]
    return " > ".join(names)


def main():
    levels, limit = int(sys.argv[1]), int(sys.argv[2])
    graph = CallGraph()
    for obj in sys.argv[3:]:
        graph.read(Path(obj))
    if graph.unbounded:
        print("stack: unbounded dynamic frames: " + ", ".join(graph.unbounded))
        return 1
    if ENTRY not in graph.frames or MAIN not in graph.frames:
        print("stack: main or RunCommandLine not found in the call graphs")
        return 1
    deepest = Deepest(graph, ENTRY)
    start = deepest.walk(MAIN)[1]
    command, level = deepest.expand(ENTRY)
    if deepest.cycles:
        print("stack: functions call each other in a cycle: " + ", ".join(sorted(deepest.cycles)))
        return 1
    if start is None or level is None:
        print("stack: no chain leads from main to RunCommandLine and from it back to itself")
        return 1
    total = start[0] + levels * level[0] + command[0]
    print(f"stack: start {start[0]:,} + {levels} levels of {level[0]:,} "
          f"+ deepest command {command[0]:,} = {total:,} of {limit:,} bytes")
    print(f"stack: a level: {chain(graph, level[1])}")
    print(f"stack: deepest command: {chain(graph, command[1])}")
    if total > limit:
        print("stack: the nesting does not fit the real-mode stack")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
