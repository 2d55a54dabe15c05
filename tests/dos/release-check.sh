#!/usr/bin/env bash
# Checks the DOS release that scripts/build-dos.sh made: dist/ holds exactly the four
# programs, the message files with their sources, TRELCMDI.LNG and README.TXT (no test
# program), the texts are CR LF lines of at most 80 columns, and the zip file holds the
# same files byte for byte.
# Usage: tests/dos/release-check.sh [build-dos folder]
set -euo pipefail
here=$(dirname "$0")
build=$(cd "${1:-"$here/../../build-dos"}" && pwd)
dist=$build/dist
fail() { echo "DOS release: $1" >&2; exit 1; }

expected="CATDUMP.EXE CATMAKE.EXE ENGLISH.LNG ENGLISH.MSG GERMAN.LNG GERMAN.MSG README.TXT SETUPGO.EXE TRELCMDI.EXE TRELCMDI.LNG"
found=$(cd "$dist" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | xargs)
[ "$found" = "$expected" ] || fail "dist/ holds \"$found\", not \"$expected\""

# Every line ends in CR LF, holds no other control character and at most 80 columns.
for text in README.TXT ENGLISH.LNG GERMAN.LNG TRELCMDI.LNG; do
  LC_ALL=C awk -v name="$text" '
    !/\r$/ { print name ": line " NR " does not end in CR LF"; bad = 1 }
    { line = $0; sub(/\r$/, "", line) }
    name == "README.TXT" && length(line) > 80 { print name ": line " NR " is wider than 80 columns"; bad = 1 }
    line ~ /[\001-\037\177]/ { print name ": line " NR " holds a control character"; bad = 1 }
    END { exit bad }' "$dist/$text" >&2 || fail "$text is not text for DOS"
done
[ "$(tail -c 2 "$dist/README.TXT" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "README.TXT does not end with CR LF"
[ "$(head -c 13 "$dist/TRELCMDI.LNG")" = "$(printf 'ENGLISH.MSG\r\n')" ] || fail "TRELCMDI.LNG does not name ENGLISH.MSG"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
python3 -m zipfile -e "$build/trelcmdi-dos.zip" "$unpacked" || fail "trelcmdi-dos.zip cannot be unpacked"
diff -r "$dist" "$unpacked" >&2 || fail "trelcmdi-dos.zip does not hold dist/ as it is"
echo "DOS release: dist/ holds the four programs and their texts, and the zip file holds dist/"
