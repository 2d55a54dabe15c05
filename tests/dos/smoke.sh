#!/usr/bin/env bash
# Runs the DOS build's programs in one headless DOSBox: SMOKE.EXE, whose exit code DOSBox's
# shell writes to files of the mounted folder (DOSBox's own status is always 0), and
# SETUPGO.EXE started in C:\SETUP, which must start C:\INSTALL.EXE (a probe writing
# its command tail to TAIL.TXT) with "/s" and end with code 0; CONSOLE.EXE, which checks
# the console against video memory (code 0), and BREAK.EXE, which raises INT 1Bh and then
# INT 23h and must end with 255 each time, the second run finding the vectors given back.
# FILES.EXE checks the heap and the file services in C:\FILES and leaves COPY.DAT.
# DOSBox's shell makes a redirected file even when the IF is false: the words count.
# Usage: tests/dos/smoke.sh [dist folder]
set -euo pipefail
dist=${1:-"$(dirname "$0")/../../build-dos/dist"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/c/SETUP" "$work/c/FILES"
cp "$dist/SMOKE.EXE" "$work/c/"
cp "$dist/TAILPROB.EXE" "$work/c/INSTALL.EXE"
cp "$dist/SETUPGO.EXE" "$work/c/SETUP/"
cp "$dist/CONSOLE.EXE" "$dist/BREAK.EXE" "$work/c/"
cp "$dist/FILES.EXE" "$work/c/FILES/"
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
cd SETUP
SETUPGO.EXE
IF ERRORLEVEL 1 ECHO yes>C:\SETUPERR.TXT
cd \\FILES
FILES.EXE
IF ERRORLEVEL 42 ECHO yes>C:\FGE42.TXT
IF ERRORLEVEL 43 ECHO yes>C:\FGE43.TXT
cd \\
CONSOLE.EXE
IF ERRORLEVEL 1 ECHO yes>CONERR.TXT
BREAK.EXE
IF ERRORLEVEL 255 ECHO yes>BREAK1B.TXT
BREAK.EXE 23
IF ERRORLEVEL 255 ECHO yes>BREAK23.TXT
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
[ -e "$work/c/TAIL.TXT" ] || fail "SETUPGO.EXE did not start C:\INSTALL.EXE"
tail=$(od -An -tx1 "$work/c/TAIL.TXT" | tr -d ' \n')
[ "$tail" = 022f730d ] || fail "C:\INSTALL.EXE got the tail $tail, not \"/s\" (02 2f 73 0d)"
! said_yes SETUPERR.TXT || fail "SETUPGO.EXE ended with a code other than 0"
echo "DOS smoke: SETUPGO.EXE started C:\INSTALL.EXE /s from C:\SETUP and ended with code 0"
! said_yes CONERR.TXT || fail "CONSOLE.EXE found the console disagreeing with video memory or the BIOS keys"
echo "DOS smoke: CONSOLE.EXE found cells, colours and the cursor in video memory as written and the BIOS keys as stuffed"
said_yes BREAK1B.TXT || fail "BREAK.EXE did not end with 255 after INT 1Bh"
said_yes BREAK23.TXT || fail "BREAK.EXE did not end with 255 after INT 23h (or found a vector left behind)"
echo "DOS smoke: INT 1Bh and INT 23h ended BREAK.EXE with 255 and the vectors came back"
said_yes FGE42.TXT && ! said_yes FGE43.TXT || fail "FILES.EXE failed a heap or file check (exit code other than 42)"
expected=$(printf 'ABCDEFGHIJKLMNOPQRSTUVWXYZ012345%.0s' {1..125})
[ "$(cat "$work/c/FILES/COPY.DAT" 2>/dev/null)" = "$expected" ] || fail "FILES.EXE's COPY.DAT differs from the bytes written"
echo "DOS smoke: FILES.EXE passed its heap and file checks and copied 4000 bytes"

# A second DOSBox for the search and the heap. SEARCH.EXE runs in the root of D:,
# mounted with a label, beside BIG\ (600 files made here in no order); it checks the
# listing's order, that it is taken at the start, and the DOS memory searches give back.
# HEAP.EXE loads message files of 636 and 637 records of 255 characters (ends with 42)
# and, with DOS's memory taken first, must end with 203.
mkdir -p "$work/d/BIG"
cp "$dist/SEARCH.EXE" "$dist/TAILPROB.EXE" "$dist/HEAP.EXE" "$work/d/"
for records in 636 637; do
  python3 -c "import sys; sys.stdout.buffer.write((b'\\xff' + b'M' * 255) * $records)" >"$work/d/M$records.MSG"
done
for number in $(seq 1 600 | shuf --random-source=<(yes)); do : >"$work/d/BIG/$number.TXT"; done
sed -e '/^\[autoexec\]/q' "$work/dosbox.conf" >"$work/second.conf"
cat >>"$work/second.conf" <<CONF
mount c "$work/c"
mount d "$work/d" -label SRCHLBL
d:
SEARCH.EXE
IF ERRORLEVEL 42 ECHO yes>C:\\SGE42.TXT
IF ERRORLEVEL 43 ECHO yes>C:\\SGE43.TXT
HEAP.EXE
IF ERRORLEVEL 42 ECHO yes>C:\\HGE42.TXT
IF ERRORLEVEL 43 ECHO yes>C:\\HGE43.TXT
HEAP.EXE SHORT
IF ERRORLEVEL 203 ECHO yes>C:\\HGE203.TXT
IF ERRORLEVEL 204 ECHO yes>C:\\HGE204.TXT
ECHO yes>C:\\DONE2.TXT
exit
CONF
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout -s KILL 20 dosbox -conf "$work/second.conf" -noconsole -exit >"$work/second.log" 2>&1 || true
said_yes DONE2.TXT || fail "the second DOSBox did not finish its run"
said_yes SGE42.TXT && ! said_yes SGE43.TXT || fail "SEARCH.EXE failed a search check (exit code other than 42)"
echo "DOS smoke: SEARCH.EXE found listings sorted as on the host, taken at the start, and their DOS memory given back"
said_yes HGE42.TXT && ! said_yes HGE43.TXT || fail "HEAP.EXE failed a heap check (exit code other than 42)"
said_yes HGE203.TXT && ! said_yes HGE204.TXT || fail "HEAP.EXE with DOS's memory taken did not end with 203"
echo "DOS smoke: HEAP.EXE loaded 636 records and refused 637, its DOS block grown and shrunk with the heap; short of DOS memory it ended with 203"
