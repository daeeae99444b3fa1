#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Tolmira on an X display of its own, checks that its window opens at
# the top-left corner with the caption "Tolmira" and a 680 x 563 client area,
# clicks the quit picture with the real pointer, and expects the program to
# end by itself with exit status 0.
set -u
app=${1:?usage: system_quit.sh PATH_TO_TOLMIRA}
source "$(dirname "$0")/xsession.sh"
start_display -screen 0 1024x768x24

unset QT_QPA_PLATFORM
"$app" &
pid=$!
track $pid

window=$(wait_window)
[ -n "$window" ] || { echo "FAIL: no window named Tolmira appeared"; exit 1; }
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
echo "$geometry" | grep -q 'Position: 0,0' || { echo "FAIL: window not at the top-left corner"; exit 1; }
echo "$geometry" | grep -q 'Geometry: 680x563' || { echo "FAIL: client area is not 680x563"; exit 1; }

sleep 1.5 # past the first tick
xdotool mousemove 60 516 click 1

wait_exit "$pid" 10
[ "$status" = running ] && { echo "FAIL: still running after the quit click"; exit 1; }
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "system_quit: the quit click ended the program with status 0"
