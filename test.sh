#!/usr/bin/env bash
# Builds everything and runs every test: unit and behaviour tests, end-to-end runs of
# the programs, the real-mode check of the core, the sanitizer suite and short
# fuzzing runs. Installs what the machine lacks first.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-dependencies.sh
jobs=$(nproc)

scripts/freestanding-check.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")
scripts/debian-package-check.sh build

if [ -x scripts/sanitizer-suite.sh ]; then scripts/sanitizer-suite.sh; fi
if [ -x scripts/fuzz-smoke.sh ]; then scripts/fuzz-smoke.sh; fi

# The DOS build and its DOSBox smoke run, after the host suite.
TREL_JOBS="$jobs" scripts/build-dos.sh
tests/dos/release-check.sh
tests/dos/package-run.sh
tests/dos/smoke.sh
tests/dos/contract.sh
tests/dos/tools.sh
tests/dos/harness-check.sh
tests/dos/break-check.sh
tests/dos/image-tools.sh
tests/dos/program-cases.py
# The differential scenarios: host build and DOS build, screen for screen.
tests/differential/run.sh build-dos/test-programs
