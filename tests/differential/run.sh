#!/usr/bin/env bash
# The differential scenarios: every scenario of scenarios.txt made twice as a case
# folder, played by the host build in-process and by TRELCMDI.EXE in DOSBox
# (tests/dos/run-cases.sh), and the two screens, exit codes and drives compared; the
# scenarios marked "images" are played once more with their drives on FAT disk images.
# Usage: tests/differential/run.sh [--host-only] [--show] [PROGRAMS]
#   PROGRAMS     the DOS programs folder (default build-dos/test-programs)
#   --host-only  plays the host side alone (no DOSBox), checking every case ran
#   --show       prints the host screens
# TREL_BUILD names the host build folder (default build/).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
host_only=no
show=no
dist="$root/build-dos/test-programs"
for argument in "$@"; do
  case "$argument" in
    --host-only) host_only=yes ;;
    --show) show=yes ;;
    *) dist=$argument ;;
  esac
done
harness="$root/tests/dos/run-cases.sh"
if [ "$host_only" = no ] && [ ! -x "$harness" ]; then
  echo "differential: no DOSBox harness ($harness) yet: the host side alone" >&2
  host_only=yes
fi
build=${TREL_BUILD:-"$root/build"}
runner="$build/tests/differential/differential_host_runner"
[ -x "$runner" ] || { echo "differential: no $runner (build the host first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/host" "$work/dos" "$work/host-images" "$work/dos-images"
for side in host dos; do
  python3 "$here/scenarios.py" make "$here/scenarios.txt" "$work/$side" "$build"
  python3 "$here/scenarios.py" make-images "$here/scenarios.txt" "$work/$side-images" "$build"
done

# Both builds show file times in UTC.
export TZ=UTC
for case_folder in "$work"/host/*/ "$work"/host-images/*/; do
  "$runner" "$case_folder"
done
[ "$show" = yes ] && python3 "$here/scenarios.py" show "$work/host"

if [ "$host_only" = yes ]; then
  for case_folder in "$work"/host/*/; do
    [ -f "$case_folder/SCREEN.DAT" ] && [ -f "$case_folder/EXIT.TXT" ] ||
      { echo "differential: $(basename "$case_folder") left no results" >&2; exit 1; }
  done
  echo "differential scenarios: $(ls "$work/host" | wc -l) played on the host alone"
  exit 0
fi
# One harness run for both sets: the image cases are told apart by a last letter I.
for case_folder in "$work"/dos-images/*/; do
  target="$work/dos/$(basename "$case_folder" | cut -c1-7)I"
  [ ! -e "$target" ] || { echo "differential: $target is a scenario's name too" >&2; exit 1; }
  mv "$case_folder" "$target"
done
status=0
"$harness" "$work/dos" "$dist" || status=1
for case_folder in "$work"/host-images/*/; do
  name=$(basename "$case_folder")
  mv "$work/dos/$(echo "$name" | cut -c1-7)I" "$work/dos-images/$name"
done
echo "on folders:"
python3 "$here/scenarios.py" compare "$here/scenarios.txt" "$work/host" "$work/dos" || status=1
echo "on disk images:"
python3 "$here/scenarios.py" compare "$here/scenarios.txt" "$work/host-images" "$work/dos-images" || status=1
exit "$status"
