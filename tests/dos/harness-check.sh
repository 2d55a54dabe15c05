#!/usr/bin/env bash
# Checks the DOSBox harness (run-cases.sh and CASERUN.EXE) on the DOS build's test
# programs: whole screens against the cleared screen plus known cells and the cursor,
# exit codes, a break raised by the timer (BREAK.TXT), fixtures on C: and D: found and
# changed with nothing else written there, RUN.TXT's tail, KEYS.TXT as standard input
# (TRELCMDI.EXE runs VER and ends at the file's end), cases spread over several
# DOSBoxes, and a hung case that ends its DOSBox by the timeout and is named.
# Usage: tests/dos/harness-check.sh [programs folder, default build-dos/test-programs]
set -euo pipefail
here=$(dirname "$0")
dist=$(cd "${1:-"$here/../../build-dos/test-programs"}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "DOS harness: $1" >&2; exit 1; }

# make_case NAME RUN_LINE [BREAK_TICKS]: an empty C:, no keys.
make_case() {
  mkdir -p "$work/cases/$1/C"
  : >"$work/cases/$1/KEYS.TXT"
  printf '%s\r\n' "$2" >"$work/cases/$1/RUN.TXT"
  [ -z "${3:-}" ] || echo "$3" >"$work/cases/$1/BREAK.TXT"
}

make_case BREAK BREAK.EXE
make_case TIMER BREAKWT.EXE 5
make_case CONSOLE CONSOLE.EXE
# Its key check reads "a" and F1 (0, then scan code 3Bh) from standard input.
printf 'a\0;' >"$work/cases/CONSOLE/KEYS.TXT"
make_case VER TRELCMDI.EXE
printf 'VER\r\n' >"$work/cases/VER/KEYS.TXT"
cp "$dist/TRELCMDI.LNG" "$dist/ENGLISH.MSG" "$work/cases/VER/C/"
make_case SETUP SETUPGO.EXE
cp "$dist/TAILPROB.EXE" "$work/cases/SETUP/C/INSTALL.EXE"
echo old >"$work/cases/SETUP/C/TAIL.TXT"
make_case DRIVE_D 'D:\PROBE.EXE /d'
mkdir -p "$work/cases/DRIVE_D/D"
cp "$dist/TAILPROB.EXE" "$work/cases/DRIVE_D/D/PROBE.EXE"
make_case NOKEYS BREAK.EXE
rm "$work/cases/NOKEYS/KEYS.TXT"

# The hung case and the one after it run in a DOSBox of their own, beside the others,
# with a short timeout.
mv "$work/cases" "$work/main"
make_case HANG BREAKWT.EXE
make_case LATER BREAK.EXE
mv "$work/cases" "$work/hung"
TREL_DOS_JOBS=1 TREL_DOS_TIMEOUT=3 "$here/run-cases.sh" "$work/hung" "$dist" >"$work/hung.log" 2>&1 &
hung_run=$!
TREL_DOS_JOBS=3 "$here/run-cases.sh" "$work/main" "$dist" >"$work/main.log" 2>&1 && main_status=0 || main_status=$?
hung_status=0
wait "$hung_run" || hung_status=$?

cases=$work/main
# The missing KEYS.TXT case is the one expected to lack results.
grep -q "1 of 7 cases have no results: NOKEYS" "$work/main.log" && [ "$main_status" = 1 ] ||
  { cat "$work/main.log" >&2; fail "run-cases.sh did not name NOKEYS alone as lacking results"; }
grep -q "CASERUN.EXE: X:\\\\NOKEYS: cannot make standard input of X:\\\\NOKEYS\\\\KEYS.TXT" "$work/main.log" ||
  fail "CASERUN.EXE did not say why NOKEYS has no results"
grep -q "7 cases, 3 DOSBoxes (3 at a time)" "$work/main.log" || fail "the cases did not run in 3 DOSBoxes"

# expected_screen TEXT COLUMN ROW: TEXT in grey on black from the top left corner, the
# rest of the screen blank, then the cursor.
expected_screen() {
  local index
  for ((index = 0; index < ${#1}; index++)); do printf '%s\x07' "${1:index:1}"; done
  for ((index = ${#1}; index < 2000; index++)); do printf ' \x07'; done
  printf "\\x$(printf %02x "$2")\\x$(printf %02x "$3")"
}

# case, exit code, the text at the top left (empty: not compared), cursor column, row.
while read -r name code text column row; do
  [ "$(cat "$cases/$name/EXIT.TXT")" = "$code"$'\r' ] ||
    fail "$name ended with $(tr -d '\r' <"$cases/$name/EXIT.TXT"), not $code"
  [ "$text" = - ] && continue
  cmp -s <(expected_screen "${text//_/ }" "$column" "$row") "$cases/$name/SCREEN.DAT" ||
    fail "$name's screen is not \"$text\" alone with the cursor at $column,$row"
done <<'TABLE'
BREAK   255 ^C         0 1
TIMER   255 waiting^C  0 1
CONSOLE 0   -          - -
VER     0   -          - -
SETUP   3   Runtime_error_3 0 1
DRIVE_D 0   _          0 0
TABLE
echo "DOS harness: screens, cursors and exit codes came back; the timer raised Ctrl+Break"

# The rows of a screen dump as text, blanks at their ends dropped.
screen_rows() {
  head -c 4000 "$1" | od -An -v -tu1 -w2 | LC_ALL=C awk '{ printf "%c", $1 } NR % 80 == 0 { printf "\n" }' |
    sed 's/ *$//'
}
rows=$(screen_rows "$cases/VER/SCREEN.DAT")
last_prompt=$(grep -nx 'C:\\>' <<<"$rows" | tail -1 | cut -d: -f1)
cursor=$(tail -c 2 "$cases/VER/SCREEN.DAT" | od -An -tu1 | xargs)
grep -qx 'Using message file: "ENGLISH.MSG": Loaded' <<<"$rows" && grep -qx 'C:\\>VER' <<<"$rows" &&
  [ -n "$last_prompt" ] && [ "$cursor" = "4 $((last_prompt - 1))" ] ||
  { echo "$rows" >&2; fail "TRELCMDI.EXE did not load its catalogue from C:, run VER and end at the next prompt"; }
echo "DOS harness: TRELCMDI.EXE took VER from KEYS.TXT and ended at the file's end with 0"

tail_of() { od -An -tx1 "$cases/$1/C/TAIL.TXT" | tr -d ' \n'; }
# At the root ".." is refused: SETUPGO ends before C:\INSTALL.EXE can run.
[ "$(cat "$cases/SETUP/C/TAIL.TXT")" = old ] || fail "SETUPGO started C:\\INSTALL.EXE from the root, where \"..\" is refused"
[ "$(tail_of DRIVE_D)" = 03202f640d ] || fail "DRIVE_D's D:\\PROBE.EXE did not get \" /d\" or write C:\\TAIL.TXT"
[ "$(cd "$cases" && find SETUP/C DRIVE_D/C DRIVE_D/D -type f | sort | tr '\n' ' ')" = \
  "DRIVE_D/C/TAIL.TXT DRIVE_D/D/PROBE.EXE SETUP/C/INSTALL.EXE SETUP/C/TAIL.TXT " ] ||
  fail "the case drives hold other files than the fixtures and TAIL.TXT"
echo "DOS harness: fixtures on C: and D: were found and changed, RUN.TXT's tail passed, nothing else written there"

[ "$hung_status" = 1 ] && grep -q "killed after 3 s; it stopped at case HANG" "$work/hung.log" &&
  grep -q "1 of 2 cases have no results: HANG$" "$work/hung.log" ||
  { cat "$work/hung.log" >&2; fail "the hung case did not end its DOSBox by the timeout, or took LATER with it"; }
[ "$(cat "$work/hung/LATER/EXIT.TXT")" = $'255\r' ] || fail "LATER, run again after the hung case, did not end with 255"
echo "DOS harness: a hung case was killed by the timeout and named; the case after it ran in a fresh DOSBox"
