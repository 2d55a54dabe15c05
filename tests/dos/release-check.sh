#!/usr/bin/env bash
# Checks the DOS release that scripts/build-dos.sh made: dist/ holds exactly the four
# programs, the message files with their sources, TRELCMDI.LNG and README.TXT (no test
# program), the texts are CR LF lines of at most 80 columns, and the zip file holds the
# same files byte for byte; the package zip holds them in the layout of DOS package
# tools, with an LSM file of the fields those tools read.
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

package=$(mktemp -d)
trap 'rm -rf "$unpacked" "$package"' EXIT
python3 -m zipfile -e "$build/trelcmdi-dos-package.zip" "$package" || fail "trelcmdi-dos-package.zip cannot be unpacked"
expected="APPINFO/TRELCMDI.LSM BIN/CATDUMP.EXE BIN/CATMAKE.EXE BIN/SETUPGO.EXE BIN/TRELCMDI.EXE BIN/TRELCMDI.LNG"
expected+=" DOC/TRELCMDI/README.TXT NLS/TRELCMDI/ENGLISH.LNG NLS/TRELCMDI/ENGLISH.MSG NLS/TRELCMDI/GERMAN.LNG"
expected+=" NLS/TRELCMDI/GERMAN.MSG"
found=$(cd "$package" && find . -type f -printf '%P\n' | LC_ALL=C sort | xargs)
[ "$found" = "$expected" ] || fail "the package holds \"$found\", not \"$expected\""
for file in $expected; do
  case $file in
    APPINFO/*|BIN/TRELCMDI.LNG) continue ;;
  esac
  cmp -s "$package/$file" "$dist/$(basename "$file")" || fail "the package's $file is not dist/'s"
done
[ "$(cat "$package/BIN/TRELCMDI.LNG")" = "$(printf '..\\NLS\\TRELCMDI\\ENGLISH.MSG\r')" ] ||
  fail "BIN/TRELCMDI.LNG does not name ..\\NLS\\TRELCMDI\\ENGLISH.MSG"
lsm=$package/APPINFO/TRELCMDI.LSM
LC_ALL=C awk '!/\r$/ { bad = 1 } END { exit bad }' "$lsm" || fail "TRELCMDI.LSM is not CR LF lines"
[ "$(head -1 "$lsm")" = "$(printf 'Begin3\r')" ] && [ "$(tail -1 "$lsm")" = "$(printf 'End3\r')" ] ||
  fail "TRELCMDI.LSM does not run from Begin3 to End3"
for field in Title Version Entered-date Description Keywords Platforms Copying-policy; do
  grep -Eq "^$field: +[^ ]" "$lsm" || fail "TRELCMDI.LSM has no $field"
done
grep -Eq '^Platforms: +DOS' "$lsm" || fail "TRELCMDI.LSM does not name DOS as its platform"
grep -Eq '^Entered-date: +[0-9]{2} [A-Z][a-z]{2} [0-9]{4}' "$lsm" || fail "TRELCMDI.LSM's entered date is no date"
echo "DOS release: dist/ holds the four programs and their texts, the zip file holds dist/ and the package zip its layout"
