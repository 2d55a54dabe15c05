#!/usr/bin/env bash
# Runs every case of a cases root in headless DOSBox and writes each case's results
# (SCREEN.DAT, EXIT.TXT, with an XMS driver XMS.TXT) into its folder, as the case folder contract says. The cases
# are split evenly over several DOSBoxes side by side (up to 4; TREL_DOS_JOBS sets the
# number), each running its cases one after another. Every DOSBox sees:
#   W:  its own work folder (outside the cases root), where CASERUN.EXE notes problems;
#   X:  the cases root, where CASERUN.EXE reads KEYS.TXT, RUN.TXT and BREAK.TXT and
#       writes the results;
#   Y:  the programs folder (build-dos/test-programs/), holding CASERUN.EXE, the test
#       programs and a copy of the release;
#   C:, D:  the case's C/ and D/, mounted afresh for each case;
#   A:      the case's A/, when IMAGES.TXT puts it on an image.
# A case's IMAGES.TXT puts drives on FAT disk images in place of folder mounts, one line
# each: "C hdd" (a partitioned 10 MB FAT16 hard disk) or "A floppy" (1.44 MB). The
# drive's folder is packed into the image (mtools, file times kept) before the run and
# unpacked back into the folder after it, so that results read as from a folder. Paths
# after the kind (in the drive, "/" between names) are made read-only in the image. The
# kind "cdrom" mounts the drive's folder as a CD-ROM instead: a drive DOS cannot write to.
# A case's ENV.TXT holds NAME=VALUE lines set around its run (SET), and the DOSBox
# settings file TREL_DOS_SETTINGS names is read after headless.conf (xms=false).
# A DOSBox is killed after a time sized from its cases (TREL_DOS_TIMEOUT seconds
# instead); the cases after the one it stopped at run again in a fresh DOSBox.
# Results are not judged here: the exit status is 1, with one line each, when a
# DOSBox did not finish or a case got no results, else 0.
# Usage: tests/dos/run-cases.sh CASES_ROOT [DIST]
set -euo pipefail
[ $# -ge 1 ] && [ -d "$1" ] || { echo "usage: $0 CASES_ROOT [DIST]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$1" && pwd)
dist=$(cd "${2:-"$here/../../build-dos/test-programs"}" && pwd)
say() { echo "DOS cases: $*" >&2; }
images="$here/disk-images.sh"

# The kind of image IMAGES.TXT gives drive $2 of case $1, or nothing.
image_kind() {
  [ -f "$root/$1/IMAGES.TXT" ] || return 0
  tr -d '\r' <"$root/$1/IMAGES.TXT" | awk -v letter="$2" '$1 == letter { print $2 }'
}

# Packs or unpacks ($2) every image of case $1.
each_image() {
  local letter kind read_only
  [ -f "$root/$1/IMAGES.TXT" ] || return 0
  while read -r letter kind read_only; do
    [ -n "$letter" ] && [ "$kind" != cdrom ] || continue
    # shellcheck disable=SC2086 # the read-only paths are words
    if [ "$2" = pack ]; then
      "$images" pack "$kind" "$root/$1/$letter" "$root/$1/$letter.IMG" $read_only
    else
      "$images" unpack "$kind" "$root/$1/$letter" "$root/$1/$letter.IMG"
    fi
  done < <(tr -d '\r' <"$root/$1/IMAGES.TXT")
}

[ -f "$dist/CASERUN.EXE" ] || { say "no CASERUN.EXE in $dist"; exit 2; }

cases=()
for folder in "$root"/*/; do
  [ -d "$folder" ] || continue
  name=$(basename "$folder")
  if ! [[ $name =~ ^[A-Z0-9_]{1,8}$ ]] || [ ! -d "$folder/C" ]; then
    say "$name is not a case (an upper-case DOS name of at most 8 characters with a C folder)"
    exit 2
  fi
  rm -f "$folder/SCREEN.DAT" "$folder/EXIT.TXT" "$folder/XMS.TXT"
  each_image "$name" pack
  cases+=("$name")
done
[ ${#cases[@]} -gt 0 ] || { say "no cases in $root"; exit 2; }

jobs=${TREL_DOS_JOBS:-4}
[ "$jobs" -ge 1 ] 2>/dev/null || { say "TREL_DOS_JOBS must be a number of at least 1"; exit 2; }
[ "$jobs" -le ${#cases[@]} ] || jobs=${#cases[@]}
work=$(mktemp -d)
# TREL_DOS_KEEP=1 keeps the DOSBoxes' confs, logs and notes for a look.
trap '[ -n "${TREL_DOS_KEEP:-}" ] && say "kept $work" || rm -rf "$work"' EXIT

# 10 s for the start, 2 s a case, and the waits of BREAK.TXT (18.2 ticks a second).
timeout_for() {
  local seconds=10 name ticks
  for name in "$@"; do
    seconds=$((seconds + 2))
    ticks=$(tr -dc 0-9 2>/dev/null <"$root/$name/BREAK.TXT" || true)
    [ -z "$ticks" ] || seconds=$((seconds + 10#$ticks / 18 + 1))
  done
  echo "${TREL_DOS_TIMEOUT:-$seconds}"
}

# DOSBox's line mounting drive $2 of case $1: its image, or its folder when it has one.
mount_line() {
  local kind
  kind=$(image_kind "$1" "$2")
  if [ "$kind" = cdrom ]; then
    echo "mount ${2,,} \"$root/$1/$2\" -t cdrom"
  elif [ -n "$kind" ]; then
    echo "imgmount ${2,,} \"$root/$1/$2.IMG\" $("$images" mount-options "$kind")"
  elif [ -d "$root/$1/$2" ]; then
    echo "mount ${2,,} \"$root/$1/$2\""
  fi
}

# The cases go into a batch file on W:, as DOSBox's autoexec holds at most 4 KiB.
write_cases_batch() {
  local name letter mounted line
  echo '@ECHO OFF'
  for name in "$@"; do
    mounted=()
    for letter in A C D; do
      line=$(mount_line "$name" "$letter")
      [ -z "$line" ] || { echo "$line"; mounted+=("${letter,,}"); }
    done
    [ ! -f "$root/$name/ENV.TXT" ] || sed 's/^/SET /' "$root/$name/ENV.TXT"
    echo "Y:\\CASERUN.EXE X:\\$name"
    [ ! -f "$root/$name/ENV.TXT" ] || sed 's/=.*/=/; s/^/SET /' "$root/$name/ENV.TXT"
    for letter in "${mounted[@]}"; do echo "mount -u $letter"; done
  done
  echo 'ECHO done>W:\DONE.TXT'
}

# The settings come from headless.conf; this conf adds the run.
write_conf() {
  cat <<CONF
[autoexec]
mount w "$1/w"
mount x "$root"
mount y "$dist"
x:
CALL W:\CASES.BAT
exit
CONF
}

# Starts one DOSBox in folder $1 on the cases that follow.
start_dosbox() {
  local folder=$1
  shift
  mkdir -p "$folder/w"
  write_cases_batch "$@" | sed 's/$/\r/' >"$folder/w/CASES.BAT"
  write_conf "$folder" >"$folder/dosbox.conf"
  timeout_for "$@" >"$folder/timeout"
  # A hang inside DOSBox ignores SIGTERM. DOSBox shows host file times in local time.
  # The shell's "Killed" line goes to the log too; the status is timeout's, 137.
  (
    TZ=UTC SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      timeout -s KILL "$(cat "$folder/timeout")" \
      dosbox -conf "$here/headless.conf" ${TREL_DOS_SETTINGS:+-conf "$TREL_DOS_SETTINGS"} \
        -conf "$folder/dosbox.conf" -noconsole -exit
    exit $?
  ) >"$folder/dosbox.log" 2>&1 &
}

has_results() {
  local exit_code
  exit_code=$(tr -d '\r\n' 2>/dev/null <"$root/$1/EXIT.TXT" || true)
  [ "$(stat -c %s "$root/$1/SCREEN.DAT" 2>/dev/null)" = 4002 ] && [[ $exit_code =~ ^[0-9]+$ ]]
}

# Case i goes to DOSBox i mod jobs, so that slow neighbours spread out. A DOSBox
# killed by its timeout stopped at its first case without results (they run in
# order): the cases after that one go to a fresh DOSBox in the next round.
failed=0
dosboxes=0
started=$(date +%s%N)
groups=()
for index in "${!cases[@]}"; do
  groups[index % jobs]+="${cases[$index]} "
done
for ((round = 1; ${#groups[@]} > 0; round++)); do
  pids=()
  for group in "${!groups[@]}"; do
    # shellcheck disable=SC2086 # case names hold no blanks
    start_dosbox "$work/$round.$group" ${groups[$group]}
    pids[group]=$!
    dosboxes=$((dosboxes + 1))
  done
  rest=()
  for group in "${!groups[@]}"; do
    folder=$work/$round.$group
    status=0
    wait "${pids[$group]}" || status=$?
    stopped=none
    after=""
    for name in ${groups[$group]}; do
      if [ "$stopped" != none ]; then after+="$name "; continue; fi
      has_results "$name" || stopped=$name
    done
    if [ "$status" -eq 137 ]; then
      say "a DOSBox was killed after $(cat "$folder/timeout") s; it stopped at case $stopped"
      failed=1
      [ -z "$after" ] || rest+=("$after")
    elif [ "$status" -ne 0 ] || ! grep -qs 'done' "$folder/w/DONE.TXT"; then
      say "a DOSBox ended (status $status) before the end of its cases, at case $stopped"
      grep -h "Exit to error" "$folder/dosbox.log" >&2 || true
      failed=1
    fi
    if [ -f "$folder/w/NOTES.TXT" ]; then
      tr -d '\r' <"$folder/w/NOTES.TXT" | sed 's/^/DOS cases: CASERUN.EXE: /' >&2
    fi
  done
  groups=("${rest[@]}")
done
elapsed_ms=$((($(date +%s%N) - started) / 1000000))

for name in "${cases[@]}"; do
  each_image "$name" unpack || { say "the images of case $name could not be read back"; failed=1; }
done
missing=()
for name in "${cases[@]}"; do
  has_results "$name" || missing+=("$name")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "${#missing[@]} of ${#cases[@]} cases have no results: ${missing[*]}"
  failed=1
fi
printf 'DOS cases: %d cases, %d DOSBoxes (%d at a time), %d.%03d s\n' "${#cases[@]}" "$dosboxes" "$jobs" \
  $((elapsed_ms / 1000)) $((elapsed_ms % 1000))
exit "$failed"
