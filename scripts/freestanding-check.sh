#!/usr/bin/env bash
# Compiles every core source (all but the host layer, tests, fuzzers and benchmarks)
# as the real-mode DOS build will: 16-bit, freestanding, no exceptions, no RTTI.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count=0
while IFS= read -r source; do
  g++ -std=c++20 -m16 -march=i386 -ffreestanding -fno-exceptions -fno-rtti -Wall -I. \
      -c "$source" -o "$out/$(echo "$source" | tr '/' '_').o"
  count=$((count + 1))
done < <(find core platform shell filecmds launch catalogue tools setup -name '*.cpp' \
           -not -path 'platform/host/*' | sort)
echo "freestanding compile: $count core sources"
