#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each one briefly over a copy of
# its seed corpus; any crash, failed check, leak or hang fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
seconds=${FUZZ_SMOKE_SECONDS:-15}

CXX=clang++ cmake -S . -B build-fuzz-smoke -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTREL_FUZZ=ON -DTREL_TESTS=OFF >/dev/null
harnesses=()
for source in fuzz/*_fuzzer.cpp; do
  harnesses+=("$(basename "$source" .cpp)")
done
cmake --build build-fuzz-smoke -j "$jobs" --target "${harnesses[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The harnesses' temporary drives too, also those of a run that crashed.
export TMPDIR="$work"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=()
for harness in "${harnesses[@]}"; do
  name=${harness%_fuzzer}
  corpus="$work/$name-corpus"
  mkdir -p "$corpus" "$work/$name-artifacts"
  if [ -d "fuzz/corpus/$name" ]; then cp -r "fuzz/corpus/$name/." "$corpus/"; fi
  options=(-max_total_time="$seconds" -timeout=25 -artifact_prefix="$work/$name-artifacts/")
  if [ -f "fuzz/dictionaries/$name.dict" ]; then options+=(-dict="fuzz/dictionaries/$name.dict"); fi
  log="$work/$name.log"
  if timeout $((seconds + 120)) "build-fuzz-smoke/fuzz/$harness" "${options[@]}" "$corpus" >"$log" 2>&1; then
    echo "fuzz $harness: clean after $(grep -Eo '^Done [0-9]+ runs' "$log" | grep -Eo '[0-9]+' || echo '?') runs"
  else
    echo "fuzz $harness: FAILED"
    grep -v '^#[0-9]' "$log" | tail -40
    for artifact in "$work/$name-artifacts"/*; do
      if [ -f "$artifact" ]; then echo "input (base64): $(base64 -w0 "$artifact")"; fi
    done
    failed+=("$harness")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz smoke failed: ${failed[*]}"
  exit 1
fi
echo "fuzz smoke: ${#harnesses[@]} harnesses ran clean"
