# Sourced by the desktop tests: a real window manager (icewm on Xvfb) with the
# program started under it, and helpers that read the windows' frames.
#
# usage: source desktop_session.sh, with the further tools the test needs in the
# array desktop_tools (may be empty), and $orvane set to start the program at once
# (or empty, to start it with start_orvane or to run another program). The screen is
# $desktop_screen (default 1280x1024).
# Exits 77 (skipped) when an X tool is missing, except under CI, which must have them.

for tool in Xvfb icewm xdotool xwininfo xprop "${desktop_tools[@]}"; do
  if ! command -v "$tool" >/dev/null; then
    if [[ -n "${CI:-}" ]]; then echo "missing $tool (scripts/setup installs it)" >&2; exit 1; fi
    echo "skipped: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${desktop_screen:-1280x1024}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work
icewm >"$work/icewm.log" 2>&1 &
pids+=($!)
sleep 1

# Starts the program ($orvane, with the environment given as arguments, NAME=VALUE)
# and sets orvane_pid.
start_orvane() {
  env "$@" "$orvane" >>"$work/orvane.log" 2>&1 &
  orvane_pid=$!
  pids+=("$orvane_pid")
}
if [[ -n ${orvane:-} ]]; then start_orvane; fi

window() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1; }
# Prints the frame's left top width height, from the client's place and the frame's margins.
frame_of() {
  local info extents
  info=$(xwininfo -id "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*$' | tr -d ,) || extents="0 0 0 0"
  read -r l r t b <<<"$extents"
  local x y w h
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) client $w $h margins $l $r $t $b"
}
# expect_frame WINDOW NAME EXPECTED: waits up to 10 s for the frame to read EXPECTED.
expect_frame() {
  local seen=""
  for _ in $(seq 100); do
    seen=$(frame_of "$1")
    if [[ $seen == $3* ]]; then echo "$2: frame $seen"; return 0; fi
    sleep 0.1
  done
  echo "FAIL $2: frame and client read '$seen', expected '$3'" >&2
  exit 1
}

