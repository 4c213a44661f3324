#!/usr/bin/env bash
# Both windows on a 1280 x 800 screen under a real window manager (icewm on Xvfb):
# at scale factor 1 they stand as designed (the view window's frame at 280,0 around
# a 600 x 600 client area, the panel's frame at 1,0 with an outer size of 279 x 494);
# at QT_SCALE_FACTOR=1.5, where the view window's designed place does not fit, both
# title bars are on the screen and the view window stands beside the panel, not over it.
#
# usage: window_scale_test.sh ORVANE [SCREENSHOT-FOLDER]
# Exits 77 (skipped) when the X tools are missing, except under CI, which must have them.
set -euo pipefail
orvane=$1
shots=${2:-}

desktop_tools=()
desktop_screen=1280x800
program=$orvane
orvane=""
source "$(dirname "$0")/desktop_session.sh"
orvane=$program

screen_width=1280
screen_height=800

# settled_frame WINDOW: its frame once it stays the same for half a second (the
# window manager frames the window, then the program may place it again).
settled_frame() {
  local last="" seen stable=0
  for _ in $(seq 100); do
    seen=$(frame_of "$1")
    if [[ $seen == "$last" && ${seen%% client*} != *-* ]]; then
      ((++stable >= 5)) && { echo "$seen"; return 0; }
    else
      stable=0
    fi
    last=$seen
    sleep 0.1
  done
  echo "$seen"
}

# check_scale SCALE: starts the program at SCALE, checks its windows, then closes it.
check_scale() {
  local scale=$1
  start_orvane QT_SCALE_FACTOR="$scale"
  local view panel
  view=$(window Orvane)
  panel=$(window "Control Panel")
  [[ -n $view && -n $panel ]] || { echo "FAIL at $scale: the windows did not appear" >&2; cat "$work/orvane.log" >&2; exit 1; }
  if [[ $scale == 1 ]]; then
    expect_frame "$view" "view window at scale 1" "280 0 "
    expect_frame "$panel" "control panel at scale 1" "1 0 279 494 "
    read -r _ _ _ _ _ view_w view_h _ <<<"$(frame_of "$view")"
    [[ $view_w == 600 && $view_h == 600 ]] || { echo "FAIL view window at scale 1: client $view_w x $view_h, expected 600 x 600" >&2; exit 1; }
  fi
  local vx vy vw vh vt px py pw ph pt
  read -r vx vy vw vh _ _ _ _ _ _ vt _ <<<"$(settled_frame "$view")"
  read -r px py pw ph _ _ _ _ _ _ pt _ <<<"$(settled_frame "$panel")"
  echo "scale $scale: view frame $vx $vy ${vw}x$vh (title bar $vt), panel frame $px $py ${pw}x$ph (title bar $pt)"
  [[ -n $shots ]] && command -v import >/dev/null && import -window root "$shots/window_scale_$scale.png"
  # Each title bar wholly on the screen, its full width and height.
  local name x y w t
  for name in view panel; do
    if [[ $name == view ]]; then x=$vx y=$vy w=$vw t=$vt; else x=$px y=$py w=$pw t=$pt; fi
    if ((t <= 0 || x < 0 || y < 0 || x + w > screen_width || y + t > screen_height)); then
      echo "FAIL at $scale: the $name window's title bar ($x $y ${w}x$t) is not on the $screen_width x $screen_height screen" >&2
      exit 1
    fi
  done
  # The view window beside the panel: the frames do not overlap.
  if ((vx < px + pw && px < vx + vw && vy < py + ph && py < vy + vh)); then
    echo "FAIL at $scale: the view window's frame overlaps the panel's" >&2
    exit 1
  fi
  # Closed as a user closes it, so that the program ends as it does on a desktop.
  xdotool windowactivate --sync "$view" key --clearmodifiers alt+F4
  for _ in $(seq 300); do kill -0 "$orvane_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$orvane_pid" 2>/dev/null; then echo "FAIL at $scale: closing the view window did not end the program" >&2; exit 1; fi
  wait "$orvane_pid" || { echo "FAIL at $scale: the program ended with status $?" >&2; exit 1; }
}

check_scale 1
check_scale 1.5
echo "window scale: both windows on the screen, side by side, at scale factors 1 and 1.5"
