#!/usr/bin/env python3
"""Programs and batch files started by TRELCMDI.EXE in DOSBox, through the case harness
(run-cases.sh). CHILD.EXE (tests/dos/) appends its path, command tail, working
directory and the INT 1Bh vector it finds to C:\\CHILD.TXT, shows "child [tail]" and
ends with its registers scrambled; each case checks those records, the screen and the
exit code. LOADLIN.EXE, a DOS program written elsewhere, comes from
Debian's loadlin package (scripts/install-dependencies.sh). Every case is played twice:
on a folder mount and with C: on a FAT16 hard-disk image (its name ending in I), where
DOSBox once lost standard input and the programs' output.

The whole set runs three times: with DOSBox's XMS (the interpreter swaps itself out to
extended memory), with xms=false (to a swap file in the start folder, C:\\) and with
xms=false and TEMP on a full floppy image (no room: the programs run beside the whole
interpreter, and the file filling it stays whole). The cases of a lost or changed swap
file, a TEMP holding the names DOSBox's temporary files get and a TEMP on a CD-ROM run
with the swap file alone; the case of a program staying resident with nearly all memory
(the interpreter cannot come back) with XMS and the swap file. Swapped, every program
finds at most 4,096 bytes less memory than CHILD.EXE started by the harness itself
(8,192 under a second interpreter), and no swap file is left behind; with XMS, every
case's run leaves as much extended memory free as it found.

    tests/dos/program-cases.py [dist folder]
"""
import ctypes
import gzip
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DIST = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                       os.path.join(HERE, "..", "..", "build-dos", "test-programs"))
LOADLIN = "/usr/lib/loadlin/loadlin.exe.gz"
DIRECT = "DIRECT"
LONG_TAIL = " ".join("abcdefghi" for _ in range(13))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as handle:
        handle.write(data if isinstance(data, bytes) else data.encode("ascii"))


def child_refusing_to_load():
    """CHILD.EXE asking for more memory than DOS has (header minimum FFFFh paragraphs)."""
    with open(os.path.join(DIST, "CHILD.EXE"), "rb") as handle:
        image = bytearray(handle.read())
    image[0x0A:0x0C] = b"\xff\xff"
    return bytes(image)


def dosbox_temporary_names(count):
    """The names DOSBox's INT 21h AH=5Ah draws, in order: eight letters from the C
    library's rand(), which DOSBox never seeds (its first eight draws go elsewhere)."""
    library = ctypes.CDLL("libc.so.6")
    letters = [chr(ord("A") + library.rand() % 26) for _ in range(8 * (count + 1))]
    return ["".join(letters[at:at + 8]) for at in range(8, len(letters), 8)]


# Files of the user's in TEMP under every name DOSBox's AH=5Ah could give the swap file
# in these runs, half of them read-only on the image.
TAKEN_NAMES = dosbox_temporary_names(256)
TAKEN_FILES = {f"SWAP/{name}": f"kept {name}\r\n" for name in TAKEN_NAMES}


def taken_files_kept(c):
    folder = os.path.join(c, "SWAP")
    harmed = [path for path, text in TAKEN_FILES.items()
              if not os.path.exists(os.path.join(c, path)) or read(os.path.join(c, path)) != text.encode("ascii")]
    extra = set(os.listdir(folder)) - set(TAKEN_NAMES)
    return not harmed and not extra or f"harmed in TEMP: {harmed[:4]}, added: {sorted(extra)}"


def batch(*lines):
    return "".join(line + "\r\n" for line in lines)


def nesting_fixture():
    files = {"A.TXT": b"a" * 10000, "L17.BAT": batch("@CHILD.EXE deep17")}
    for level in range(1, 16):
        files[f"L{level}.BAT"] = batch(f"@L{level + 1}", f"@CHILD.EXE back{level}")
    files["L16.BAT"] = batch("@COPY A.TXT B.TXT", "@L17", "@CHILD.EXE back16")
    return files


def swap_folder_empty(c):
    left = os.listdir(os.path.join(c, "SWAP"))
    return not left or f"left in TEMP: {left}"


def lost_swap_case(tail):
    """The swap file erased (or, given a tail, changed) while a program runs: LOSESWAP.EXE
    does it to every file in the folder TEMP names, here one of the swap file's own. The
    resident part says so in one line and ends with 254, the interpreter gone, and no
    swap file is left."""
    return ({"LOSESWAP.EXE": "LOSESWAP.EXE", "SWAP": None},
            [f"LOSESWAP {tail}".rstrip(), "CHILD.EXE never"],
            [],
            [f"C:\\>LOSESWAP {tail}".rstrip(), "The swap file is lost: the interpreter cannot come back"],
            swap_folder_empty)


# name: (files on C: beside CHILD.EXE and the catalogue, keys, CHILD.TXT's records as
# (path, tail, directory), screen rows expected one after another at the end of the
# screen's text, and more checks of C:)
CASES = {
    # .COM before .EXE before .BAT, a name typed in lower case, .XTA typed, the tail
    # exactly as typed (no blank added, inner and trailing blanks kept), a batch line's
    # long tail cut to 126, the working directory, a child's exit code ignored, and a
    # program DOS refuses to load passing without a message; DIR and COPY keep no memory
    # from the programs started after them; a program leaving INT 1Bh behind does not
    # pass it on.
    "RESOLVE": (
        {"ONE/P.COM": "CHILD.EXE", "ONE/P.EXE": "CHILD.EXE", "ONE/P.BAT": batch("@CHILD.EXE bat"),
         "TWO/P.EXE": "CHILD.EXE", "TWO/P.BAT": batch("@CHILD.EXE bat"),
         "THREE/P.BAT": batch("@C:\\CHILD.EXE bat"), "FOUR/Q.XTA": "CHILD.EXE", "BIG.EXE": child_refusing_to_load,
         "LONG.BAT": batch("@CHILD.EXE " + LONG_TAIL), "SUB/KEEP.TXT": "x"},
        ["ONE\\P com", "DIR ONE", "COPY ONE\\P.BAT SUB", "two\\p exe", "THREE\\P", "FOUR\\Q.XTA xta", "child.exe Mixed  Case ", "LONG", "BIG",
         "CHILD.EXE stale", "CD SUB", "..\\CHILD 5 up", "\\CHILD"],
        [("C:\\ONE\\P.COM", "com", "C:\\"), ("C:\\TWO\\P.EXE", "exe", "C:\\"),
         ("C:\\CHILD.EXE", "bat", "C:\\"), ("C:\\FOUR\\Q.XTA", "xta", "C:\\"),
         ("C:\\CHILD.EXE", "Mixed  Case ", "C:\\"),
         ("C:\\CHILD.EXE", LONG_TAIL[:126], "C:\\"), ("C:\\CHILD.EXE", "stale", "C:\\"),
         ("C:\\CHILD.EXE", "5 up", "C:\\SUB"),
         ("C:\\CHILD.EXE", "", "C:\\SUB")],
        ["C:\\>BIG", "", "C:\\>CHILD.EXE stale", "child [stale]", "", "C:\\>CD SUB", "", "C:\\SUB>..\\CHILD 5 up", "child [5 up]", "",
         "C:\\SUB>\\CHILD", "child []", "", "C:\\SUB>"],
        None),
    # 16 levels with a COPY innermost; the 17th is refused with message 2 and each
    # calling file goes on with its next line.
    "NEST": (
        nesting_fixture(),
        ["L1"],
        [("C:\\CHILD.EXE", f"back{level}", "C:\\") for level in range(16, 0, -1)],
        ["C:\\>L1", "     A.TXT", " Unable to open file L17.BAT"] +
        [f"child [back{level}]" for level in range(16, 0, -1)] + ["", "C:\\>"],
        lambda c: read(os.path.join(c, "B.TXT")) == b"a" * 10000 or "B.TXT is not A.TXT's copy"),
    # A second interpreter started as a program runs a batch file that starts CHILD.EXE,
    # takes its keys up to its EXIT (two empty lines, then the first's own), and the
    # first goes on.
    "SECOND": (
        {"TRELCMDI.EXE": "TRELCMDI.EXE", "INNER.BAT": batch("@CHILD.EXE inner")},
        ["TRELCMDI", "INNER", "EXIT", "CHILD.EXE outer"],
        [("C:\\CHILD.EXE", "inner", "C:\\"), ("C:\\CHILD.EXE", "outer", "C:\\")],
        ["C:\\>INNER", "child [inner]", "", "C:\\>EXIT", "", "", "", "C:\\>CHILD.EXE outer",
         "child [outer]", "", "C:\\>"],
        None),
    # A program written elsewhere: its report, then the prompt on the line after it
    # (it ends its last line without a line end), not over it.
    "LOADLIN": (
        {"LOADLIN.EXE": lambda: gzip.open(LOADLIN).read()},
        ["CLS", "LOADLIN.EXE vmlinuz root=/dev/ram"],
        [],
        ["  input params (size 0x0015):", "    vmlinuz root=/dev/ram", "  LOADLIN started from DOS-prompt",
         "WARNING: Not enough free memory (load buffer size)", "C:\\>"],
        None),
    # DOS short of memory (DOSBox's LOADFIX.COM takes 430 KB below the interpreter): a
    # message file under the heap's cap that DOS cannot give room for is refused by the
    # catalogue's memory test, not ended with runtime error 203, and the session goes on.
    # A program that stays resident takes the memory above the resident part: the
    # interpreter comes back above it, and the next commands (a program, a COPY, a
    # catalogue on the heap) run. Its memory stays taken in that DOSBox: the name sorts
    # last, so that the harness runs no other case after it.
    "ZSTAYS": (
        {"TSR.EXE": "TSR.EXE", "A.TXT": b"a" * 5000},
        ["TSR", "CHILD.EXE after", "COPY A.TXT B.TXT", "LANG GERMAN.MSG", "CHILD.EXE again"],
        [("C:\\CHILD.EXE", "after", "C:\\"), ("C:\\CHILD.EXE", "again", "C:\\")],
        ["C:\\>CHILD.EXE again", "child [again]", "", "C:\\>"],
        lambda c: os.path.exists(os.path.join(c, "B.TXT")) and read(os.path.join(c, "B.TXT")) == b"a" * 5000 or "B.TXT is not A.TXT's copy"),
    # The memory a program finds with the German catalogue and with a full heap (636
    # records of 255 characters).
    "HEAPS": (
        {"FULL.MSG": lambda: (bytes([255]) + b"M" * 255) * 636},
        ["LANG GERMAN.MSG", "CHILD.EXE german", "LANG FULL.MSG", "CHILD.EXE full"],
        [("C:\\CHILD.EXE", "german", "C:\\"), ("C:\\CHILD.EXE", "full", "C:\\")],
        ["C:\\>CHILD.EXE full", "child [full]", "", "C:\\>"],
        None),
    # Ctrl+Break while a program runs (BREAKWT.EXE waits for it alone, from the harness's
    # timer) ends that program alone: the interpreter comes back and reads its next line.
    "BREAKS": (
        {"BREAKWT.EXE": "BREAKWT.EXE"},
        ["BREAKWT", "CHILD.EXE after"],
        [("C:\\CHILD.EXE", "after", "C:\\")],
        ["C:\\>BREAKWT", "waiting^C", "", "C:\\>CHILD.EXE after", "child [after]", "", "C:\\>"],
        None),
    # Keys typed at the keyboard (TYPEKEYS.EXE) start a program; the interpreter comes
    # back to the keyboard, where the timer's Ctrl+Break ends it (255).
    "TYPED": (
        {},
        ["CHILD.EXE b"],
        [("C:\\CHILD.EXE", "b", "C:\\")],
        ["C:\\>CHILD.EXE b", "child [b]", "", "C:\\>^C"],
        None),
    # The swap file erased while a program runs (LOSESWAP.EXE erases every file in the
    # folder TEMP names, here one of the swap file's own): the resident part says so in
    # one line and ends with 254, the interpreter gone, and no swap file is left.
    "ZLOST": lost_swap_case(""),
    # A program staying resident with all the memory it can have but 4 KiB (TSR.EXE all):
    # the image cannot come back, the resident part says so and ends with 254, and the
    # swap file is erased (the extended memory freed: XMS.TXT's figures). TSR.EXE gives
    # its blocks to the interpreter, so that DOS frees them with the interpreter's end
    # and the next case in that DOSBox finds its memory whole.
    "HOGGED": (
        {"TSR.EXE": "TSR.EXE", "SWAP": None},
        ["TSR all", "CHILD.EXE never"],
        [],
        ["C:\\>TSR all", "resident", "Not enough memory to bring the interpreter back"],
        swap_folder_empty),
    # The same when the program empties the swap file, or writes zeros over it with its
    # length kept (the interpreter once came back into the zeros and DOSBox stopped).
    "ZCUT": lost_swap_case("cut"),
    "ZSPOIL": lost_swap_case("spoil"),
    # TEMP holding files under the names DOSBox's own temporary files get (DOSBox once
    # emptied such a file, a read-only one too, to swap to it, and erased it after): they
    # stay as they were, the programs run swapped and nothing is shown.
    "TAKEN": (
        dict(TAKEN_FILES),
        ["CHILD.EXE one", "CHILD.EXE two"],
        [("C:\\CHILD.EXE", "one", "C:\\"), ("C:\\CHILD.EXE", "two", "C:\\")],
        ["C:\\>CHILD.EXE one", "child [one]", "", "C:\\>CHILD.EXE two", "child [two]", "", "C:\\>"],
        taken_files_kept),
    # TEMP on a drive DOS cannot write to (a CD-ROM): the program runs unswapped and
    # nothing is shown.
    "CDTEMP": (
        {},
        ["CHILD.EXE cd"],
        [("C:\\CHILD.EXE", "cd", "C:\\")],
        ["C:\\>CHILD.EXE cd", "child [cd]", "", "C:\\>"],
        None),
    "LOWMEM": (
        {"BIG.MSG": lambda: (bytes([255]) + b"M" * 255) * 300},
        ["LANG BIG.MSG", "LANG ENGLISH.MSG"],
        [],
        ["C:\\>LANG BIG.MSG", "Not enougth memory", "!!!Re-use LANG to load another or default language file!!!", "",
         "C:\\>LANG ENGLISH.MSG", "Loaded", "", "C:\\>430 kb freed."],
        None),
}

# LOADFIX.COM ends its last line, "^C" ends the prompt: the cursor is on the row below.
CURSOR_BELOW = {"LOWMEM", "TYPED", "ZLOST", "ZCUT", "ZSPOIL", "HOGGED"}
# The program line of RUN.TXT where it is not the interpreter alone.
RUN_LINES = {"LOWMEM": "Z:\\LOADFIX.COM -430 Y:\\TRELCMDI.EXE", "TYPED": "TYPEKEYS.EXE Y:\\TRELCMDI.EXE"}
# Ctrl+Break after these many timer ticks (DOSBox's time runs with its fixed cycles).
BREAK_TICKS = {"BREAKS": 9, "TYPED": 27}
# The exit code where it is not 0: 255 ended by Ctrl+Break at the prompt, 254 where
# the interpreter could not come back.
EXIT_CODES = {"TYPED": b"255", "ZLOST": b"254", "ZCUT": b"254", "ZSPOIL": b"254", "HOGGED": b"254"}
# Variables set around a case's run (ENV.TXT).
ENVIRONMENTS = {"HOGGED": "TEMP=C:\\SWAP", "ZLOST": "TEMP=C:\\SWAP", "ZCUT": "TEMP=C:\\SWAP", "ZSPOIL": "TEMP=C:\\SWAP", "TAKEN": "TEMP=C:\\SWAP",
                "CDTEMP": "TEMP=D:\\"}
# C:'s files made read-only where C: is an image.
READ_ONLY = {"TAKEN": list(TAKEN_FILES)[::2]}
# More drives (IMAGES.TXT lines), their folders made empty.
MORE_DRIVES = {"CDTEMP": "D cdrom"}


# Cases whose programs are all started by one interpreter: each finds the same memory.
SAME_FREE_MEMORY = {"RESOLVE", "NEST"}


def read(path):
    with open(path, "rb") as handle:
        return handle.read()


ON_IMAGE = "I"


def make_case(root, name, files, keys, on_image):
    base = name
    if on_image:
        name += ON_IMAGE
        write(os.path.join(root, name, "IMAGES.TXT"), " ".join(["C hdd"] + READ_ONLY.get(base, [])) + "\n")
    drive = os.path.join(root, name, "C")
    os.makedirs(drive)
    if base in MORE_DRIVES:
        with open(os.path.join(root, name, "IMAGES.TXT"), "a") as handle:
            handle.write(MORE_DRIVES[base] + "\n")
        os.makedirs(os.path.join(root, name, MORE_DRIVES[base][0]))
    for stem in ("CHILD.EXE", "ENGLISH.MSG", "GERMAN.MSG", "TRELCMDI.LNG"):
        shutil.copy(os.path.join(DIST, stem), drive)
    for path, content in files.items():
        if content is None:
            os.makedirs(os.path.join(drive, path))
            continue
        if callable(content):
            content = content()
        elif content in ("CHILD.EXE", "TRELCMDI.EXE", "TSR.EXE", "BREAKWT.EXE", "LOSESWAP.EXE"):
            content = read(os.path.join(DIST, content))
        write(os.path.join(drive, path), content)
    write(os.path.join(root, name, "KEYS.TXT"), batch(*keys))
    write(os.path.join(root, name, "RUN.TXT"), RUN_LINES.get(base, "TRELCMDI.EXE") + "\r\n")
    if base in BREAK_TICKS:
        write(os.path.join(root, name, "BREAK.TXT"), f"{BREAK_TICKS[base]}\n")
    if base in ENVIRONMENTS:
        write(os.path.join(root, name, "ENV.TXT"), ENVIRONMENTS[base] + "\r\n")


def make_direct_case(root):
    """CHILD.EXE started by the harness itself: the INT 1Bh vector every program started
    from the interpreter must find too, and the test program's own exit code."""
    drive = os.path.join(root, DIRECT, "C")
    os.makedirs(drive)
    shutil.copy(os.path.join(DIST, "CHILD.EXE"), drive)
    write(os.path.join(root, DIRECT, "KEYS.TXT"), "")
    write(os.path.join(root, DIRECT, "RUN.TXT"), "C:\\CHILD.EXE 7 direct\r\n")


def check_direct_case(root):
    case = os.path.join(root, DIRECT)
    found = records(case)
    problems = []
    if [record[:3] for record in found] != [("C:\\CHILD.EXE", " 7 direct", "C:\\")]:
        problems.append(f"{DIRECT}: CHILD.TXT holds {found}")
    if read(os.path.join(case, "EXIT.TXT")).strip() != b"7":
        problems.append(f"{DIRECT}: CHILD.EXE did not end with the code of its tail, 7")
    return problems, found[0][3] if found else None


def screen_rows(case):
    data = read(os.path.join(case, "SCREEN.DAT"))
    rows = [data[row * 160:(row + 1) * 160:2].decode("cp437").rstrip() for row in range(25)]
    while rows and not rows[-1]:
        rows.pop()
    return rows, (data[4000], data[4001])


def records(case):
    path = os.path.join(case, "C", "CHILD.TXT")
    if not os.path.exists(path):
        return []
    found = []
    for line in read(path).decode("ascii").split("\r\n")[:-1]:
        program, rest = line.split(" [", 1)
        tail, rest = rest.rsplit("] ", 1)
        directory, free, vector = rest.rsplit(" ", 2)
        found.append((program, tail, directory, vector, free))
    return found


def check(root, name, expected_records, expected_rows, extra, break_vector, on_image):
    case = os.path.join(root, name + (ON_IMAGE if on_image else ""))
    problems = []
    exit_code = read(os.path.join(case, "EXIT.TXT")).strip()
    if exit_code != EXIT_CODES.get(name, b"0"):
        problems.append(f"exit code {exit_code.decode()}, not {EXIT_CODES.get(name, b'0').decode()}")
    found = records(case)
    if [record[:3] for record in found] != expected_records:
        problems.append(f"CHILD.TXT holds {found}, not {expected_records}")
    if any(record[3] != break_vector for record in found):
        problems.append(f"a program found INT 1Bh elsewhere than at {break_vector}: {found}")
    if name in SAME_FREE_MEMORY and len({record[4] for record in found}) != 1:
        problems.append(f"the programs found different free memory: {found}")
    rows, cursor = screen_rows(case)
    if rows[-len(expected_rows):] != expected_rows:
        problems.append("the screen does not end with the rows expected:\n  " + "\n  ".join(rows))
    expected_cursor = (0, len(rows)) if name in CURSOR_BELOW else (len(rows[-1]), len(rows) - 1)
    if cursor != expected_cursor:
        problems.append(f"the cursor is at {cursor}, not behind the last row's text")
    outcome = extra(os.path.join(case, "C")) if extra else True
    if outcome is not True:
        problems.append(outcome)
    return [f"{name}{ON_IMAGE if on_image else ''}: {problem}" for problem in problems]


# How the interpreter steps aside: DOSBox settings, what each case adds, and whether
# the programs find nearly all memory.
NO_XMS = "[dos]\nxms=false\n"
FULL_FLOPPY = 1_457_664  # all a 1.44 MB floppy holds: DOSBox makes a file there over others
MODES = {
    "extended memory": ("", False, True),
    "swap file": (NO_XMS, False, True),
    "unswapped": (NO_XMS, True, False),
}
# The most bytes below the harness's own figure a program may find, per interpreter.
HELD_AT_MOST = 4096
INTERPRETERS = {"SECOND": 2}
# Started under LOADFIX or TYPEKEYS.EXE, or recording nothing.
OTHER_MEMORY = {"LOWMEM", "LOADLIN", "TYPED"}
# What the runs may add to C:'s root.
MADE = {"CHILD.TXT", "B.TXT"}


def add_full_temp(root, name):
    """TEMP on A:, a floppy image filled by one file (with room left the writes fall
    short, and only a file made on a full image is written over others and reported
    done, so that only its free space tells)."""
    with open(os.path.join(root, name, "IMAGES.TXT"), "a") as handle:
        handle.write("A floppy\n")
    write(os.path.join(root, name, "A", "FULL.DAT"), b"f" * FULL_FLOPPY)
    write(os.path.join(root, name, "ENV.TXT"), "TEMP=A:\\\r\n")


def check_extended_memory(root, name, extended):
    """With XMS, CASERUN.EXE's figures of free extended memory before and after the run
    (XMS.TXT): a block the interpreter left allocated keeps them apart."""
    path = os.path.join(root, name, "XMS.TXT")
    if not extended:
        return [f"{name}: XMS.TXT written without XMS"] if os.path.exists(path) else []
    if not os.path.exists(path):
        return [f"{name}: no XMS.TXT, as if DOSBox had no XMS driver"]
    before, after = read(path).split()
    return [] if before == after else [f"{name}: {int(before) - int(after)} KiB of extended memory left allocated"]


def check_memory(root, name, direct_free, swapped, full_temp):
    problems = []
    base = name[:-1] if name.endswith(ON_IMAGE) and name[:-1] in CASES else name
    swapped = swapped and base not in UNSWAPPED
    if full_temp and read(os.path.join(root, name, "A", "FULL.DAT")) != b"f" * FULL_FLOPPY:
        problems.append(f"{name}: the file filling TEMP's floppy was written over")
    if base in OTHER_MEMORY:
        return problems
    for record in records(os.path.join(root, name)):
        held = direct_free - int(record[4])
        most = HELD_AT_MOST * INTERPRETERS.get(base, 1)
        if swapped and held > most:
            problems.append(f"{name}: {record[1]} found {held} bytes less than at the harness, over {most}")
        if not swapped and held < 65536:
            problems.append(f"{name}: {record[1]} found only {held} bytes less: it ran swapped")
    left = set(os.listdir(os.path.join(root, name, "C"))) - BEFORE[name] - MADE
    if left:
        problems.append(f"{name}: left behind in C:\\ {sorted(left)}")
    return problems


BEFORE = {}
# Cases whose TEMP cannot take a swap file.
UNSWAPPED = {"CDTEMP"}


# The ways a case is played in where not all. Unswapped, a program staying resident
# above the heap's block keeps it from growing (COPY's buffer ends with runtime error
# 203), as before the swap; so does a program holding nearly all memory, which an
# interpreter that stayed whole does not have to come back into. Only a swap file can be lost (and the interpreter then ends:
# its memory is DOS's again, the next case in that DOSBox finds it as before).
ONLY_IN = {"ZSTAYS": {"extended memory", "swap file"}, "HOGGED": {"extended memory", "swap file"}, "ZLOST": {"swap file"}, "ZCUT": {"swap file"},
           "ZSPOIL": {"swap file"}, "TAKEN": {"swap file"}, "CDTEMP": {"swap file"}}


def run_mode(mode, settings, full_temp, swapped):
    cases = {name: case for name, case in CASES.items() if mode in ONLY_IN.get(name, MODES)}
    with tempfile.TemporaryDirectory() as root:
        for name, (files, keys, _records, _rows, _extra) in cases.items():
            for on_image in (False, True):
                make_case(root, name, files, keys, on_image)
                case = name + (ON_IMAGE if on_image else "")
                BEFORE[case] = set(os.listdir(os.path.join(root, case, "C")))
                if full_temp:
                    add_full_temp(root, case)
        make_direct_case(root)
        environment = dict(os.environ)
        if settings:
            conf = os.path.join(root, "..", os.path.basename(root) + ".conf")
            write(conf, settings)
            environment["TREL_DOS_SETTINGS"] = conf
        run = subprocess.run([os.path.join(HERE, "run-cases.sh"), root, DIST], env=environment,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
        if settings:
            os.remove(conf)
        if run.returncode != 0:
            sys.exit(f"DOS program cases ({mode}): the harness failed\n" + run.stdout)
        problems, break_vector = check_direct_case(root)
        direct_free = int(records(os.path.join(root, DIRECT))[0][4]) if not problems else 0
        for name, (_files, _keys, expected_records, expected_rows, extra) in cases.items():
            for on_image in (False, True):
                problems += check(root, name, expected_records, expected_rows, extra, break_vector, on_image)
                problems += check_memory(root, name + (ON_IMAGE if on_image else ""), direct_free, swapped, full_temp)
                problems += check_extended_memory(root, name + (ON_IMAGE if on_image else ""), not settings)
    return [f"{mode}: {problem}" for problem in problems]


def main():
    if not os.path.exists(LOADLIN):
        sys.exit(f"no {LOADLIN}: scripts/install-dependencies.sh installs Debian's loadlin")
    problems = []
    for mode, (settings, full_temp, swapped) in MODES.items():
        problems += run_mode(mode, settings, full_temp, swapped)
    if problems:
        sys.exit("DOS program cases:\n" + "\n".join(problems))
    print(f"DOS program cases: {2 * len(CASES) + 1} cases passed in each of {len(MODES)} ways")


if __name__ == "__main__":
    main()
