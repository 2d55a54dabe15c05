#!/usr/bin/env bash
# Builds the DOS programs with the machine's g++ and binutils (configured with
# TREL_PLATFORM=dos in build-dos/): the release into build-dos/dist/, with the message
# files the host build's catmake makes in build/ (configured as test.sh does when
# missing), packed into build-dos/trelcmdi-dos.zip; the test programs of tests/dos/
# with a copy of the release into build-dos/test-programs/.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${TREL_JOBS:-3}
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target messages
cmake -S . -B build-dos -DTREL_PLATFORM=dos -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DTREL_HOST_MESSAGES="$PWD/build" >/dev/null
cmake --build build-dos -j "$jobs"
rm -f build-dos/trelcmdi-dos.zip
(cd build-dos/dist && python3 -m zipfile -c ../trelcmdi-dos.zip *)
# The same release in the layout of DOS package tools.
packaging/dos/make-package.sh build-dos/dist "$(sed -n 's/^project(trel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" \
  build-dos/trelcmdi-dos-package.zip
