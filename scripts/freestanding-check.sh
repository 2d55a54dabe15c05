#!/usr/bin/env bash
# The real-mode check. Compiles the core (everything but the backends, tests, fuzzers
# and benchmarks) with the flags of the DOS build, links it and each program's entry,
# and fails when anything but the platform API and memcpy/memset/memmove stays
# undefined. Then adds up the stack of 16 nested batch files with the deepest command
# innermost and fails past 40,960 bytes, the least stack the DOS build has.
# Last, it shows that it fails on scratch core files that include a host header or use
# std::vector, and on a command whose frame is too large.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t dos_flags < <(grep '^-' platform/backends/dos/compile_flags.txt)
flags=(-std=c++20 -Os "${dos_flags[@]}" -fcallgraph-info=su -Wall -I.)
levels=16
stack_limit=40960

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

core_sources() {
  find . \( -path ./platform/backends -o -path ./tests -o -path ./fuzz -o -path ./bench \
            -o -path './build*' -o -path ./.git \) -prune -o -name '*.cpp' -print |
    sed 's|^\./||' | sort
}

# Compiles sources into folder $1, each object named after its path, its call graph
# (.ci) beside it.
compile() {
  local folder=$1 source
  shift
  mkdir -p "$folder"
  for source in "$@"; do
    g++ "${flags[@]}" -c "$source" -o "$folder/${source//\//_}.o"
  done
}

# Links the objects of folder $1: all but the entries (*_main) together, then each entry
# with what it needs of them; fails on a symbol defined twice or one the DOS build lacks.
# Returns on the first failure itself, since callers test it in a condition.
link_check() {
  local folder=$1 object entry program
  local members=() entries=()
  for object in "$folder"/*.o; do
    case $object in
      *_main.cpp.o) entries+=("$object") ;;
      *) members+=("$object") ;;
    esac
  done
  ld -m elf_i386 -r -o "$folder/linked/core.o" "${members[@]}" || return 1
  scripts/undefined_symbols.py "$folder/linked/core.o" "${members[@]}" || return 1
  ar rcs "$folder/linked/core.a" "${members[@]}" || return 1
  for entry in "${entries[@]}"; do
    program=${entry%_main.cpp.o}
    program=$folder/linked/${program##*_}.o
    ld -m elf_i386 -r -o "$program" "$entry" "$folder/linked/core.a" || return 1
    scripts/undefined_symbols.py "$program" "$entry" || return 1
  done
}

# The stack of trelcmdi, from the objects of folder $1 it links and any further objects
# given, against limit $2.
stack_check() {
  local folder=$1 limit=$2 entry=$1/shell_trelcmdi_main.cpp.o
  shift 2
  local objects=()
  mapfile -t objects < <(ld -m elf_i386 -r -t -t -o "$folder/linked/stack.o" "$entry" "$@" \
                           "$folder/linked/core.a" | sed -n "s|^($folder/linked/core.a)|$folder/|p")
  scripts/stack_depth.py "$levels" "$limit" "$entry" "$@" "${objects[@]}"
}

# Runs the check on the core's objects and a scratch source $2; it must fail, saying $3.
expect_refused() {
  local title=$1 scratch=$2 expected=$3 folder
  folder=$(mktemp -d "$out/scratch.XXXX")
  mkdir -p "$folder/linked"
  ln -s "$out"/core/*.o "$folder/"
  compile "$folder" "$scratch"
  if link_check "$folder" >"$folder/report" 2>&1 || ! grep -qF "$expected" "$folder/report"; then
    cat "$folder/report"
    echo "real mode: the check let through $title"
    return 1
  fi
}

self_test() {
  cat >"$out/scratch_host.cpp" <<'EOF'
#include "platform/backends/host/drives/drives_space.h"
void ScratchCount(host::Drive& drive) { host::CountUsedBytes(drive); }
EOF
  cat >"$out/scratch_vector.cpp" <<'EOF'
#include <vector>
int ScratchSum(int count) {
    std::vector<int> values(count, 1);
    int sum = 0;
    for (int value : values) sum += value;
    return sum;
}
EOF
  expect_refused "a host header" "$out/scratch_host.cpp" "host::CountUsedBytes"
  expect_refused "std::vector" "$out/scratch_vector.cpp" "operator new"
  # A command in a table, as the built-ins are, whose frame alone passes what is left.
  cat >"$out/scratch_stack.cpp" <<'EOF'
#include "shell/command_words.h"
void Fill(char* bytes);
static void DeepCommand(const CommandWords&) {
    char frame[16000];
    Fill(frame);
}
void (*scratchCommand)(const CommandWords&) = DeepCommand;
EOF
  compile "$out/scratch" "$out/scratch_stack.cpp"
  if stack_check "$out/core" "$stack_limit" "$out"/scratch/*.o >"$out/scratch/report" 2>&1 ||
     ! grep -qF "DeepCommand" "$out/scratch/report"; then
    cat "$out/scratch/report"
    echo "real mode: the stack sum let through a command with a frame of 16,000 bytes"
    return 1
  fi
}

mapfile -t sources < <(core_sources)
mkdir -p "$out/core/linked"
compile "$out/core" "${sources[@]}"
link_check "$out/core"
echo "real mode: ${#sources[@]} core sources compiled and linked; nothing undefined but the platform API"
stack_check "$out/core" "$stack_limit"
self_test
echo "real mode: the check refuses a host header, std::vector and a command too deep"
