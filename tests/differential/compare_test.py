#!/usr/bin/env python3
"""The comparison of the differential scenarios must see every difference that is not
masked, and only those: one host run of a listing, copied and changed cell by cell.
Usage: compare_test.py HOST_RUNNER MESSAGES_FOLDER"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenarios  # noqa: E402

TABLE = """== LISTING
catalogue
dir C\\SUB 1999-02-02/10:00
file C\\SUB\\OLD.TXT 1999-02-02/10:00 text "old"
type COPY SUB\\OLD.TXT SUB\\NEW.TXT
type DIR SUB\\
type EXIT
"""


def row_of(screen, text):
    return next(row for row in range(scenarios.ROWS) if screen.row_text(row).startswith(text))


def set_cell(folder, column, row, character=None, attribute=None):
    path = os.path.join(folder, "SCREEN.DAT")
    data = bytearray(scenarios.read_bytes(path))
    at = (row * scenarios.COLUMNS + column) * 2
    if character is not None:
        data[at] = character
    if attribute is not None:
        data[at + 1] = attribute
    with open(path, "wb") as screen:
        screen.write(data)


def change_cursor(folder):
    set_cell(folder, 0, scenarios.ROWS, character=5)  # the byte after the cells: the column


def append_to_file(folder):
    with open(os.path.join(folder, "C", "SUB", "NEW.TXT"), "ab") as file:
        file.write(b"!")


def write_exit_code(folder):
    with open(os.path.join(folder, "EXIT.TXT"), "wb") as code:
        code.write(b"1\r\n")


def main(runner, messages):
    work = tempfile.mkdtemp()
    try:
        with open(os.path.join(work, "table.txt"), "w") as table:
            table.write(TABLE)
        played = os.path.join(work, "played")
        os.mkdir(played)
        scenarios.make(os.path.join(work, "table.txt"), played, messages)
        case = os.path.join(played, "LISTING")
        subprocess.run([runner, case], check=True, env=dict(os.environ, TZ="UTC"))
        screen, _ = scenarios.read_result(case)
        old, new = row_of(screen, "OLD"), row_of(screen, "NEW")
        free = next(row for row in range(scenarios.ROWS) if screen.row_text(row).rstrip().endswith("bytes free"))
        changes = [  # (what, change, must agree)
            ("nothing", lambda folder: None, True),
            ("a character", lambda folder: set_cell(folder, 2, old, character=ord("X")), False),
            ("a colour only", lambda folder: set_cell(folder, 2, old, attribute=0x1F), False),
            ("a blank cell's colour", lambda folder: set_cell(folder, 70, old, attribute=0x04), False),
            ("a fixture's date", lambda folder: set_cell(folder, 25, old, character=ord("9")), False),
            ("the date of a file made in the run", lambda folder: set_cell(folder, 25, new, character=ord("9")), True),
            ("the free-space figure", lambda folder: set_cell(folder, 29, free, character=ord("7")), True),
            ("the cursor", change_cursor, False),
            ("a file's bytes", append_to_file, False),
            ("the exit code", write_exit_code, False),
        ]
        failures = 0
        for what, change, must_agree in changes:
            other = os.path.join(work, "other")
            shutil.rmtree(other, ignore_errors=True)
            shutil.copytree(case, other)
            change(other)
            agrees = scenarios.compare_case("LISTING", case, other) is None
            if agrees != must_agree:
                failures += 1
                print(f"changing {what}: the comparison {'agrees' if agrees else 'differs'}", file=sys.stderr)
        return 1 if failures else 0
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
