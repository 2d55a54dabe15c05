#!/usr/bin/env bash
# Builds the DOS programs with the machine's g++ and binutils (configured with
# TREL_PLATFORM=dos in build-dos/) and puts them into build-dos/dist/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-dos -DTREL_PLATFORM=dos -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build build-dos -j "${TREL_JOBS:-3}"
