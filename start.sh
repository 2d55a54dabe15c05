#!/usr/bin/env bash
# Builds the programs and starts trelcmdi on a ready drive C: (the folder drive-c/,
# holding english.msg, a TRELCMDI.LNG naming it and a sample batch file).
# `./start.sh dos` builds the DOS release instead and opens DOSBox (on a display) with
# a copy of it as C: (the folder drive-dos/), starting TRELCMDI.EXE; its EXIT closes
# DOSBox.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-dependencies.sh
# A sample batch file in folder $1, unless one is there.
sample_batch() {
  [ -f "$1/HELLO.BAT" ] || printf '@ECHO OFF\r\nECHO Hello from a batch file.\r\nVER\r\n' >"$1/HELLO.BAT"
}
if [ "${1:-}" = dos ]; then
  scripts/build-dos.sh >/dev/null
  mkdir -p drive-dos
  cp build-dos/dist/* drive-dos/
  sample_batch drive-dos
  exec dosbox -c "mount c \"$PWD/drive-dos\"" -c "c:" -c "TRELCMDI.EXE" -c "exit"
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREL_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)" --target trelcmdi catdump catmake setupgo messages >/dev/null
mkdir -p drive-c
cp build/english.msg build/german.msg drive-c/ 2>/dev/null || cp build/english.msg drive-c/
[ -f drive-c/TRELCMDI.LNG ] || printf 'english.msg\r\n' > drive-c/TRELCMDI.LNG
sample_batch drive-c
cd drive-c
exec env TREL_DRIVES="C=$PWD" ../build/trelcmdi
