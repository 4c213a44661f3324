#!/usr/bin/env bash
# A drag on the picture under a real window manager (icewm on Xvfb), made with
# the pointer as a user makes it: the surface turns, and what the window shows
# is, pixel for pixel, orvane-render's picture at the angle the drag reached (the
# picture stands at 1,1 in the client area, so the screen shows 599 x 599 of it).
#
# usage: picture_drag_test.sh ORVANE ORVANE-RENDER
# Exits 77 (skipped) when the X tools are missing, except under CI, which must have them.
set -euo pipefail
orvane=$1
orvane_render=$2

desktop_tools=(import compare convert)
source "$(dirname "$0")/desktop_session.sh"

view=$(window Orvane)
[[ -n $view ]] || { echo "FAIL: the view window did not appear" >&2; cat "$work/orvane.log" >&2; exit 1; }
expect_frame "$view" "view window" "280 0 "
info=$(xwininfo -id "$view")
cx=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
cy=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")

# Picture pixel (300, 300) stands at client (301, 301). A hundred pixels to the
# left turn the horizontal angle from 30 by 30 degrees, forty down the vertical
# one from 25 by 12, in small steps as a hand moves.
xdotool mousemove $((cx + 301)) $((cy + 301)) mousedown 1
for step in $(seq 1 20); do
  xdotool mousemove $((cx + 301 - 5 * step)) $((cy + 301 + 2 * step))
  sleep 0.02
done
xdotool mouseup 1
"$orvane_render" --alfa 60 --beta 37 -o "$work/expected.png"

# The screen settles within a moment of the release.
for _ in $(seq 50); do
  import -window "$view" "$work/shown.png"
  convert "$work/shown.png" -crop 599x599+1+1 +repage "$work/shown-picture.png"
  convert "$work/expected.png" -crop 599x599+0+0 +repage "$work/expected-picture.png"
  differing=$(compare -metric AE "$work/shown-picture.png" "$work/expected-picture.png" /dev/null 2>&1 || true)
  [[ $differing == 0 ]] && break
  sleep 0.1
done
[[ $differing == 0 ]] || { echo "FAIL: the dragged picture differs from orvane-render --alfa 60 --beta 37 in $differing pixels" >&2; exit 1; }
echo "picture drag: the window shows orvane-render's picture of the view the drag reached"
