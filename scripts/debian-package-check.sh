#!/usr/bin/env bash
# Builds the Debian package with `cpack -G DEB` in build/ and checks it: lintian
# reports no error (E:; warnings are shown, not fatal), the control fields are set,
# and the unpacked package's trelcmdi speaks when started in an empty folder.
# Usage: scripts/debian-package-check.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
fail() { echo "Debian package: $1" >&2; exit 1; }

rm -f "$build"/trelcmdi_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/trelcmdi_*.deb)

for field in Package Version Architecture Maintainer Description Depends; do
  [ -n "$(dpkg-deb -f "$package" "$field")" ] || fail "the control field $field is empty"
done
report=$(lintian --allow-root "$package" 2>&1 || true)
[ -z "$report" ] || echo "$report"
if grep -q '^E: ' <<<"$report"; then fail "lintian reports errors"; fi

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked/root"
mkdir "$unpacked/empty"
output=$(cd "$unpacked/empty" && printf 'EXIT\r\n' | env -u TREL_DRIVES "$unpacked/root/usr/bin/trelcmdi")
grep -q 'Using message file: "english.msg": Loaded' <<<"$output" || fail "the packaged trelcmdi does not load its english.msg: $output"
echo "Debian package: $(basename "$package") passes lintian and its trelcmdi speaks in an empty folder"
