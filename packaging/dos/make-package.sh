#!/usr/bin/env bash
# Makes the DOS package zip from the release folder: APPINFO\TRELCMDI.LSM, BIN\ with
# the four programs and a TRELCMDI.LNG that names the English messages from there,
# NLS\TRELCMDI\ with the message files and their sources, DOC\TRELCMDI\README.TXT.
# Usage: packaging/dos/make-package.sh DIST VERSION OUTPUT.ZIP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dist=$(cd "$1" && pwd)
version=$2
output=$(realpath -m "$3")
layout=$(mktemp -d)
trap 'rm -rf "$layout"' EXIT

mkdir -p "$layout/APPINFO" "$layout/BIN" "$layout/NLS/TRELCMDI" "$layout/DOC/TRELCMDI"
cp "$dist"/*.EXE "$layout/BIN/"
printf '..\\NLS\\TRELCMDI\\ENGLISH.MSG\r\n' > "$layout/BIN/TRELCMDI.LNG"
cp "$dist"/ENGLISH.MSG "$dist"/GERMAN.MSG "$dist"/ENGLISH.LNG "$dist"/GERMAN.LNG "$layout/NLS/TRELCMDI/"
cp "$dist/README.TXT" "$layout/DOC/TRELCMDI/README.TXT"
# The entered date as package files write it: 12 Mar 2024.
sed -e "s/@VERSION@/$version/" -e "s/@DATE@/$(LC_ALL=C date -u '+%d %b %Y')/" \
  "$here/TRELCMDI.LSM" > "$layout/APPINFO/TRELCMDI.LSM"
rm -f "$output"
(cd "$layout" && python3 -m zipfile -c "$output" APPINFO BIN NLS DOC)
