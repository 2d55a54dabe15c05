#!/usr/bin/env bash
# Builds the programs and starts trelcmdi on a ready drive C: (the folder drive-c/,
# holding english.msg, a TRELCMDI.LNG naming it and a sample batch file).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREL_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)" --target trelcmdi catdump catmake setupgo messages >/dev/null
mkdir -p drive-c
cp build/english.msg build/german.msg drive-c/ 2>/dev/null || cp build/english.msg drive-c/
[ -f drive-c/TRELCMDI.LNG ] || printf 'english.msg\r\n' > drive-c/TRELCMDI.LNG
[ -f drive-c/HELLO.BAT ] || printf '@ECHO OFF\r\nECHO Hello from a batch file.\r\nVER\r\n' > drive-c/HELLO.BAT
cd drive-c
exec env TREL_DRIVES="C=$PWD" ../build/trelcmdi
