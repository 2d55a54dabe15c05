#!/usr/bin/env python3
"""The differential scenarios: case folders made from the scenario table, and the two
builds' results compared screen for screen, with what cannot agree masked in one place.

    scenarios.py make TABLE CASES_ROOT MESSAGES_FOLDER   one folder per scenario
    scenarios.py make-images TABLE CASES_ROOT MESSAGES_FOLDER
                                                 the scenarios marked "images", each
                                                 with IMAGES.TXT: C on a hard-disk
                                                 image, D on a floppy
    scenarios.py compare TABLE HOST_ROOT DOS_ROOT        fails on a difference not known
    scenarios.py show CASES_ROOT [NAME...]               the screens, for a reader

The table: a line "== NAME" opens a scenario; in it
    file PATH TIME text "BYTES"   a file (PATH like C\\SUB\\A.TXT, D\\X.TXT), BYTES with
                                  Python escapes (\\r, \\n, \\x1a)
    file PATH TIME fill SIZE      a file of SIZE bytes of a repeating pattern
    file PATH TIME msg NAME       a copy of the built message file NAME (english.msg)
    file PATH TIME records COUNT  a message file of COUNT records of 255 characters
    dir PATH TIME                 a directory (its time set after its contents)
    catalogue                     ENGLISH.MSG and a TRELCMDI.LNG naming it, on C:\\
    type TEXT                     the keys of TEXT, then Enter (CR LF)
    press "KEYS"                  keys without Enter, with Python escapes
    known REASON                  the builds differ by a fault reported: shown, not failed
    run PROGRAM TAIL              RUN.TXT: the program (TRELCMDI.EXE) and its tail
    images                        played a second time with its drives on FAT images
    images only                   played with its drives on FAT images alone (what
                                  DOSBox's folder mounts cannot show)
    readonly PATH                 the fixture PATH read-only (the host: its write
                                  permission taken; an image: its attribute set)
TIME is YYYY-MM-DD/HH:MM (UTC, even seconds are DOS's grain: always :00).
A "#" opens a comment line.
"""
import calendar
import os
import re
import sys
import time

COLUMNS, ROWS = 80, 25
SCREEN_BYTES = COLUMNS * ROWS * 2 + 2
# Fixture times lie before this year; a DIR row dated later shows a file made in the run.
FIXTURE_YEARS_BEFORE = 2010
ROOT_TIME = calendar.timegm((1999, 1, 1, 0, 0, 0))


# ---------------------------------------------------------------- making the cases

class Scenario:
    def __init__(self, name, line_number):
        if not re.fullmatch(r"[A-Z0-9_]{1,8}", name):
            raise SystemExit(f"line {line_number}: {name!r} is no case folder name")
        self.name = name
        self.entries = []  # (kind, path, time, bytes)
        self.keys = b""
        self.known = None  # the reported fault that makes the builds differ
        self.run = None  # RUN.TXT's line: the program and its tail
        self.on_images = False  # played on FAT disk images too
        self.images_only = False  # and not on folders
        self.read_only = []  # fixture paths made read-only


def unquote(text):
    return text[1:-1] if len(text) >= 2 and text[0] == text[-1] == '"' else text


def unescape(text):
    return text.encode("latin-1").decode("unicode_escape").encode("latin-1")


def fixture_time(text, line_number):
    try:
        parsed = time.strptime(text, "%Y-%m-%d/%H:%M")
    except ValueError:
        raise SystemExit(f"line {line_number}: bad time {text!r}")
    # DIR's mask tells fixtures from files made in the run by the year.
    if not 1980 <= parsed.tm_year < FIXTURE_YEARS_BEFORE:
        raise SystemExit(f"line {line_number}: a fixture's year lies in 1980 to {FIXTURE_YEARS_BEFORE - 1}")
    return calendar.timegm(parsed)


def fill_bytes(size):
    pattern = bytes(range(32, 127))
    return (pattern * (size // len(pattern) + 1))[:size]


def full_records(count):
    """A message file of `count` records of 255 characters each."""
    return (bytes([255]) + b"M" * 255) * count


def file_content(how, what, messages_folder, number):
    if how == "text":
        return unescape(unquote(what.strip()))
    if how == "fill":
        return fill_bytes(int(what))
    if how == "records":
        return full_records(int(what))
    if how == "msg":
        return read_bytes(messages_folder and os.path.join(messages_folder, what))
    raise SystemExit(f"line {number}: unknown content {how!r}")


def take_line(scenario, word, rest, number, messages_folder):
    """One line of a scenario into it; `messages_folder` None reads no file."""
    if word == "type":
        # Trailing blanks are typed too.
        scenario.keys += rest.encode("latin-1") + b"\r\n"
    elif word == "press":
        scenario.keys += unescape(unquote(rest.strip()))
    elif word == "run":
        scenario.run = rest.strip()
    elif word == "images" and rest in ("", "only"):
        scenario.on_images = True
        scenario.images_only = rest == "only"
    elif word == "readonly":
        scenario.read_only.append(rest.strip())
    elif word == "known":
        scenario.known = rest.strip()
    elif word == "catalogue" and not rest:
        english = read_bytes(messages_folder and os.path.join(messages_folder, "english.msg"))
        when = fixture_time("1999-01-01/00:00", number)
        scenario.entries.append(("file", "C\\ENGLISH.MSG", when, english))
        scenario.entries.append(("file", "C\\TRELCMDI.LNG", when, b"ENGLISH.MSG\r\n"))
    elif word == "dir":
        place, when = rest.split()
        scenario.entries.append(("dir", place, fixture_time(when, number), None))
    elif word == "file":
        place, when, how, what = rest.split(None, 3)
        content = file_content(how, what, messages_folder, number)
        scenario.entries.append(("file", place, fixture_time(when, number), content))
    else:
        raise SystemExit(f"line {number}: unknown word {word!r}")


def parse_table(path, messages_folder=None):
    scenarios = []
    for number, raw in enumerate(open(path, encoding="latin-1"), 1):
        line = raw.rstrip("\r\n")
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("== "):
            scenarios.append(Scenario(line[3:].strip(), number))
            continue
        if not scenarios:
            raise SystemExit(f"line {number}: outside a scenario")
        word, _, rest = line.partition(" ")
        take_line(scenarios[-1], word, rest, number, messages_folder)
    names = [scenario.name for scenario in scenarios]
    if len(set(names)) != len(names):
        raise SystemExit("two scenarios share a name")
    return scenarios


def read_bytes(path):
    if path is None:  # the table read for its names alone
        return b""
    with open(path, "rb") as source:
        return source.read()


def make_case(root, scenario, on_images=False):
    folder = os.path.join(root, scenario.name)
    os.makedirs(os.path.join(folder, "C"))
    # The drives' own folders too: DIR shows their times as those of "..".
    times = [(os.path.join(folder, "C"), ROOT_TIME)]
    for kind, place, when, content in scenario.entries:
        host_path = os.path.join(folder, *place.split("\\"))
        if kind == "dir":
            os.makedirs(host_path, exist_ok=True)
        else:
            os.makedirs(os.path.dirname(host_path), exist_ok=True)
            with open(host_path, "wb") as target:
                target.write(content)
        times.append((host_path, when))
        if place.startswith("D\\"):
            times.append((os.path.join(folder, "D"), ROOT_TIME))
    # Deepest first, so that making an entry does not move its folder's time again.
    for host_path, when in sorted(times, key=lambda item: -item[0].count(os.sep)):
        os.utime(host_path, (when, when))
    for place in scenario.read_only:
        host_path = os.path.join(folder, *place.split("\\"))
        os.chmod(host_path, os.stat(host_path).st_mode & ~0o222)
    with open(os.path.join(folder, "KEYS.TXT"), "wb") as keys:
        keys.write(scenario.keys)
    if scenario.run:
        with open(os.path.join(folder, "RUN.TXT"), "wb") as run:
            run.write(scenario.run.encode("latin-1") + b"\r\n")
    if on_images:
        # Read by the DOSBox harness and by the host runner, which then gives the
        # drive no label, as DOSBox returns none on an image.
        with open(os.path.join(folder, "IMAGES.TXT"), "wb") as images:
            for letter, kind in (("C", "hdd"), ("D", "floppy")):
                if not os.path.isdir(os.path.join(folder, letter)):
                    continue
                read_only = [place.split("\\", 1)[1].replace("\\", "/") for place in scenario.read_only
                             if place.startswith(letter + "\\")]
                images.write(" ".join([letter, kind] + read_only).encode("latin-1") + b"\n")


def make(table, root, messages_folder, on_images=False):
    for scenario in parse_table(table, messages_folder):
        if scenario.on_images if on_images else not scenario.images_only:
            make_case(root, scenario, on_images)


# ---------------------------------------------------------------- reading results

class Screen:
    def __init__(self, data):
        if len(data) != SCREEN_BYTES:
            raise ValueError(f"SCREEN.DAT holds {len(data)} bytes, not {SCREEN_BYTES}")
        self.data = data
        self.cursor = (data[-2], data[-1])

    def cell(self, column, row):
        at = (row * COLUMNS + column) * 2
        return self.data[at], self.data[at + 1]

    def row_text(self, row):
        return bytes(self.cell(column, row)[0] for column in range(COLUMNS)).decode("cp437")


def read_result(folder):
    screen_path = os.path.join(folder, "SCREEN.DAT")
    if not os.path.exists(screen_path):
        return None, None
    exit_path = os.path.join(folder, "EXIT.TXT")
    code = read_bytes(exit_path) if os.path.exists(exit_path) else b"(none)"
    return Screen(read_bytes(screen_path)), code


def tree(folder):
    """Relative path -> file bytes (None for a directory), for C/ and D/."""
    found = {}
    for drive in ("C", "D"):
        top = os.path.join(folder, drive)
        if not os.path.isdir(top):
            continue
        for here, directories, files in os.walk(top):
            for name in directories:
                found[os.path.relpath(os.path.join(here, name), folder)] = None
            for name in files:
                found[os.path.relpath(os.path.join(here, name), folder)] = read_bytes(os.path.join(here, name))
    return found


# ---------------------------------------------------------------- the masks, in one place

DIR_ENTRY_DATE = re.compile(r"\d\d/\d\d/(\d{4}) \d\d:\d\d[ap]")


def masked_cells(host_rows, dos_rows, on_images=False):
    """The cells ((column, row), 0-based) of the two screens, given as row texts, that
    cannot agree between the builds, each for its reason; `on_images` when the DOS run
    had its drives on FAT disk images."""
    masked = set()
    for row, (host_row, dos_row) in enumerate(zip(host_rows, dos_rows)):
        columns = set()
        # DOSBox fakes the free space of a mounted folder (a fixed figure): the figure of
        # DIR's second closing line, right-aligned in 31 columns before " bytes free".
        if host_row.rstrip().endswith(" bytes free") or dos_row.rstrip().endswith(" bytes free"):
            columns.update(range(31))
        # A file or directory made during the run carries the time of the run, which
        # differs between the two runs: DIR's date and time columns (26 to 42) of its row.
        for text in (host_row, dos_row):
            date = DIR_ENTRY_DATE.match(text, 25)
            if date and int(date.group(1)) >= FIXTURE_YEARS_BEFORE:
                columns.update(range(25, 42))
        # DOSBox gives the label it makes up for a mounted folder no time (00/00/1980):
        # the date and time columns of DIR's row of the label's own entry.
        if re.match(r"[CD]_DRIVE +0 ", host_row) or re.match(r"[CD]_DRIVE +0 ", dos_row):
            columns.update(range(25, 42))
        # On FAT a directory's ".." entry keeps the time the directory was made; a host
        # folder has no such entry, and the host shows the parent's time.
        if on_images and host_row.startswith("..") and dos_row.startswith(".."):
            columns.update(range(25, 42))
        masked.update((column, row) for column in columns)
    return masked


# ---------------------------------------------------------------- comparing

def describe_cell(screen, column, row):
    character, attribute = screen.cell(column, row)
    return f"{bytes([character]).decode('cp437')!r} (0x{character:02X}) colour 0x{attribute:02X}"


def compare_screens(name, host, dos, on_images=False):
    host_rows = [host.row_text(row) for row in range(ROWS)]
    dos_rows = [dos.row_text(row) for row in range(ROWS)]
    masked = masked_cells(host_rows, dos_rows, on_images)
    for row in range(ROWS):
        host_text, dos_text = host_rows[row], dos_rows[row]
        for column in range(COLUMNS):
            if (column, row) in masked or host.cell(column, row) == dos.cell(column, row):
                continue
            return (f"{name}: screens differ at column {column + 1}, row {row + 1}:"
                    f" host {describe_cell(host, column, row)}, DOS {describe_cell(dos, column, row)}\n"
                    f"  host row: {host_text.rstrip()!r}\n  DOS  row: {dos_text.rstrip()!r}")
    if host.cursor != dos.cursor:
        return (f"{name}: cursors differ: host column {host.cursor[0] + 1}, row {host.cursor[1] + 1};"
                f" DOS column {dos.cursor[0] + 1}, row {dos.cursor[1] + 1}")
    return None


def compare_trees(name, host_tree, dos_tree):
    for path in sorted(set(host_tree) | set(dos_tree)):
        if path not in dos_tree:
            return f"{name}: {path} only after the host run"
        if path not in host_tree:
            return f"{name}: {path} only after the DOS run"
        if host_tree[path] != dos_tree[path]:
            host_bytes, dos_bytes = host_tree[path] or b"", dos_tree[path] or b""
            at = next((i for i, (a, b) in enumerate(zip(host_bytes, dos_bytes)) if a != b),
                      min(len(host_bytes), len(dos_bytes)))
            return (f"{name}: {path} differs from byte {at}: host {len(host_bytes)} bytes"
                    f" {host_bytes[at:at + 16]!r}, DOS {len(dos_bytes)} bytes {dos_bytes[at:at + 16]!r}")
    return None


def compare_case(name, host_folder, dos_folder):
    host_screen, host_code = read_result(host_folder)
    dos_screen, dos_code = read_result(dos_folder)
    if host_screen is None:
        return f"{name}: the host run left no SCREEN.DAT"
    if dos_screen is None:
        return f"{name}: the DOS run left no SCREEN.DAT"
    on_images = os.path.exists(os.path.join(dos_folder, "IMAGES.TXT"))
    difference = compare_screens(name, host_screen, dos_screen, on_images)
    if difference is not None:
        return difference + "\n" + side_by_side(host_screen, dos_screen)
    if host_code != dos_code:
        return f"{name}: exit codes differ: host {host_code!r}, DOS {dos_code!r}"
    return compare_trees(name, tree(host_folder), tree(dos_folder))


def side_by_side(host, dos):
    lines = ["  host screen" + " " * 69 + "| DOS screen"]
    for row in range(ROWS):
        left, right = host.row_text(row), dos.row_text(row)
        mark = " " if left == right else "*"
        lines.append(f"{mark} {left}| {right.rstrip()}")
    return "\n".join(lines)


def compare(table, host_root, dos_root):
    failures = []
    scenarios = [scenario for scenario in parse_table(table)
                 if os.path.isdir(os.path.join(dos_root, scenario.name))]
    for scenario in scenarios:
        difference = compare_case(scenario.name, os.path.join(host_root, scenario.name),
                                  os.path.join(dos_root, scenario.name))
        if scenario.known and difference:
            print(f"{scenario.name}: differs as known ({scenario.known}):\n  {difference.splitlines()[0]}")
        elif scenario.known:
            print(f"{scenario.name}: agrees now; its known fault ({scenario.known}) is mended:"
                  " drop the known line")
        elif difference:
            failures.append(difference)
    for failure in failures:
        print(failure, file=sys.stderr)
    known = sum(1 for scenario in scenarios if scenario.known)
    print(f"differential scenarios: {len(scenarios) - len(failures) - known} of {len(scenarios)} agree,"
          f" {known} known to differ, {len(failures)} differ")
    return 1 if failures else 0


def show(root, names):
    for name in names or sorted(os.listdir(root)):
        screen, code = read_result(os.path.join(root, name))
        if screen is None:
            print(f"== {name}: no SCREEN.DAT")
            continue
        print(f"== {name}: exit {code.decode('latin-1').strip()}, cursor column {screen.cursor[0] + 1},"
              f" row {screen.cursor[1] + 1}")
        last = max((row for row in range(ROWS) if screen.row_text(row).strip()), default=-1)
        for row in range(last + 1):
            print("  " + screen.row_text(row).rstrip())


def main(arguments):
    if len(arguments) == 4 and arguments[0] in ("make", "make-images"):
        make(*arguments[1:], on_images=arguments[0] == "make-images")
        return 0
    if len(arguments) == 4 and arguments[0] == "compare":
        return compare(*arguments[1:])
    if len(arguments) >= 2 and arguments[0] == "show":
        show(arguments[1], arguments[2:])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
