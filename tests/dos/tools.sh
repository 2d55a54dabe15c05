#!/usr/bin/env bash
# CATMAKE.EXE, CATDUMP.EXE and SETUPGO.EXE in one headless DOSBox, against the host
# build's tools.
# The message tools run a table of cases in C:\CAT, the host's tools the same cases in
# a copy of the same folder: every file they leave must be equal byte for byte, their
# standard output equal once the host's LF line ends are CR LF, and their exit codes
# equal. The cases: the shipped .lng files, 8,191 messages (long lines, every byte
# but CR and LF, a Ctrl+Z ending the text), a message file with a partial last record,
# a missing input, the same file in and out, too few arguments.
# SETUPGO.EXE at the root of D: must end with "Runtime error 3" on standard output and
# code 3, starting nothing; started in C:\SETUP (where smoke.sh checks the tail "/s")
# it starts C:\INSTALL.EXE (MEMPROBE.EXE), which finds SETUPGO.EXE holding one block of
# its image, its 1,024-byte stack and its PSP, DOS's largest free block smaller by that
# block and its environment's (with their two control blocks) than when DOSBox's shell
# starts it, and at least 128 bytes of that stack unused.
# Usage: tests/dos/tools.sh [dist folder [host build folder]]; TREL_KEEP=1 keeps the
# work folder (named by mktemp) for a look after a failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dist=$(cd "${1:-"$here/../../build-dos/test-programs"}" && pwd)
host=$(cd "${2:-"$here/../../build"}" && pwd)
maps=$dist/../maps
work=$(mktemp -d)
trap '[ -n "${TREL_KEEP:-}" ] || rm -rf "$work"' EXIT
fail() { echo "DOS tools: $1" >&2; exit 1; }

# name|program|arguments: each case's standard output goes to OUT\name.TXT.
cases='MAKEEN|CATMAKE|ENGLISH EN
MAKEDE|CATMAKE|GERMAN.LNG DE.MSG
MAKEBIG|CATMAKE|BIG.LNG BIG.MSG
DUMPEN|CATDUMP|HOSTEN.MSG EN
DUMPDE|CATDUMP|HOSTDE DE.LNG
DUMPBIG|CATDUMP|HOSTBIG.MSG BIGBACK.LNG
PARTIAL|CATDUMP|PARTIAL.MSG PARTIAL.LNG
NOINPUT|CATMAKE|MISSING.LNG NEW.MSG
NODUMP|CATDUMP|MISSING OUT
SAMEMAKE|CATMAKE|ENGLISH.LNG ENGLISH.LNG
SAMEDUMP|CATDUMP|HOSTEN.MSG .\HOSTEN.MSG
NOARGS|CATMAKE|
ONEARG|CATDUMP|HOSTEN.MSG'

fixture=$work/fixture
mkdir -p "$fixture/OUT"
cp "$here/../../messages/english.lng" "$fixture/ENGLISH.LNG"
cp "$here/../../messages/german.lng" "$fixture/GERMAN.LNG"
cp "$host/english.msg" "$fixture/HOSTEN.MSG"
cp "$host/german.msg" "$fixture/HOSTDE.MSG"
python3 - "$fixture" <<'PY'
import sys
folder = sys.argv[1]
text_bytes = bytes(b for b in range(1, 256) if b not in (10, 13, 26))
lines = [b"8,191 messages, and text after a Ctrl+Z that ends it"]
for number in range(8191):
    length = (number * 37) % 300  # lines beyond 255 characters too
    start = number % len(text_bytes)
    line = (text_bytes[start:] + text_bytes * 2)[:length]
    lines += [b"#", line] if number % 5 else [b"# marker with words", b"", b"#", line]
with open(f"{folder}/BIG.LNG", "wb") as handle:
    handle.write(b"\r\n".join(lines) + b"\r\n\x1a#\r\nnot a message\r\n")
with open(f"{folder}/HOSTBIG.MSG", "wb") as handle:
    handle.write(b"".join(bytes([n % 256]) + bytes((n + i) % 256 for i in range(255)) for n in range(8191)))
with open(f"{folder}/PARTIAL.MSG", "wb") as handle:
    handle.write(b"\x05Hello" + bytes(250) + b"\x03abc")
PY

# The host's tools, each case in the host's copy of the fixture.
cp -r "$fixture" "$work/host"
while IFS='|' read -r name program arguments; do
  lower=$(echo "$program" | tr A-Z a-z)
  # shellcheck disable=SC2086
  (cd "$work/host" && TREL_DRIVES="C=$work/host" "$host/$lower" $arguments >"OUT/$name.TXT") &&
    code=0 || code=$?
  echo "$code" >"$work/host/OUT/$name.RC"
done <<<"$cases"

# The exit codes told apart in DOSBox, whose shell only compares them.
levels='1 3 100 101'

# DOSBox: the same cases, then SETUPGO.EXE at D:\ and in C:\SETUP, and MEMPROBE.EXE
# started by DOSBox's shell for the free memory without SETUPGO.EXE.
mkdir -p "$work/c" "$work/d" "$work/c/SETUP" "$work/c/PROBE"
cp -r "$fixture" "$work/c/CAT"
cp "$dist/CATMAKE.EXE" "$dist/CATDUMP.EXE" "$work/c/CAT/"
cp "$dist/SETUPGO.EXE" "$work/c/SETUP/"
cp "$dist/SETUPGO.EXE" "$work/d/"
cp "$dist/MEMPROBE.EXE" "$work/d/INSTALL.EXE"
cp "$dist/MEMPROBE.EXE" "$work/c/INSTALL.EXE"
cp "$dist/MEMPROBE.EXE" "$work/c/PROBE/"
{
  # The settings come from headless.conf; this conf adds the run.
  printf '[autoexec]\n'
  printf 'mount c "%s"\nmount d "%s"\nc:\ncd \\CAT\n' "$work/c" "$work/d"
  while IFS='|' read -r name program arguments; do
    printf '%s.EXE %s > OUT\\%s.TXT\n' "$program" "$arguments" "$name"
    # DOSBox's shell makes a redirected file even when the IF is false: the words count.
    # 8.3 names: the extension is the level's place in the list.
    place=0
    for code in $levels; do
      place=$((place + 1))
      printf 'IF ERRORLEVEL %s ECHO yes>OUT\\%s.R%s\n' "$code" "$name" "$place"
    done
  done <<<"$cases"
  printf 'd:\nSETUPGO.EXE > ROOT.TXT\n'
  printf 'IF ERRORLEVEL 3 ECHO yes>GE3.TXT\nIF ERRORLEVEL 4 ECHO yes>GE4.TXT\n'
  printf 'c:\ncd \\PROBE\nMEMPROBE.EXE\ncd \\SETUP\nC:\\PROBE\\MEMPROBE.EXE PAINT\nSETUPGO.EXE\n'
  printf 'IF ERRORLEVEL 1 ECHO yes>C:\\SETUPERR.TXT\ncd \\\nECHO yes>DONE.TXT\nexit\n'
} >"$work/dosbox.conf"
# A hang inside DOSBox ignores SIGTERM.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout -s KILL 60 dosbox -conf "$here/headless.conf" -conf "$work/dosbox.conf" -noconsole -exit >"$work/dosbox.log" 2>&1 || true
said_yes() { grep -qs yes "$1"; }
said_yes "$work/c/DONE.TXT" || fail "DOSBox did not finish the run"

dos=$work/c/CAT
while IFS='|' read -r name program arguments; do
  code=0
  place=0
  for level in $levels; do
    place=$((place + 1))
    said_yes "$dos/OUT/$name.R$place" && code=$level
  done
  rm -f "$dos/OUT/$name".R*
  [ "$code" = "$(cat "$work/host/OUT/$name.RC")" ] ||
    fail "$program.EXE $arguments ended with $code (at least), the host's with $(cat "$work/host/OUT/$name.RC")"
  rm "$work/host/OUT/$name.RC"
  sed 's/$/\r/' "$work/host/OUT/$name.TXT" | cmp -s - "$dos/OUT/$name.TXT" ||
    fail "$program.EXE $arguments wrote other lines than the host's (CR LF for LF): $(tr -d '\r' <"$dos/OUT/$name.TXT" | tr '\n' '/')"
  rm "$work/host/OUT/$name.TXT" "$dos/OUT/$name.TXT"
done <<<"$cases"
rm "$dos/CATMAKE.EXE" "$dos/CATDUMP.EXE"
diff -r "$work/host" "$dos" >"$work/diff.txt" || fail "the tools left other files than the host's: $(head -c 300 "$work/diff.txt")"
[ -s "$dos/BIG.MSG" ] && [ -s "$dos/BIGBACK.LNG" ] || fail "the 8,191 messages made no files"
echo "DOS tools: CATMAKE.EXE and CATDUMP.EXE left the host tools' files, lines and exit codes in $(wc -l <<<"$cases") cases"

[ "$(cat "$work/d/ROOT.TXT" 2>/dev/null)" = "$(printf 'Runtime error 3\r')" ] ||
  fail "SETUPGO.EXE at D:\\ wrote \"$(cat "$work/d/ROOT.TXT" 2>/dev/null)\", not Runtime error 3"
said_yes "$work/d/GE3.TXT" && ! said_yes "$work/d/GE4.TXT" || fail "SETUPGO.EXE at D:\\ did not end with code 3"
[ ! -e "$work/d/MEMORY.DAT" ] || fail "SETUPGO.EXE at D:\\ started D:\\INSTALL.EXE"
echo "DOS tools: SETUPGO.EXE at a drive's root ended with Runtime error 3 on standard output and code 3"

! said_yes "$work/c/SETUPERR.TXT" || fail "SETUPGO.EXE in C:\\SETUP ended with a code other than 0"
words() { od -An -tu2 -w6 "$1" 2>/dev/null; }
read -r alone _ _ < <(words "$work/c/PROBE/MEMORY.DAT") || fail "MEMPROBE.EXE wrote no MEMORY.DAT"
read -r free block environment < <(words "$work/c/MEMORY.DAT") ||
  fail "SETUPGO.EXE in C:\\SETUP did not start C:\\INSTALL.EXE"
symbol() { sed -n "s/^ *0x\([0-9a-f]*\) *$1 = .*/\1/p" "$maps/SETUPGO.map"; }
code_size=$((16#$(symbol __code_size))) segment_end=$((16#$(symbol __segment_end)))
stack=$((16#$(symbol __stack_size)))
[ "$stack" = 1024 ] || fail "SETUPGO.EXE has a stack of $stack bytes, not 1,024"
expected=$(((256 + code_size + segment_end) / 16))
[ "$block" = "$expected" ] ||
  fail "SETUPGO.EXE held $block paragraphs while INSTALL.EXE ran, not its PSP, image and stack ($expected)"
[ $((alone - free)) = $((block + environment + 2)) ] ||
  fail "INSTALL.EXE found $free paragraphs free, $alone without SETUPGO.EXE: more than its blocks ($block + $environment) taken"
# PAINT filled the memory SETUPGO.EXE was loaded into: the pattern left at the bottom
# of its stack is what it never used (interrupts included).
used=$(python3 - "$work/c/PARENT.DAT" $((256 + code_size)) $((16#$(symbol __bss_end))) <<'PY'
import sys
block = open(sys.argv[1], "rb").read()
bottom = int(sys.argv[2]) + int(sys.argv[3])
stack = block[bottom:bottom + 1024]
untouched = len(stack) - len(stack.lstrip(b"\xa5"))
print(1024 - untouched if len(stack) == 1024 and untouched > 0 else "all")
PY
)
[ "$used" != all ] && [ "$used" -le 896 ] ||
  fail "SETUPGO.EXE used $used of its 1,024 stack bytes, leaving less than 128 (or the paint missed it)"
echo "DOS tools: SETUPGO.EXE started C:\\INSTALL.EXE from C:\\SETUP holding $((block * 16)) bytes (PSP, image, 1,024-byte stack) and its environment's $((environment * 16)), $used stack bytes used"
