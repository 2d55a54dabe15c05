#!/usr/bin/env bash
# Runs the contract suite (CONFILES.EXE, the files' tests, and CONTRACT.EXE, the rest:
# real-mode code fits one segment) in DOSBox through the case harness, once on folder
# mounts of an empty C: and D: and once on FAT images of them, and shows every report.
# Exit status 0 when every check passed in every case.
# Usage: tests/dos/contract.sh [programs folder, default build-dos/test-programs] [filter]
set -euo pipefail
here=$(dirname "$0")
dist=$(cd "${1:-"$here/../../build-dos/test-programs"}" && pwd)
filter=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "DOS contract: $1" >&2; exit 1; }

# make_case CASE PROGRAM MOUNTS: the program on its own C: and D:, told the kind of mount
# (FOLDERS or IMAGES), its report in the case folder.
make_case() {
  mkdir -p "$work/cases/$1/C" "$work/cases/$1/D"
  : >"$work/cases/$1/KEYS.TXT"
  printf '%s X:\\%s\\REPORT.TXT %s %s\r\n' "$2" "$1" "$3" "$filter" >"$work/cases/$1/RUN.TXT"
  # D: is a floppy: with a second hard-disk image DOSBox 0.74 stores a file of 1 MB cut
  # short, its own COPY too.
  if [ "$3" = IMAGES ]; then printf 'C hdd\nD floppy\n' >"$work/cases/$1/IMAGES.TXT"; fi
}

for mounts in FOLDERS IMAGES; do
  make_case "F$mounts" CONFILES.EXE "$mounts"
  make_case "$mounts" CONTRACT.EXE "$mounts"
done
TREL_DOS_TIMEOUT=${TREL_DOS_TIMEOUT:-60} "$here/run-cases.sh" "$work/cases" "$dist" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log" >&2; fail "the harness did not run the suite"; }
# Every case's report is shown before the first failure is named.
failure=""
for case in "$work"/cases/*/; do
  name=$(basename "$case")
  tr -d '\r' <"$case/REPORT.TXT" 2>/dev/null | sed "s/^/DOS contract ($name): /" || true
  code=$(tr -d '\r\n' <"$case/EXIT.TXT")
  if [ "$code" != 0 ]; then
    failure=${failure:-"the suite ended with $code in case $name"}
  elif ! grep -q '^PASS ' "$case/REPORT.TXT"; then
    failure=${failure:-"the suite wrote no counts in case $name"}
  fi
done
[ -z "$failure" ] || fail "$failure"
