#!/usr/bin/env bash
# The monkey (the seeded random user of tests/program/monkey_test.cpp) under a real
# window manager (icewm on Xvfb) instead of the offscreen platform: the windows are
# framed, focused and painted as on a desktop.
#
# usage: monkey_desktop.sh MONKEY_TEST [--seed N] [--actions N] [Qt Test options]
# Exits 77 (skipped) when the X tools are missing, except under CI, which must have them.
# The monkey's own status otherwise, its log on standard output.
set -euo pipefail
monkey=$1
shift

desktop_tools=()
orvane=""
source "$(dirname "$0")/desktop_session.sh"

export QT_QPA_PLATFORM=xcb
status=0
"$monkey" "$@" || status=$?
exit "$status"
