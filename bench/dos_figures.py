#!/usr/bin/env python3
"""Figures of the DOS build: the size of each program and its segments, the
interpreter's worst stack case measured in DOSBox on a painted stack, the memory
it holds while a program it started runs, and the times of a COPY and a DIR in
TRELCMDI.EXE beside their floors (COPYFLR.EXE and DIRFLR.EXE of bench/dos/, bare
INT 21h loops doing only what no such command can avoid), with DIRPROBE.EXE's times
of a DIR's steps.

    bench/dos_figures.py            # everything
    bench/dos_figures.py --times    # the times alone

Builds the DOS programs first (scripts/build-dos.sh). The worst case is 16 batch files
each starting the next, the innermost running a COPY: STACKMAX.EXE is the interpreter
with its stack painted, and it writes the bytes it ever used when EXIT ends it.
The times come from one DOSBox run: TIMER.EXE, run before and after each command,
writes DOSBox's clock (the BIOS ticks and the timer chip's count) into a file whose
time on the host gives the host's clock at that moment.
CHILD.EXE reports DOS's largest free block, once started at DOSBox's prompt and once
from TRELCMDI.EXE with ENGLISH.MSG loaded: the difference is what the interpreter holds;
the same at the 16th batch level, with GERMAN.MSG and with a full heap, and the DOSBox
time of 100 starts of CHILD.EXE from a batch file, with the interpreter swapped to
extended memory, to a swap file and not swapped.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DIST = os.path.join(ROOT, "build-dos", "dist")
TESTS = os.path.join(ROOT, "build-dos", "test-programs")
MAPS = os.path.join(ROOT, "build-dos", "maps")
HEADLESS_CONF = os.path.join(ROOT, "tests", "dos", "headless.conf")
PROGRAMS = [("TRELCMDI", 40960), ("CATDUMP", 8192), ("CATMAKE", 8192), ("SETUPGO", 3072)]
NESTING = 16
ROUNDS = 3
COPY_BYTES = 4 << 20
DIR_FILES = 500
DIR_PAGE = 18
TIMER_HZ = 1193182
COPY_TARGET = "1.1"
DIR_TARGET = "2.5 ms"


def linker_symbols(name):
    """The linker script's size symbols from a program's link map."""
    symbols = {}
    with open(os.path.join(MAPS, name + ".map")) as handle:
        for line in handle:
            match = re.match(r"\s+0x([0-9a-f]+)\s+(__\w+) = ", line)
            if match:
                symbols[match.group(2)] = int(match.group(1), 16)
    return symbols


def size_rows():
    rows = []
    for name, limit in PROGRAMS:
        path = os.path.join(DIST, name + ".EXE")
        if not os.path.exists(path):
            rows.append((name, None, None, None, None, None, limit))
            continue
        symbols = linker_symbols(name)
        bss = symbols["__bss_end"] - symbols["__bss_start"]
        rows.append((name, os.path.getsize(path), symbols["__code_size"],
                     symbols["__data_file_size"], bss, symbols["__stack_size"], limit))
    return rows


def run_in_dosbox(drive, lines, seconds=60, settings=""):
    with tempfile.TemporaryDirectory() as work:
        conf = os.path.join(work, "dosbox.conf")
        with open(conf, "w") as handle:
            handle.write(settings + f"[autoexec]\nmount c \"{drive}\"\nc:\n" + "\n".join(lines) + "\nexit\n")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        # The settings come from headless.conf; this conf adds the run.
        subprocess.run(["timeout", "-s", "KILL", str(seconds), "dosbox", "-conf", HEADLESS_CONF,
                        "-conf", conf, "-noconsole", "-exit"], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False)


def worst_stack_case():
    """(stack size, bytes used) of the interpreter with 16 nested batch files."""
    with tempfile.TemporaryDirectory() as drive:
        shutil.copy(os.path.join(TESTS, "STACKMAX.EXE"), drive)
        shutil.copy(os.path.join(DIST, "ENGLISH.MSG"), drive)
        with open(os.path.join(drive, "TRELCMDI.LNG"), "wb") as handle:
            handle.write(b"ENGLISH.MSG\r\n")
        with open(os.path.join(drive, "A.TXT"), "wb") as handle:
            handle.write(b"a" * 10000)
        for level in range(1, NESTING + 1):
            inner = f"L{level + 1}" if level < NESTING else "COPY A.TXT B.TXT"
            with open(os.path.join(drive, f"L{level}.BAT"), "wb") as handle:
                handle.write(inner.encode() + b"\r\n")
        with open(os.path.join(drive, "KEYS.TXT"), "wb") as handle:
            handle.write(b"L1\r\nEXIT\r\n")
        run_in_dosbox(drive, ["STACKMAX.EXE < KEYS.TXT"])
        report = os.path.join(drive, "STACK.TXT")
        if not os.path.exists(os.path.join(drive, "B.TXT")) or not os.path.exists(report):
            sys.exit("the worst stack case did not run to its end in DOSBox")
        with open(report) as handle:
            figures = dict(line.split() for line in handle if line.strip())
        return int(figures["size"]), int(figures["used"])


def write_file(path, data):
    with open(path, "wb") as handle:
        handle.write(data)


def median(values):
    return sorted(values)[len(values) // 2]


def timed_commands():
    """(name, line, its floor's line, Enters its pauses take, target) of each timed
    command, its files made in `drive`; the target is a ratio to the floor or, with
    " ms", DOSBox's milliseconds. The subfolder lists "." and ".." too."""
    return [("COPY", "COPY BIG.DAT {out}.DAT", "COPYFLR BIG.DAT {out}.DAT", 0, COPY_TARGET),
            ("DIR", "DIR MANY\\*.*", "DIRFLR MANY\\*.*", (DIR_FILES + 2 - 1) // DIR_PAGE, DIR_TARGET)]


def make_timed_drive(drive):
    for name in ("TIMER.EXE", "COPYFLR.EXE", "DIRFLR.EXE", "DIRPROBE.EXE"):
        shutil.copy(os.path.join(TESTS, name), drive)
    for name in ("TRELCMDI.EXE", "ENGLISH.MSG", "TRELCMDI.LNG"):
        shutil.copy(os.path.join(DIST, name), drive)
    write_file(os.path.join(drive, "BIG.DAT"), b"0123456789abcde\n" * (COPY_BYTES // 16))
    os.mkdir(os.path.join(drive, "MANY"))
    for number in range(1, DIR_FILES + 1):
        write_file(os.path.join(drive, "MANY", f"F{number:03}.TXT"), b"entry\r\n")


def command_times():
    """{(command, side): (DOSBox seconds, host seconds)}, the medians of ROUNDS runs,
    side "floor" for the floor program and "trel" for TRELCMDI.EXE, and the probe's
    {step: DOSBox seconds} of a DIR."""
    with tempfile.TemporaryDirectory() as drive:
        make_timed_drive(drive)
        floor_lines = ["TIMER /START"]
        keys = b""
        marks = []
        for round_number in range(ROUNDS):
            for command, line, floor, enters, _ in timed_commands():
                for side in ("floor", "trel"):
                    mark = f"{side[0].upper()}{command[0]}{round_number}"
                    marks.append((command, side, mark))
                    if side == "floor":
                        floor_lines += [f"TIMER {mark}A", floor.format(out=mark), f"TIMER {mark}B"]
                    else:
                        keys += f"TIMER {mark}A\r{line.format(out=mark)}\r".encode() + b"\r" * enters
                        keys += f"TIMER {mark}B\r".encode()
        write_file(os.path.join(drive, "KEYS.TXT"), keys + b"EXIT\r")
        write_file(os.path.join(drive, "ENTERS.TXT"), b"\r" * (PROBE_ROUNDS * PROBE_PAUSES))
        run_in_dosbox(drive, floor_lines + ["TRELCMDI.EXE < KEYS.TXT", "DIRPROBE.EXE MANY\\*.* < ENTERS.TXT"])
        spans = {}
        for command, side, mark in marks:
            copy = os.path.join(drive, mark + ".DAT")
            if command == "COPY" and (not os.path.exists(copy) or os.path.getsize(copy) != COPY_BYTES):
                sys.exit(f"the timed COPY did not make {mark}.DAT of {COPY_BYTES:,} bytes")
            spans.setdefault((command, side), []).append(timer_span(drive, mark))
        times = {key: (median([dos for dos, _ in values]), median([host for _, host in values]))
                 for key, values in spans.items()}
        return times, probe_steps(drive)


def probe_steps(drive):
    path = os.path.join(drive, "PROBE.TXT")
    if not os.path.exists(path):
        sys.exit("DIRPROBE.EXE did not run to its end in DOSBox")
    with open(path) as handle:
        return {step: int(clocks) / TIMER_HZ for step, clocks in (line.split() for line in handle if line.strip())}


def timer_span(drive, mark):
    """(DOSBox seconds, host seconds) between TIMER's files markA and markB."""
    moments = []
    for end in "AB":
        path = os.path.join(drive, mark + end)
        if not os.path.exists(path):
            sys.exit(f"the timed commands did not run to their end in DOSBox ({mark}{end} missing)")
        with open(path) as handle:
            ticks, clocks = (int(word) for word in handle.read().split())
        moments.append(((ticks * 65536 + clocks) / TIMER_HZ, os.stat(path).st_mtime_ns / 1e9))
    return moments[1][0] - moments[0][0], moments[1][1] - moments[0][1]


def target_met(target, floor, trel):
    if target.endswith(" ms"):
        return trel * 1000 <= float(target[:-3])
    return floor > 0 and trel <= float(target) * floor


# DIRPROBE's rounds a step and the pauses of a round, which take an Enter each.
PROBE_ROUNDS = 10
PROBE_PAUSES = 27
PROBE_STEPS = [("search", "the whole search: the listing taken, then handed out entry by entry"),
               ("take", "the listing taken: DOS's finds, each name checked, the sort"),
               ("sort", "the sort alone (502 entries given back to front)"),
               ("checks", "the names' checks: no device, the wildcard matched, 502 names"),
               ("format", "the rows' texts as the general helpers make them (SplitFileName, GroupThousands, ZeroPad five times)"),
               ("split", "SplitFileName alone, 502 names"),
               ("rows", "the 500 files' rows written to the screen, texts made"),
               ("writes", "a row's console calls alone (4 moves, 5 writes, the line end), 502 rows"),
               ("fields", "the same with the size written as the row writes it, in a field of 8"),
               ("header", "the pattern expanded, the header written with the volume label's search"),
               ("pauses", "27 pauses, an Enter each from redirected keys"),
               ("closing", "the closing lines with the free space"),
               ("moves", "the row's moves alone (4 colours, 4 cursor moves in the row), 502 rows"),
               ("texts", "the row's writes alone (5 writes, the line end), 502 rows"),
               ("scroll", "500 scrolls by the BIOS (INT 10h AH=06h)"),
               ("cursor", "500 moves of the screen's cursor by the BIOS (INT 10h AH=02h)")]


def print_command_times():
    times, steps = command_times()
    print()
    print("| command | clock | floor | TRELCMDI.EXE | ratio | target | met |")
    print("|---|---|---:|---:|---:|---|---|")
    for command, line, _, _, target in timed_commands():
        shown = line.format(out="OUT").replace("\\\\", "\\")
        for clock, index in (("DOSBox's", 0), ("host's", 1)):
            floor = times[(command, "floor")][index]
            trel = times[(command, "trel")][index]
            ratio = f"{trel / floor:,.2f}" if floor > 0 else "no time measured"
            shown_target = target if target.endswith(" ms") else f"at most {target} of the floor"
            met = ("yes" if target_met(target, floor, trel) else "no") if index == 0 else ""
            print(f"| `{shown}` | {clock} | {floor * 1000:,.1f} ms | {trel * 1000:,.1f} ms | {ratio} | "
                  f"{shown_target if index == 0 else ''} | {met} |")
    print()
    print("| step of a DIR (DIRPROBE.EXE, a round) | DOSBox's time |")
    print("|---|---:|")
    for step, meaning in PROBE_STEPS:
        print(f"| {meaning} | {steps[step] * 1000:,.2f} ms |")


# How the interpreter steps aside while a program runs: DOSBox settings and the lines
# before it starts. A TEMP on a drive that does not exist leaves no room for a swap file.
SWAP_WAYS = [("extended memory", "", []), ("swap file", "[dos]\nxms=false\n", []),
             ("unswapped", "[dos]\nxms=false\n", ["SET TEMP=Q:\\"])]
SWAP_LEVELS = ["prompt", "deep16", "german", "full"]
SWAP_HELD_LIMIT = 4096
STARTS = 100


def swap_figures(settings, before):
    """Bytes held at each level of SWAP_LEVELS, and DOSBox seconds a start of CHILD.EXE."""
    with tempfile.TemporaryDirectory() as drive:
        for name in ("TRELCMDI.EXE", "CHILD.EXE", "ENGLISH.MSG", "GERMAN.MSG", "TRELCMDI.LNG", "TIMER.EXE"):
            shutil.copy(os.path.join(TESTS, name), drive)
        write_file(os.path.join(drive, "FULL.MSG"), (bytes([255]) + b"M" * 255) * 636)
        for level in range(1, NESTING):
            write_file(os.path.join(drive, f"L{level}.BAT"), f"@L{level + 1}\r\n".encode())
        write_file(os.path.join(drive, f"L{NESTING}.BAT"), b"@CHILD.EXE deep16\r\n")
        write_file(os.path.join(drive, "MANY.BAT"),
                   b"@TIMER.EXE SWAPA\r\n" + b"@CHILD.EXE many>NUL\r\n" * STARTS + b"@TIMER.EXE SWAPB\r\n")
        keys = ["CHILD.EXE prompt", "L1", "LANG GERMAN.MSG", "CHILD.EXE german", "LANG FULL.MSG",
                "CHILD.EXE full", "LANG ENGLISH.MSG", "MANY", "EXIT"]
        write_file(os.path.join(drive, "KEYS.TXT"), "".join(key + "\r\n" for key in keys).encode())
        run_in_dosbox(drive, before + ["CHILD.EXE direct", "TRELCMDI.EXE < KEYS.TXT"], settings=settings)
        free = {}
        with open(os.path.join(drive, "CHILD.TXT"), "rb") as handle:
            for line in handle.read().decode("ascii").splitlines():
                match = re.match(r".* \[ ?(\w+)\] \S+ (\d+) \S+$", line)
                if match:
                    free.setdefault(match.group(1), int(match.group(2)))
        if not set(SWAP_LEVELS + ["direct"]) <= set(free):
            sys.exit(f"CHILD.EXE did not report its free memory at every level in DOSBox: {free}")
        held = {level: free["direct"] - free[level] for level in SWAP_LEVELS}
        return held, timer_span(drive, "SWAP")[0] / STARTS


def print_swap_figures():
    print()
    print("| way | at the prompt | 16th batch level | GERMAN.MSG | full heap | a start of CHILD.EXE | met |")
    print("|---|---:|---:|---:|---:|---:|---|")
    for way, settings, before in SWAP_WAYS:
        held, start = swap_figures(settings, before)
        met = "yes" if way == "unswapped" or max(held.values()) <= SWAP_HELD_LIMIT else "no"
        cells = " | ".join(f"{held[level]:,}" for level in SWAP_LEVELS)
        print(f"| {way} | {cells} | {start * 1000:.2f} ms | {met} |")


def main():
    if sys.argv[1:] == ["--times"]:
        subprocess.run([os.path.join(ROOT, "scripts", "build-dos.sh")], check=True, stdout=subprocess.DEVNULL)
        print_command_times()
        return
    subprocess.run([os.path.join(ROOT, "scripts", "build-dos.sh")], check=True,
                   stdout=subprocess.DEVNULL)
    print("| program | file | code | data | .bss | stack | file limit | met |")
    print("|---|---:|---:|---:|---:|---:|---:|---|")
    for name, file_size, code, data, bss, stack, limit in size_rows():
        if file_size is None:
            print(f"| {name}.EXE | not built | | | | | {limit:,} | no |")
            continue
        met = "yes" if file_size <= limit else "no"
        print(f"| {name}.EXE | {file_size:,} | {code:,} | {data:,} | {bss:,} | {stack:,} | "
              f"{limit:,} | {met} |")
    size, used = worst_stack_case()
    print()
    print(f"Worst stack case ({NESTING} nested batch files, COPY innermost): {used:,} of "
          f"{size:,} bytes used, margin {size - used:,} bytes")
    print_swap_figures()
    print_command_times()


if __name__ == "__main__":
    main()
