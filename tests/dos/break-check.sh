#!/usr/bin/env bash
# Ctrl+Break in TRELCMDI.EXE under DOSBox, raised by the harness's timer (BREAK.TXT): at
# the prompt, at DIR's pause after 18 entries, during a COPY of 16 MiB and inside a
# batch file of 20,000 lines, and during a COPY of 4 MiB between files of a FAT16 hard-disk
# image. Each must show "^C" where it was caught with the cursor
# at the start of the next row, end with 255 and leave C: as it was: the partial copy
# erased, the source whole, the batch file's last line (MKDIR AFTER) never run.
# The prompt and the pause wait at the keyboard: TYPEKEYS.EXE types KEYS.TXT there.
# DOSBox's time runs with its fixed cycles, so the ticks land at the same place on any
# machine; the checks of each row show that the break came where it was meant to.
# Usage: tests/dos/break-check.sh [programs folder, default build-dos/test-programs]
set -euo pipefail
here=$(dirname "$0")
programs=$(cd "${1:-"$here/../../build-dos/test-programs"}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cases=$work/cases
fail() { echo "DOS break: $1" >&2; exit 1; }

# make_case NAME KEYS RUN_LINE TICKS: C: holds the interpreter's catalogue.
make_case() {
  mkdir -p "$cases/$1/C"
  cp "$programs/TRELCMDI.LNG" "$programs/ENGLISH.MSG" "$cases/$1/C/"
  printf "$2" >"$cases/$1/KEYS.TXT"
  [ "$3" = - ] || printf '%s\r\n' "$3" >"$cases/$1/RUN.TXT"
  echo "$4" >"$cases/$1/BREAK.TXT"
}
typed='TYPEKEYS.EXE Y:\TRELCMDI.EXE'
make_case PROMPT 'VER\r' "$typed" 9
make_case DIRPAUSE 'DIR\r' "$typed" 18
for number in $(seq -w 1 40); do echo entry >"$cases/DIRPAUSE/C/F$number.TXT"; done
make_case COPY 'COPY BIG.DAT OUT.DAT\r' - 4
python3 -c 'import sys; sys.stdout.buffer.write(b"0123456789abcde\n" * (1 << 20))' >"$cases/COPY/C/BIG.DAT"
source_sum=$(md5sum <"$cases/COPY/C/BIG.DAT")
# DOSBox's clock runs by the cycles emulated, and its drives' own work in INT 21h
# spends few: 4 MiB copy within two ticks (a 2 MB copy is over before the 4th tick of
# the folder case), so the break comes at the first, after the start-up.
make_case COPYIMG 'COPY BIG.DAT OUT.DAT\r' - 1
echo "C hdd" >"$cases/COPYIMG/IMAGES.TXT"
head -c $((4 << 20)) "$cases/COPY/C/BIG.DAT" >"$cases/COPYIMG/C/BIG.DAT"
image_source_sum=$(md5sum <"$cases/COPYIMG/C/BIG.DAT")
make_case BATCH 'LONG\r' - 5
{ for number in $(seq 1 20000); do printf 'ECHO line %s\r\n' "$number"; done; printf 'MKDIR AFTER\r\n'; } \
  >"$cases/BATCH/C/LONG.BAT"
fixtures() { (cd "$cases/$1/C" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | xargs); }
for name in PROMPT DIRPAUSE COPY COPYIMG BATCH; do fixtures "$name" >"$work/$name.before"; done

"$here/run-cases.sh" "$cases" "$programs" >"$work/run.log" 2>&1 || { cat "$work/run.log" >&2; fail "the cases did not run"; }

# The rows of a screen dump as text, blanks at their ends dropped.
screen_rows() {
  head -c 4000 "$1" | od -An -v -tu1 -w2 | LC_ALL=C awk '{ printf "%c", $1 } NR % 80 == 0 { printf "\n" }' |
    sed 's/ *$//'
}

# case, the row that must show "^C" (the last one written), a row that must come before
# it (with how many times it is seen; - for any number but none). Patterns hold no
# blank: "." stands for one. In the batch file the break may land anywhere in a line's
# echo, the prompt's own writes included.
while read -r name caught earlier times; do
  case_folder=$cases/$name
  [ "$(cat "$case_folder/EXIT.TXT")" = $'255\r' ] ||
    fail "$name ended with $(tr -d '\r' <"$case_folder/EXIT.TXT"), not 255"
  rows=$(screen_rows "$case_folder/SCREEN.DAT")
  last=$(grep -n . <<<"$rows" | tail -1)
  grep -Eqx "$caught" <<<"${last#*:}" || { echo "$rows" >&2; fail "$name's last row is not $caught"; }
  seen=$(grep -Ecx "$earlier" <<<"$rows" || true)
  { [ "$times" = - ] && [ "$seen" -gt 0 ]; } || [ "$seen" = "$times" ] ||
    { echo "$rows" >&2; fail "$name shows \"$earlier\" $seen times before the break, not $times"; }
  cursor=$(tail -c 2 "$case_folder/SCREEN.DAT" | od -An -tu1 | xargs)
  [ "$cursor" = "0 ${last%%:*}" ] || fail "$name left the cursor at $cursor, not at the start of the row after ^C"
  [ "$(fixtures "$name")" = "$(cat "$work/$name.before")" ] ||
    fail "$name left C: holding $(fixtures "$name"), not $(cat "$work/$name.before")"
done <<'TABLE'
PROMPT   C:\\>\^C                                  .Version.*       1
DIRPAUSE Press.Enter.to.continue.\..\..\.\^C      .*[0-9]:[0-9][0-9][ap] 18
COPY     \^C[0-9%]*.+BIG\.DAT                      C:\\>COPY.*      1
COPYIMG  \^C[0-9%]*.+BIG\.DAT                      C:\\>COPY.*      1
BATCH    (C:\\(>(ECHO.line.[0-9]+)?)?|line.[0-9]+)?\^C line.[0-9]+ -
TABLE
[ "$(md5sum <"$cases/COPY/C/BIG.DAT")" = "$source_sum" ] || fail "COPY's source changed"
[ "$(md5sum <"$cases/COPYIMG/C/BIG.DAT")" = "$image_source_sum" ] || fail "COPYIMG's source changed"
echo "DOS break: Ctrl+Break at the prompt, at DIR's pause, during a COPY (on a folder and on an image) and in a batch file showed ^C and ended with 255, the partial copy erased"
