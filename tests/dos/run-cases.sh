#!/usr/bin/env bash
# Runs every case of a cases root in headless DOSBox and writes each case's results
# (SCREEN.DAT, EXIT.TXT) into its folder, as the case folder contract says. The cases
# are split evenly over several DOSBoxes side by side (up to 4; TREL_DOS_JOBS sets the
# number), each running its cases one after another. Every DOSBox sees:
#   W:  its own work folder (outside the cases root), where CASERUN.EXE notes problems;
#   X:  the cases root, where CASERUN.EXE reads KEYS.TXT, RUN.TXT and BREAK.TXT and
#       writes the results;
#   Y:  the dist folder, holding CASERUN.EXE and the programs the cases run;
#   C:, D:  the case's C/ and D/, mounted afresh for each case.
# A DOSBox is killed after a time sized from its cases (TREL_DOS_TIMEOUT seconds
# instead). Results are not judged here: the exit status is 1, with one line each,
# when a DOSBox did not finish or a case got no results, else 0.
# Usage: tests/dos/run-cases.sh CASES_ROOT [DIST]
set -euo pipefail
[ $# -ge 1 ] && [ -d "$1" ] || { echo "usage: $0 CASES_ROOT [DIST]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$1" && pwd)
dist=$(cd "${2:-"$here/../../build-dos/dist"}" && pwd)
say() { echo "DOS cases: $*" >&2; }
[ -f "$dist/CASERUN.EXE" ] || { say "no CASERUN.EXE in $dist"; exit 2; }

cases=()
for folder in "$root"/*/; do
  [ -d "$folder" ] || continue
  name=$(basename "$folder")
  if ! [[ $name =~ ^[A-Z0-9_]{1,8}$ ]] || [ ! -d "$folder/C" ]; then
    say "$name is not a case (an upper-case DOS name of at most 8 characters with a C folder)"
    exit 2
  fi
  rm -f "$folder/SCREEN.DAT" "$folder/EXIT.TXT"
  cases+=("$name")
done
[ ${#cases[@]} -gt 0 ] || { say "no cases in $root"; exit 2; }

jobs=${TREL_DOS_JOBS:-4}
[ "$jobs" -ge 1 ] 2>/dev/null || { say "TREL_DOS_JOBS must be a number of at least 1"; exit 2; }
[ "$jobs" -le ${#cases[@]} ] || jobs=${#cases[@]}
work=$(mktemp -d)
# TREL_DOS_KEEP=1 keeps the DOSBoxes' confs, logs and notes for a look.
trap '[ -n "${TREL_DOS_KEEP:-}" ] && say "kept $work" || rm -rf "$work"' EXIT

# Case i goes to DOSBox i mod jobs, so that slow neighbours spread out.
group_of() { echo $(($1 % jobs)); }

# 10 s for the start, 2 s a case, and the waits of BREAK.TXT (18.2 ticks a second).
timeout_for() {
  local group=$1 seconds=10 index ticks
  for index in "${!cases[@]}"; do
    [ "$(group_of "$index")" = "$group" ] || continue
    seconds=$((seconds + 2))
    ticks=$(tr -dc 0-9 2>/dev/null <"$root/${cases[$index]}/BREAK.TXT" || true)
    [ -z "$ticks" ] || seconds=$((seconds + 10#$ticks / 18 + 1))
  done
  echo "${TREL_DOS_TIMEOUT:-$seconds}"
}

# The cases go into a batch file on W:, as DOSBox's autoexec holds at most 4 KiB.
write_cases_batch() {
  local group=$1 index name
  echo '@ECHO OFF'
  for index in "${!cases[@]}"; do
    [ "$(group_of "$index")" = "$group" ] || continue
    name=${cases[$index]}
    echo "mount c \"$root/$name/C\""
    [ ! -d "$root/$name/D" ] || echo "mount d \"$root/$name/D\""
    echo "Y:\\CASERUN.EXE X:\\$name"
    echo "mount -u c"
    [ ! -d "$root/$name/D" ] || echo "mount -u d"
  done
  echo 'ECHO done>W:\DONE.TXT'
}

# The settings come from headless.conf; this conf adds the run.
write_conf() {
  cat <<CONF
[autoexec]
mount w "$work/$1/w"
mount x "$root"
mount y "$dist"
x:
CALL W:\CASES.BAT
exit
CONF
}

started=$(date +%s%N)
pids=()
for ((group = 0; group < jobs; group++)); do
  mkdir -p "$work/$group/w"
  write_cases_batch "$group" | sed 's/$/\r/' >"$work/$group/w/CASES.BAT"
  write_conf "$group" >"$work/$group/dosbox.conf"
  # A hang inside DOSBox ignores SIGTERM. DOSBox shows host file times in local time.
  # The subshell keeps the shell's "Killed" line out of the report.
  (TZ=UTC SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout -s KILL "$(timeout_for "$group")" \
    dosbox -conf "$here/headless.conf" -conf "$work/$group/dosbox.conf" -noconsole -exit >"$work/$group/dosbox.log" 2>&1) &
  pids+=($!)
done

has_results() {
  local exit_code
  exit_code=$(tr -d '\r\n' 2>/dev/null <"$root/$1/EXIT.TXT" || true)
  [ "$(stat -c %s "$root/$1/SCREEN.DAT" 2>/dev/null)" = 4002 ] && [[ $exit_code =~ ^[0-9]+$ ]]
}

# The first case of the group without results: where a DOSBox that did not finish
# stopped (its cases run in order).
first_without_results() {
  local index
  for index in "${!cases[@]}"; do
    [ "$(group_of "$index")" = "$1" ] || continue
    has_results "${cases[$index]}" || { echo "${cases[$index]}"; return; }
  done
  echo "none"
}

failed=0
for ((group = 0; group < jobs; group++)); do
  status=0
  wait "${pids[$group]}" || status=$?
  if [ "$status" -eq 137 ]; then
    say "DOSBox $((group + 1)) of $jobs was killed after $(timeout_for "$group") s; it stopped at case $(first_without_results "$group")"
    failed=1
  elif [ "$status" -ne 0 ] || ! grep -qs done "$work/$group/w/DONE.TXT"; then
    say "DOSBox $((group + 1)) of $jobs ended (status $status) before the end of its cases, at case $(first_without_results "$group")"
    grep -h "Exit to error" "$work/$group/dosbox.log" >&2 || true
    failed=1
  fi
  if [ -f "$work/$group/w/NOTES.TXT" ]; then
    tr -d '\r' <"$work/$group/w/NOTES.TXT" | sed 's/^/DOS cases: CASERUN.EXE: /' >&2
  fi
done
elapsed_ms=$((($(date +%s%N) - started) / 1000000))

missing=()
for name in "${cases[@]}"; do
  has_results "$name" || missing+=("$name")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "${#missing[@]} of ${#cases[@]} cases have no results: ${missing[*]}"
  failed=1
fi
printf 'DOS cases: %d cases in %d DOSBoxes, %d.%03d s\n' "${#cases[@]}" "$jobs" $((elapsed_ms / 1000)) $((elapsed_ms % 1000))
exit "$failed"
