#!/usr/bin/env bash
# Runs the contract suite (CONTRACT.EXE) in DOSBox through the case harness, on folder
# mounts of an empty C: and D:, and shows its report. Exit status 0 when every check
# passed.
# Usage: tests/dos/contract.sh [programs folder, default build-dos/test-programs] [filter]
set -euo pipefail
here=$(dirname "$0")
dist=$(cd "${1:-"$here/../../build-dos/test-programs"}" && pwd)
filter=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "DOS contract: $1" >&2; exit 1; }

# make_case NAME: the suite on its own C: and D:, its report in the case folder.
make_case() {
  mkdir -p "$work/cases/$1/C" "$work/cases/$1/D"
  : >"$work/cases/$1/KEYS.TXT"
  printf 'CONTRACT.EXE X:\\%s\\REPORT.TXT %s\r\n' "$1" "$filter" >"$work/cases/$1/RUN.TXT"
}

# One case per kind of mount, each checked alike below: a case on FAT images is one
# more make_case line once run-cases.sh mounts images.
make_case FOLDERS
TREL_DOS_TIMEOUT=${TREL_DOS_TIMEOUT:-60} "$here/run-cases.sh" "$work/cases" "$dist" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log" >&2; fail "the harness did not run the suite"; }
for case in "$work"/cases/*/; do
  name=$(basename "$case")
  tr -d '\r' <"$case/REPORT.TXT" 2>/dev/null | sed "s/^/DOS contract ($name): /" || true
  code=$(tr -d '\r\n' <"$case/EXIT.TXT")
  [ "$code" = 0 ] || fail "CONTRACT.EXE ended with $code on $name"
  grep -q '^PASS ' "$case/REPORT.TXT" || fail "CONTRACT.EXE wrote no counts on $name"
done
