#!/usr/bin/env bash
# The program's two windows under a real window manager (icewm on Xvfb): each
# frame stands where its form puts it (the view window's frame at 280,0 around a
# 600 x 600 client area, the panel's frame at 1,0 with an outer size of 279 x 494),
# the view window moves when its title bar is dragged, closing the panel only
# hides it and closing the view window ends the program.
#
# usage: window_frames_test.sh ORVANE [SCREENSHOT.png]
# Exits 77 (skipped) when the X tools are missing, except under CI, which must have them.
set -euo pipefail
orvane=$1
screenshot=${2:-}

desktop_tools=()
source "$(dirname "$0")/desktop_session.sh"

view=$(window Orvane)
panel=$(window "Control Panel")
[[ -n $view && -n $panel ]] || { echo "FAIL: the windows did not appear" >&2; cat "$work/orvane.log" >&2; exit 1; }

expect_frame "$view" "view window" "280 0 "
read -r _ _ _ _ _ view_w view_h margins l r t b <<<"$(frame_of "$view")"
[[ $view_w == 600 && $view_h == 600 ]] || { echo "FAIL view window: client $view_w x $view_h, expected 600 x 600" >&2; exit 1; }
[[ $t -gt 0 ]] || { echo "FAIL: the window manager gave the view window no title bar" >&2; exit 1; }
expect_frame "$panel" "control panel" "1 0 279 494 "
if [[ -n $screenshot ]] && command -v import >/dev/null; then import -window root "$screenshot"; fi

# Dragging the title bar moves the whole window.
read -r fx fy _ <<<"$(frame_of "$view")"
xdotool mousemove $((fx + 300)) $((fy + t / 2)) mousedown 1
xdotool mousemove $((fx + 350)) $((fy + t / 2 + 60))
xdotool mousemove $((fx + 400)) $((fy + t / 2 + 120)) mouseup 1
expect_frame "$view" "view window dragged" "380 120 "

# The window manager's close: the panel hides, the program goes on; the view ends it.
xdotool windowactivate --sync "$panel" key --clearmodifiers alt+F4
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null; }
for _ in $(seq 50); do shown "Control Panel" || break; sleep 0.1; done
if shown "Control Panel"; then echo "FAIL: closing the panel did not hide it" >&2; exit 1; fi
kill -0 "$orvane_pid" || { echo "FAIL: closing the panel ended the program" >&2; exit 1; }
xdotool windowactivate --sync "$view" key --clearmodifiers alt+F4
for _ in $(seq 50); do kill -0 "$orvane_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$orvane_pid" 2>/dev/null; then echo "FAIL: closing the view window did not end the program" >&2; exit 1; fi
wait "$orvane_pid" || { echo "FAIL: the program ended with status $?" >&2; exit 1; }
echo "window frames: all checks passed"
