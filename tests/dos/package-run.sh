#!/usr/bin/env bash
# Unpacks the DOS package zip under A:\PKG and starts A:\PKG\BIN\TRELCMDI.EXE in
# headless DOSBox from C:\, through CASERUN.EXE: from a
# folder that holds neither TRELCMDI.LNG nor ENGLISH.MSG it must load the package's
# English messages through BIN\TRELCMDI.LNG, and from one with a TRELCMDI.LNG of its
# own it must keep to that file. A: is a folder mount: on a disk image DOSBox stops
# the interpreter's keys from a file once it opened a file there (the run hangs).
# Usage: tests/dos/package-run.sh [build-dos folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-"$here/../../build-dos"}" && pwd)
programs=$build/test-programs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "DOS package run: $1" >&2; exit 1; }

python3 -m zipfile -e "$build/trelcmdi-dos-package.zip" "$work/package"
mkdir "$work/a"
mv "$work/package" "$work/a/PKG"

mkdir -p "$work/w" "$work/cases/EMPTY/C" "$work/cases/OWNLNG/C"
printf 'OWN.MSG\r\n' > "$work/cases/OWNLNG/C/TRELCMDI.LNG"
for case in EMPTY OWNLNG; do
  printf 'A:\\PKG\\BIN\\TRELCMDI.EXE\r\n' > "$work/cases/$case/RUN.TXT"
  printf "EXIT\r\n" > "$work/cases/$case/KEYS.TXT"
done
cat >"$work/dosbox.conf" <<CONF
[autoexec]
mount w "$work/w"
mount x "$work/cases"
mount y "$programs"
mount a "$work/a"
mount c "$work/cases/EMPTY/C"
Y:\\CASERUN.EXE X:\\EMPTY
mount -u c
mount c "$work/cases/OWNLNG/C"
Y:\\CASERUN.EXE X:\\OWNLNG
exit
CONF
# A hang inside DOSBox ignores SIGTERM.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout -s KILL 15 dosbox -conf "$here/headless.conf" -conf "$work/dosbox.conf" -noconsole -exit \
  >"$work/dosbox.log" 2>&1 || true

# Row `2` of a case's screen (0 the top), blanks at its end dropped.
screen_row() {
  [ -f "$work/cases/$1/SCREEN.DAT" ] || fail "$1 got no screen ($(cat "$work/w/NOTES.TXT" 2>/dev/null))"
  head -c 4000 "$work/cases/$1/SCREEN.DAT" | od -An -v -tu1 -w2 |
    LC_ALL=C awk '{ printf "%c", $1 } NR % 80 == 0 { printf "\n" }' | sed -n "$(($2 + 1))p" | sed 's/ *$//'
}
expect_row() {
  local shown
  shown=$(screen_row "$1" 3)
  [ "$shown" = "$2" ] || fail "$1 shows \"$shown\", not \"$2\""
}
expect_row EMPTY 'Using message file: "..\NLS\TRELCMDI\ENGLISH.MSG": Loaded'
expect_row OWNLNG 'Using message file: "OWN.MSG": File not found'
echo "DOS package run: TRELCMDI.EXE from the package finds its messages from another folder"
