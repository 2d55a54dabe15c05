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
when functions call each other in a cycle other than the nesting itself.

The platform's own frames are not in these objects and count 0. An indirect call may
reach any function whose address the objects take (a relocation that is not
PC-relative, as a table of commands or a function passed along has); a function handed
a function pointer calls only functions of its type. A platform call may run, once, a
function handed to the platform (a clean-up runs on the way out from any call).

usage: stack_depth.py LEVELS LIMIT OBJECT...
"""
import re
import subprocess
import sys
from pathlib import Path

MAIN = "main"
ENTRY = "RunCommandLine"
INDIRECT = "__indirect_call"

GRAPH = re.compile(r'^graph: \{ title: "([^"]+)"', re.M)
NODE = re.compile(r'node: \{ title: "([^"]+)" label: "([^"]*)"')
EDGE = re.compile(r'edge: \{ sourcename: "([^"]+)" targetname: "([^"]+)"')
FRAME = re.compile(r'\\n(\d+) bytes \(([^)]*)\)')
ADDRESS = re.compile(r'^[0-9a-f]+\s+R_386_(32|16)\s+(\S+)$')


def group(text, start):
    """The balanced parenthesis group opening at text[start]."""
    depth = 0
    for end in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[end], 0)
        if depth == 0:
            return text[start:end + 1]
    return text[start:]


def split_parameters(name):
    """A demangled function's qualified name and its parameter list, as "(A, B)"."""
    depth = 0
    for at, character in enumerate(name):
        depth += {"<": 1, ">": -1}.get(character, 0)
        if character == "(" and depth == 0:
            return name[:at], group(name, at)
    return name, ""


def pointer_parameters(name):
    """The parameter lists of the function pointers among a function's parameters."""
    inner = split_parameters(name)[1]
    return {group(inner, at + 3) for at in range(len(inner)) if inner.startswith("(*)(", at)}


class CallGraph:
    def __init__(self, objects):
        self.frames = {}     # title -> bytes; a local function's title is "source:name"
        self.edges = {}      # title -> set of titles
        self.taken = set()   # titles whose address is taken
        self.unbounded = []
        for obj in objects:
            self.read(Path(obj))
        titles = sorted(set(self.frames) | {t for callees in self.edges.values() for t in callees})
        plain = [t.rsplit(":", 1)[-1] for t in titles]
        listing = subprocess.run(["c++filt"], input="\n".join(plain), capture_output=True, text=True,
                                 check=True).stdout.splitlines()
        self.names = {t: n.replace("(anonymous namespace)::", "") for t, n in zip(titles, listing)}
        self.taken &= set(self.frames)
        self.handed = self.handed_to_platform()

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
            kind = found.group(2)
            if "dynamic" in kind and "bounded" not in kind:
                self.unbounded.append(label.split("\\n")[0])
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

    def of_types(self, parameter_lists):
        return {t for t in self.taken if split_parameters(self.names[t])[1] in parameter_lists}

    def handed_to_platform(self):
        types = set()
        for callees in self.edges.values():
            for callee in callees:
                if callee not in self.frames and callee != INDIRECT:
                    types |= pointer_parameters(self.names[callee])
        return self.of_types(types)

    def is_platform(self, title):
        return title not in self.frames

    def titled(self, name):
        """The function called `name` (no overloads), or None."""
        found = [t for t in self.frames if split_parameters(self.names[t])[0] == name]
        return found[0] if len(found) == 1 else None

    def callees(self, title, may_call_back):
        if self.is_platform(title):
            return self.handed if may_call_back else set()
        found = set()
        for callee in self.edges.get(title, ()):
            if callee != INDIRECT:
                found.add(callee)
                continue
            handed = pointer_parameters(self.names[title])
            found |= self.of_types(handed) if handed else self.taken
        return found

    def chain(self, titles):
        return " > ".join(split_parameters(self.names.get(t, t))[0] for t in titles)


class Deepest:
    """For each function, the deepest chain of frames that stays clear of `stop` and the
    deepest that ends in a call of `stop` (None when no chain reaches it), each as
    (bytes, titles). Inside a function that the platform calls back, the platform calls
    back no more."""

    def __init__(self, graph, stop):
        self.graph, self.stop = graph, stop
        self.memo, self.active, self.cycles = {}, set(), set()

    def walk(self, title, may_call_back=True):
        key = (title, may_call_back)
        if key in self.memo:
            return self.memo[key]
        if key in self.active:
            self.cycles.add(self.graph.names[title])
            return (0, [title]), None
        self.active.add(key)
        self.memo[key] = self.expand(title, may_call_back)
        self.active.discard(key)
        return self.memo[key]

    def expand(self, title, may_call_back=True):
        """The two chains of `title` through its callees; `title` may be `stop` itself."""
        own = self.graph.frames.get(title, 0)
        inner = may_call_back and not self.graph.is_platform(title)
        clear, reaching = (0, []), None
        for callee in sorted(self.graph.callees(title, may_call_back)):
            if callee == self.stop:
                reaching = reaching or (0, [])
                continue
            callee_clear, callee_reaching = self.walk(callee, inner)
            clear = max(clear, callee_clear)
            if callee_reaching is not None:
                reaching = max(reaching or callee_reaching, callee_reaching)
        return ((own + clear[0], [title] + clear[1]),
                None if reaching is None else (own + reaching[0], [title] + reaching[1]))


def main():
    levels, limit = int(sys.argv[1]), int(sys.argv[2])
    graph = CallGraph(sys.argv[3:])
    if graph.unbounded:
        print("stack: unbounded dynamic frames: " + ", ".join(graph.unbounded))
        return 1
    entry = graph.titled(ENTRY)
    if entry is None or MAIN not in graph.frames:
        print(f"stack: no single {MAIN} and {ENTRY} in the call graphs")
        return 1
    deepest = Deepest(graph, entry)
    start = deepest.walk(MAIN)[1]
    command, level = deepest.expand(entry)
    if deepest.cycles:
        print("stack: functions call each other in a cycle: " + ", ".join(sorted(deepest.cycles)))
        return 1
    if start is None or level is None:
        print(f"stack: no chain leads from {MAIN} to {ENTRY} and from it back to itself")
        return 1
    total = start[0] + levels * level[0] + command[0]
    print(f"stack: start {start[0]:,} + {levels} levels of {level[0]:,} "
          f"+ deepest command {command[0]:,} = {total:,} of {limit:,} bytes")
    print(f"stack: a level: {graph.chain(level[1])}")
    print(f"stack: deepest command: {graph.chain(command[1])}")
    if total > limit:
        print("stack: the nesting does not fit the real-mode stack")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
