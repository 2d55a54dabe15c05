#!/usr/bin/env bash
# Unpacks the DOS package zip under A:\PKG on a floppy image and starts
# A:\PKG\BIN\TRELCMDI.EXE in headless DOSBox from C:\ (a hard-disk image), through the
# cases harness (run-cases.sh): from a folder that holds neither TRELCMDI.LNG nor
# ENGLISH.MSG it must load the package's English messages through BIN\TRELCMDI.LNG,
# and from one with a TRELCMDI.LNG of its own it must keep to that file.
# Usage: tests/dos/package-run.sh [build-dos folder]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-"$here/../../build-dos"}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "DOS package run: $1" >&2; exit 1; }

for case in EMPTY OWNLNG; do
  mkdir -p "$work/$case/A" "$work/$case/C"
  python3 -m zipfile -e "$build/trelcmdi-dos-package.zip" "$work/$case/A/PKG"
  printf 'A floppy\nC hdd\n' >"$work/$case/IMAGES.TXT"
  printf 'A:\\PKG\\BIN\\TRELCMDI.EXE\r\n' >"$work/$case/RUN.TXT"
  printf 'EXIT\r\n' >"$work/$case/KEYS.TXT"
done
printf 'OWN.MSG\r\n' >"$work/OWNLNG/C/TRELCMDI.LNG"
"$here/run-cases.sh" "$work" "$build/test-programs" >/dev/null || fail "the harness did not run both cases"

# Row $2 of a case's screen (0 the top), blanks at its end dropped.
screen_row() {
  head -c 4000 "$work/$1/SCREEN.DAT" | od -An -v -tu1 -w2 |
    LC_ALL=C awk '{ printf "%c", $1 } NR % 80 == 0 { printf "\n" }' | sed -n "$(($2 + 1))p" | sed 's/ *$//'
}
expect_row() {
  local shown
  shown=$(screen_row "$1" 3)
  [ "$shown" = "$2" ] || fail "$1 shows \"$shown\", not \"$2\""
}
expect_row EMPTY 'Using message file: "..\NLS\TRELCMDI\ENGLISH.MSG": Loaded'
expect_row OWNLNG 'Using message file: "OWN.MSG": File not found'
echo "DOS package run: TRELCMDI.EXE from the package on an image finds its messages from another folder"
