#!/usr/bin/env bash
# Runs SMOKE.EXE of the DOS build in DOSBox, headless, and checks its exit code, which
# DOSBox's shell writes to files of the mounted folder (DOSBox's own status is always 0).
# DOSBox's shell makes a redirected file even when the IF is false: the words count.
# Usage: tests/dos/smoke.sh [dist folder]
set -euo pipefail
dist=${1:-"$(dirname "$0")/../../build-dos/dist"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/c"
cp "$dist/SMOKE.EXE" "$work/c/"
cat >"$work/dosbox.conf" <<CONF
[sdl]
output=surface
[dosbox]
memsize=16
[cpu]
core=normal
cycles=fixed 500000
[mixer]
nosound=true
[speaker]
pcspeaker=false
[autoexec]
mount c "$work/c"
c:
SMOKE.EXE
IF ERRORLEVEL 42 ECHO yes>GE42.TXT
IF ERRORLEVEL 43 ECHO yes>GE43.TXT
ECHO yes>DONE.TXT
exit
CONF
# A hang inside DOSBox ignores SIGTERM.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout -s KILL 20 dosbox -conf "$work/dosbox.conf" -noconsole -exit >"$work/dosbox.log" 2>&1 || true
fail() { echo "DOS smoke: $1" >&2; exit 1; }
said_yes() { grep -qs yes "$work/c/$1"; }
said_yes DONE.TXT || fail "DOSBox did not finish the run"
said_yes GE42.TXT || fail "SMOKE.EXE ended with a code below 42 (a start-up check failed)"
! said_yes GE43.TXT || fail "SMOKE.EXE ended with a code above 42"
echo "DOS smoke: SMOKE.EXE ran in DOSBox and ended with code 42"
