#!/usr/bin/env bash
# Runs the DOS build's programs in one headless DOSBox: SMOKE.EXE, whose exit code DOSBox's
# shell writes to files of the mounted folder (DOSBox's own status is always 0), and
# SETUPGO.EXE started in C:\SETUP, which must start C:\INSTALL.EXE (a probe writing
# its command tail to TAIL.TXT) with "/s" and end with code 0; CONSOLE.EXE, which checks
# the console against video memory (code 0), and BREAK.EXE, which raises INT 1Bh and then
# INT 23h and must end with 255 each time, the second run finding the vectors given back.
# TRELCMDI.EXE runs in C:\KEYS with keys from files: one with no EXIT, whose end must
# end it with 0 (MKDIR, COPY CON with Ctrl+Z, lone LF, CR LF and lone CR lines, PAUSE
# taking its key and the one typed ahead, as KeyWaiting sees it), one
# starting a second TRELCMDI.EXE that takes its keys up to its EXIT from the same file
# and leaves the rest to the first, and `< NUL`, which must end it at once with 0.
# CATMAKE.EXE and CATDUMP.EXE in C:\CAT must write what the host build's catmake and
# catdump write, files and standard output alike.
# DOSBox's shell makes a redirected file even when the IF is false: the words count.
# Usage: tests/dos/smoke.sh [programs folder (build-dos/test-programs) [host build folder]]
set -euo pipefail
here=$(dirname "$0")
dist=${1:-"$here/../../build-dos/test-programs"}
host=$(cd "${2:-"$here/../../build"}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/c/KEYS" "$work/c/CAT" "$work/host"
cp "$dist/TRELCMDI.EXE" "$dist/ENGLISH.MSG" "$dist/TRELCMDI.LNG" "$work/c/KEYS/"
printf 'MKDIR NEWDIR\r\nCOPY CON NEWDIR\\NOTE.TXT\r\nab\032cd\nef\r\ngh\rij\r\n\032\r\nPAUSE\r\nxzMKDIR PAUSED\r\n' >"$work/c/KEYS/KEYS.TXT"
printf 'TRELCMDI.EXE\r\nMKDIR CHILD\nEXIT\r\nMKDIR PARENT\r' >"$work/c/KEYS/NESTED.TXT"
cp "$dist/CATDUMP.EXE" "$dist/CATMAKE.EXE" "$dist/ENGLISH.MSG" "$work/c/CAT/"
cp "$here/../../messages/english.lng" "$work/c/CAT/SOURCE.LNG"
mkdir -p "$work/c/SETUP"
cp "$dist/SMOKE.EXE" "$work/c/"
cp "$dist/TAILPROB.EXE" "$work/c/INSTALL.EXE"
cp "$dist/SETUPGO.EXE" "$work/c/SETUP/"
cp "$dist/CONSOLE.EXE" "$dist/BREAK.EXE" "$work/c/"
# The settings come from headless.conf; these confs add the runs.
cat >"$work/dosbox.conf" <<CONF
[autoexec]
mount c "$work/c"
c:
SMOKE.EXE
IF ERRORLEVEL 42 ECHO yes>GE42.TXT
IF ERRORLEVEL 43 ECHO yes>GE43.TXT
cd SETUP
SETUPGO.EXE
IF ERRORLEVEL 1 ECHO yes>C:\SETUPERR.TXT
cd \\
CONSOLE.EXE
IF ERRORLEVEL 1 ECHO yes>CONERR.TXT
BREAK.EXE
IF ERRORLEVEL 255 ECHO yes>BREAK1B.TXT
BREAK.EXE 23
IF ERRORLEVEL 255 ECHO yes>BREAK23.TXT
cd \\KEYS
TRELCMDI.EXE < KEYS.TXT
IF ERRORLEVEL 1 ECHO yes>KEYSERR.TXT
TRELCMDI.EXE < NESTED.TXT
IF ERRORLEVEL 1 ECHO yes>NESTERR.TXT
TRELCMDI.EXE < NUL
IF ERRORLEVEL 1 ECHO yes>NULERR.TXT
ECHO yes>NULDONE.TXT
cd \\CAT
CATMAKE.EXE SOURCE MADE > MAKE.TXT
CATDUMP.EXE ENGLISH.MSG DUMP > DUMP.TXT
CATDUMP.EXE > USAGE.TXT
cd \\
ECHO yes>DONE.TXT
exit
CONF
# A hang inside DOSBox ignores SIGTERM.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout -s KILL 20 dosbox -conf "$here/headless.conf" -conf "$work/dosbox.conf" -noconsole -exit >"$work/dosbox.log" 2>&1 || true
fail() { echo "DOS smoke: $1" >&2; exit 1; }
said_yes() { grep -qs yes "$work/c/$1"; }
said_yes DONE.TXT || fail "DOSBox did not finish the run"
said_yes GE42.TXT || fail "SMOKE.EXE ended with a code below 42 (a start-up check failed: 1 .bss, 2 constructors, 3 copies, 4 critical errors)"
! said_yes GE43.TXT || fail "SMOKE.EXE ended with a code above 42"
echo "DOS smoke: SMOKE.EXE ran in DOSBox and ended with code 42"
[ -e "$work/c/TAIL.TXT" ] || fail "SETUPGO.EXE did not start C:\INSTALL.EXE"
tail=$(od -An -tx1 "$work/c/TAIL.TXT" | tr -d ' \n')
[ "$tail" = 022f730d ] || fail "C:\INSTALL.EXE got the tail $tail, not \"/s\" (02 2f 73 0d)"
! said_yes SETUPERR.TXT || fail "SETUPGO.EXE ended with a code other than 0"
echo "DOS smoke: SETUPGO.EXE started C:\INSTALL.EXE /s from C:\SETUP and ended with code 0"
! said_yes CONERR.TXT || fail "CONSOLE.EXE found the BIOS keys, the screen's cursor or the start colour otherwise than the console said"
echo "DOS smoke: CONSOLE.EXE found the BIOS keys as stuffed, the screen's cursor where the console put it and the start colour without blink"
said_yes BREAK1B.TXT || fail "BREAK.EXE did not end with 255 after INT 1Bh"
said_yes BREAK23.TXT || fail "BREAK.EXE did not end with 255 after INT 23h (or found a vector left behind)"
echo "DOS smoke: INT 1Bh and INT 23h ended BREAK.EXE with 255 and the vectors came back"

keys=$work/c/KEYS
! said_yes KEYS/KEYSERR.TXT || fail "TRELCMDI.EXE < KEYS.TXT ended with a code other than 0"
[ -d "$keys/NEWDIR" ] || fail "TRELCMDI.EXE < KEYS.TXT did not make NEWDIR"
[ -d "$keys/PAUSED" ] || fail "PAUSE from KEYS.TXT did not take the key typed ahead with its own (KeyWaiting)"
note=$(od -An -tx1 "$keys/NEWDIR/NOTE.TXT" 2>/dev/null | tr -d ' \n')
[ "$note" = 61621a63640d0a65660d0a67680d0a696a0d0a ] ||
  fail "COPY CON from KEYS.TXT wrote ${note:-nothing}, not ab^Zcd, ef, gh, ij in CR LF lines"
[ -d "$keys/CHILD" ] && [ -d "$keys/PARENT" ] && ! said_yes KEYS/NESTERR.TXT ||
  fail "TRELCMDI.EXE < NESTED.TXT: the second interpreter's keys or the rest left to the first went astray"
said_yes KEYS/NULDONE.TXT && ! said_yes KEYS/NULERR.TXT || fail "TRELCMDI.EXE < NUL did not end at once with 0"
echo "DOS smoke: TRELCMDI.EXE took its keys from files and NUL, a child the rest of its parent's, and ended with 0 at their end"
cat=$work/c/CAT
cp "$host/english.msg" "$work/host/ENGLISH.MSG"
(cd "$work/host" && TREL_DRIVES="C=$work/host" "$host/catdump" ENGLISH.MSG DUMP >DUMP.TXT &&
  TREL_DRIVES="C=$work/host" "$host/catdump" >USAGE.TXT)
cmp -s "$cat/MADE.MSG" "$host/english.msg" || fail "CATMAKE.EXE made another MADE.MSG from english.lng than the host's catmake"
cmp -s "$cat/DUMP.LNG" "$work/host/DUMP.LNG" || fail "CATDUMP.EXE dumped ENGLISH.MSG otherwise than the host's catdump"
for output in DUMP USAGE; do
  sed 's/$/\r/' "$work/host/$output.TXT" | cmp -s - "$cat/$output.TXT" ||
    fail "CATDUMP.EXE's lines in $output.TXT are not the host's with CR LF"
done
done_line=$(printf 'Done.\r')
grep -qx "$done_line" "$cat/MAKE.TXT" || fail "CATMAKE.EXE did not say Done. on standard output"
echo "DOS smoke: CATMAKE.EXE and CATDUMP.EXE wrote the host tools' files and lines"

# A second DOSBox for the search and the heap. SEARCH.EXE runs in the root of D:,
# mounted with a label, beside BIG\ (600 files made here in no order); it checks the
# label comes first and the DOS memory searches give back or cannot have.
# HEAP.EXE loads message files of 636 and 637 records of 255 characters (ends with 42)
# and, with DOS's memory taken first, must refuse the load as not enough memory and end
# with 203 at an allocation made without that test.
mkdir -p "$work/d/BIG"
cp "$dist/SEARCH.EXE" "$dist/TAILPROB.EXE" "$dist/HEAP.EXE" "$work/d/"
for records in 636 637; do
  python3 -c "import sys; sys.stdout.buffer.write((b'\\xff' + b'M' * 255) * $records)" >"$work/d/M$records.MSG"
done
for number in $(seq 1 600 | shuf --random-source=<(yes)); do : >"$work/d/BIG/$number.TXT"; done
cat >"$work/second.conf" <<CONF
[autoexec]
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
  timeout -s KILL 20 dosbox -conf "$here/headless.conf" -conf "$work/second.conf" -noconsole -exit >"$work/second.log" 2>&1 || true
said_yes DONE2.TXT || fail "the second DOSBox did not finish its run"
said_yes SGE42.TXT && ! said_yes SGE43.TXT || fail "SEARCH.EXE failed a search check (exit code other than 42)"
echo "DOS smoke: SEARCH.EXE found the label first and the DOS memory of searches given back"
said_yes HGE42.TXT && ! said_yes HGE43.TXT || fail "HEAP.EXE failed a heap check (exit code other than 42)"
said_yes HGE203.TXT && ! said_yes HGE204.TXT || fail "HEAP.EXE with DOS's memory taken did not refuse the load and end with 203"
echo "DOS smoke: HEAP.EXE loaded 636 records and refused 637, its DOS block grown and shrunk with the heap; short of DOS memory it refused the load and ended with 203 at a bare allocation"
