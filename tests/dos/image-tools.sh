#!/usr/bin/env bash
# CATDUMP.EXE and CATMAKE.EXE on a FAT16 hard-disk image whose files are read-only
# (their attribute set with mtools; DOSBox's own calls store none): a read-only output
# is refused with "Cannot write file." and a read-only message file to dump with
# "Cannot open file.", as the host's tools answer, and none of them changes.
# Usage: tests/dos/image-tools.sh [programs folder, default build-dos/test-programs]
set -euo pipefail
here=$(dirname "$0")
programs=$(cd "${1:-"$here/../../build-dos/test-programs"}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cases=$work/cases
fail() { echo "DOS image tools: $1" >&2; exit 1; }

# make_case NAME RUN_LINE READ_ONLY_FILE: C: holds a message file and its source.
make_case() {
  mkdir -p "$cases/$1/C"
  cp "$programs/ENGLISH.MSG" "$programs/ENGLISH.LNG" "$cases/$1/C/"
  printf 'kept\r\n' >"$cases/$1/C/RO.LNG"
  printf 'kept\r\n' >"$cases/$1/C/RO.MSG"
  : >"$cases/$1/KEYS.TXT"
  printf '%s\r\n' "$2" >"$cases/$1/RUN.TXT"
  echo "C hdd $3" >"$cases/$1/IMAGES.TXT"
}
make_case DUMPOUT 'Y:\CATDUMP.EXE C:\ENGLISH.MSG C:\RO.LNG' RO.LNG
make_case MAKEOUT 'Y:\CATMAKE.EXE C:\ENGLISH.LNG C:\RO.MSG' RO.MSG
make_case DUMPIN 'Y:\CATDUMP.EXE C:\RO.MSG C:\RO.LNG' RO.MSG

"$here/run-cases.sh" "$cases" "$programs" >"$work/run.log" 2>&1 || { cat "$work/run.log" >&2; fail "the cases did not run"; }

# The screen's rows holding text.
screen_text() {
  head -c 4000 "$1" | od -An -v -tu1 -w2 | LC_ALL=C awk '{ printf "%c", $1 } NR % 80 == 0 { printf "\n" }' |
    sed 's/ *$//' | grep .
}

while read -r name line; do
  rows=$(screen_text "$cases/$name/SCREEN.DAT")
  [ "$(tail -1 <<<"$rows")" = "$line" ] || { echo "$rows" >&2; fail "$name did not end with \"$line\""; }
  for file in RO.LNG RO.MSG; do
    [ "$(cat "$cases/$name/C/$file")" = $'kept\r' ] || fail "$name changed $file"
  done
done <<'TABLE'
DUMPOUT Cannot write file.
MAKEOUT Cannot write file.
DUMPIN Cannot open file.
TABLE
echo "DOS image tools: read-only outputs and inputs on an image refused, as on the host"
