#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Tolmira on an X display of its own, checks that its window opens at
# the top-left corner with the caption "Tolmira" and a 680 x 563 client area,
# clicks the quit picture with the real pointer, and expects the program to
# end by itself with exit status 0.
set -u
app=${1:?usage: system_quit.sh PATH_TO_TOLMIRA}

n=60
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "${pid:-}" "$xvfb" 2>/dev/null; wait 2>/dev/null; }
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

unset QT_QPA_PLATFORM
"$app" &
pid=$!

window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tolmira$' | head -n 1)
[ -n "$window" ] || { echo "FAIL: no window named Tolmira appeared"; exit 1; }
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
echo "$geometry" | grep -q 'Position: 0,0' || { echo "FAIL: window not at the top-left corner"; exit 1; }
echo "$geometry" | grep -q 'Geometry: 680x563' || { echo "FAIL: client area is not 680x563"; exit 1; }

sleep 1.5 # past the first tick
xdotool mousemove 60 516 click 1

for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "FAIL: still running after the quit click"; exit 1; fi
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "system_quit: the quit click ended the program with status 0"
