#!/usr/bin/env bash
# orvane-render handed what a stranger may hand it: surface files that would
# freeze it, exhaust it or fool it, outputs that cannot be written, signals and
# time limits. One row per case, through the real executable: its exit status,
# a piece of its message, at most 50 MB of memory, no raw control character on
# standard error, no file left behind where none should be, and never a hang
# (each run is ended after 20 s and then fails). The seconds each run took are
# printed for the record.
#
# usage: untrusted_input_test.sh ORVANE_RENDER [MAX_MEGABYTES]
# (a sanitizer build holds shadow memory and a quarantine: its limit is larger)
set -uo pipefail
tool=$(realpath "$1")
work=$(mktemp -d)
cleanup() {
  mountpoint -q "$work/small" 2>/dev/null && umount "$work/small"
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1
export tool
failures=0
fail() { echo "FAIL: $row: $*" >&2; failures=$((failures + 1)); }
seconds() { awk -v start="$1" -v end="$2" 'BEGIN { printf "%.2f", end - start }'; }

readonly kMaxKilobytes=$((${2:-50} * 1024))
readonly kHangSeconds=20

# run STATUS FRAGMENT SHELL-COMMAND: runs the command (with $tool for the tool)
# and checks its status, that standard error holds FRAGMENT ("" for empty) and
# no control character but line ends, and its memory.
run() {
  local status=$1 fragment=$2 command=$3
  local start end got kilobytes
  start=$(date +%s.%N)
  /usr/bin/time -f %M -o "$work/memory" timeout -s KILL $kHangSeconds bash -c "$command" >"$work/out" 2>"$work/err"
  got=$?
  end=$(date +%s.%N)
  kilobytes=$(tail -n 1 "$work/memory" | tr -dc 0-9)
  printf '%-58s %5s s %6s KB  status %s\n' "$row" "$(seconds "$start" "$end")" "${kilobytes:-?}" "$got"
  [[ $got == 137 ]] && fail "hung (killed after $kHangSeconds s)"
  [[ $got == "$status" ]] || fail "exit status $got, expected $status; stderr: $(head -c 300 "$work/err")"
  if [[ -z $fragment ]]; then
    [[ ! -s $work/err ]] || fail "unexpected standard error: $(head -c 300 "$work/err")"
  else
    grep -qF -- "$fragment" "$work/err" || fail "standard error lacks '$fragment': $(head -c 300 "$work/err")"
  fi
  LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' <"$work/err") && fail "raw control characters on standard error"
  [[ -n $kilobytes && $kilobytes -lt $kMaxKilobytes ]] || fail "used ${kilobytes:-?} KB of memory"
}

# no_files PATTERN: nothing in the folder matches the glob.
no_files() {
  compgen -G "$1" >/dev/null && fail "left $(compgen -G "$1" | tr '\n' ' ')"
  return 0
}

power='z = (1+r/100000000000)^2147483647'
printf '%s\n' "$power" >power.orvane
printf 'z = (1+r/100000000000)^(-2147483647)\n' >negative_power.orvane

row="a 60-byte file of one long whole power, --timeout 1"
run 5 "ran longer than --timeout 1 s" '"$tool" --timeout 1 power.orvane -o power.png'
no_files 'power.png*'
row="the same power with a negative exponent, --timeout 1"
run 5 "ran longer than --timeout 1 s" '"$tool" --timeout 1 negative_power.orvane -o power.png'
row="the power in --eval, --timeout 1"
run 5 "the evaluation ran longer than --timeout 1 s" '"$tool" --timeout 1 --eval "(1+r/100000000000)^2147483647" --r 1'
row="--timeout that is no number of seconds"
run 1 "--timeout takes a number of seconds" '"$tool" --timeout 1x -o t.png'

row="/dev/zero as the surface file"
run 1 "/dev/zero: cannot be read: not a regular file (a character device)" '"$tool" -o zero.png /dev/zero'
mkfifo fifo.orvane
row="a FIFO without a writer"
run 1 "fifo.orvane: cannot be read: not a regular file (a FIFO)" '"$tool" -o fifo.png fifo.orvane'
head -c 50000000 /dev/zero | tr '\0' '\n' >newlines.orvane
row="a 50 MB file of newlines"
run 1 "newlines.orvane: cannot be read: larger than 1 MB" '"$tool" -o big.png newlines.orvane'
row="/dev/zero on standard input"
run 1 "standard input: cannot be read: larger than 1 MB" '"$tool" -o zero.png - </dev/zero'
no_files '*.png'

printf 'x = cos(r)*(4+2*cos(s))\rz = 3*sin(s)\r' >cr.orvane
printf 'x = cos(r)*(4+2*cos(s))\r\nz = 3*sin(s)\r\n' >crlf.orvane
row="bare CR line ends read as LF"
run 0 "" '"$tool" cr.orvane -o cr.png && "$tool" crlf.orvane -o crlf.png &&
  "$tool" --x "cos(r)*(4+2*cos(s))" --z "3*sin(s)" -o options.png && cmp cr.png options.png && cmp crlf.png options.png &&
  ! "$tool" -o torus.png 2>/dev/null | cmp -s - cr.png'
row="a surface file on standard input"
run 0 "" '"$tool" - -o stdin.png <cr.orvane && cmp stdin.png options.png'

printf 'x = sin(r)"\n' >stray.orvane
row="a stray closing quote"
run 1 'stray.orvane:1: the value of "x" has a stray double quote' '"$tool" stray.orvane -o q.png'
printf 'x = r\ny = s\0*2\n' >nul.orvane
row="a NUL byte"
run 1 "nul.orvane:2: a NUL byte" '"$tool" nul.orvane -o q.png'
printf 'x = r\n# M\xf6bius\n' >latin1.orvane
row="invalid UTF-8"
run 1 "latin1.orvane:2: invalid UTF-8" '"$tool" latin1.orvane -o q.png'
printf '\e]0;TITLE\a = 1\n' >title.orvane
row="a key that would set the terminal's title"
run 1 'title.orvane:1: unknown key "\e]0;TITLE\x07"' '"$tool" title.orvane -o q.png'
row="an option that would set the terminal's title"
run 1 'unknown option --x\e]0;TITLE\x07' '"$tool" $'"'"'--x\e]0;TITLE\a'"'"' -o q.png'
row="the program's argument that would set the terminal's title"
run 1 "unexpected argument '--x\e]0;TITLE\x07'" '"$(dirname "$tool")/orvane" $'"'"'--x\e]0;TITLE\a'"'"' --version'
{ head -c 1000000 /dev/zero | tr '\0' 'k'; printf ' = 1\n'; } >long_key.orvane
row="a key of a million letters is quoted short"
run 1 "unknown key \"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...\"" '"$tool" long_key.orvane -o q.png'
[[ $(wc -c <"$work/err") -lt 200 ]] || fail "a message of $(wc -c <"$work/err") bytes"
: >empty.orvane
printf '# only a comment\n\n' >comments.orvane
row="an empty file holds no surface"
run 1 "empty.orvane: holds no surface" '"$tool" empty.orvane -o q.png'
row="a file of comments holds no surface"
run 1 "comments.orvane: holds no surface" '"$tool" comments.orvane -o q.png'
no_files 'q.png*'

row="a missing file says why"
run 1 "missing.orvane: cannot be read: No such file or directory" '"$tool" missing.orvane -o q.png'
mkdir folder.orvane
row="a folder says why"
run 1 "folder.orvane: cannot be read: Is a directory" '"$tool" folder.orvane -o q.png'
ln -s loop.orvane loop.orvane
row="a loop of links says why"
run 1 "loop.orvane: cannot be read: Too many levels of symbolic links" '"$tool" loop.orvane -o q.png'
printf 'x = r\n' >secret.orvane
chmod 000 secret.orvane
row="a file without permission says why"
if [[ $(id -u) == 0 ]]; then
  chmod 755 "$work"
  run 1 "secret.orvane: cannot be read: Permission denied" 'setpriv --reuid=65534 --regid=65534 --clear-groups "$tool" secret.orvane -o never.png'
else
  run 1 "secret.orvane: cannot be read: Permission denied" '"$tool" secret.orvane -o q.png'
fi

for action in "--help" "--version" "--eval 1"; do
  row="$action onto a full device"
  run 2 "cannot write to standard output: No space left on device" "\"\$tool\" $action >/dev/full"
done
row="-o - onto a full device"
run 2 "cannot write the picture to standard output: No space left on device" '"$tool" -o - >/dev/full'

row="a GIF after a fault exits 3 as the PNG does"
run 3 "a fault ended the render" '"$tool" --animate --x1 1e39 -o fault.gif'
[[ -s fault.gif ]] || fail "no GIF written"

mkdir small
if mount -t tmpfs -o size=16k tmpfs small 2>/dev/null; then
  for picture in png ppm gif; do
    row="a full disk, .$picture, in the tool's words"
    run 2 "orvane-render: cannot write small/full.$picture: No space left on device" \
      "\"\$tool\" --animate -o small/full.$picture"
    grep -q libpng "$work/err" && fail "libpng's own message"
    no_files "small/*"
  done
else
  echo "SKIP: a full disk (no tmpfs can be mounted here)"
fi

# A signal asks the render to stop; the tool then ends by that signal. env sets
# SIGINT back to its default, which a shell's background job ignores.
for signal in INT TERM; do
  row="SIG$signal during a GIF leaves no temporary file"
  start=$(date +%s.%N)
  env --default-signal=INT "$tool" --animate power.orvane -o signal.gif 2>"$work/err" &
  pid=$!
  sleep 0.5
  kill -s "$signal" $pid
  wait $pid
  got=$?
  printf '%-58s %5s s  status %s\n' "$row" "$(seconds "$start" "$(date +%s.%N)")" "$got"
  expected=$((128 + $(kill -l "$signal")))
  [[ $got == "$expected" ]] || fail "exit status $got, expected $expected (ended by the signal)"
  no_files 'signal.gif*'
done

printf 'old\n' >target.png
chmod 640 target.png
ln -s target.png link.png
row="-o through a symbolic link writes its target"
run 0 "" '"$tool" -o link.png'
[[ -L link.png && $(readlink link.png) == target.png ]] || fail "the link was replaced"
[[ $(stat -c %a target.png) == 640 ]] || fail "the target's mode is $(stat -c %a target.png), not 640"
[[ $(head -c 4 target.png | tail -c 3) == PNG ]] || fail "the target holds no picture"
no_files 'target.png.*'

row="--strict flags a number read only in part"
run 4 'dist: "4O" is read only in part, as 4' '"$tool" --strict --dist 4O -o strict.png'
row="--strict flags a letter that names nothing"
run 4 'z(r,s): the letter "q" names nothing the formulas know and reads as 1e-20' '"$tool" --strict --z "q*sin(s)" -o strict.png'
row="--strict flags a variable the surface never sets"
run 4 'x(r,s): the letter "x" stands for no variable of the surface' '"$tool" --strict --x "x+sin(r)" -o strict.png'
row="without --strict the same draws"
run 0 "" '"$tool" --dist 4O --z "q*sin(s)" -o strict.png'
row="--eval --strict on a formula error"
run 4 "" '"$tool" --strict --eval "ln(0)"'
row="--eval --strict on a letter that names nothing"
run 4 'the letter "q" names nothing' '"$tool" --strict --eval "q+1"'

if ((failures > 0)); then
  echo "$failures failures" >&2
  exit 1
fi
echo "untrusted input: all rows passed"
