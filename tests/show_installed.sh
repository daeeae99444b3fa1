#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts an installed Tolmira on an X display of its own, waits for its
# window named "Tolmira", checks that the window's WM_CLASS carries the
# StartupWMClass of the installed desktop entry (so that the desktop matches
# the window to the entry), optionally takes a screenshot, then clicks the
# quit picture and expects the program to end with status 0.
#
# usage: show_installed.sh PROGRAM DESKTOP_ENTRY [DESKTOP_HELPER SCREENSHOT.png]
set -u
app=${1:?usage: show_installed.sh PROGRAM DESKTOP_ENTRY [DESKTOP_HELPER SCREENSHOT.png]}
entry=${2:?usage: show_installed.sh PROGRAM DESKTOP_ENTRY [DESKTOP_HELPER SCREENSHOT.png]}
helper=${3:-}
shot=${4:-}

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
"$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tolmira$' 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
  echo "FAIL: $app showed no window named Tolmira"
  cat "$work/app.log"
  exit 1
fi
echo "show_installed: $app shows its window $window"

wm_class=$(grep -m1 '^StartupWMClass=' "$entry" | cut -d= -f2-)
[ -n "$wm_class" ] || { echo "FAIL: $entry has no StartupWMClass"; exit 1; }
classes=$(xprop -id "$window" WM_CLASS)
echo "$classes"
echo "$classes" | grep -q "\"$wm_class\"" \
  || { echo "FAIL: the window's WM_CLASS does not carry the entry's StartupWMClass $wm_class"; exit 1; }
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' \
  || { echo "FAIL: the window has no 32 x 32 icon"; exit 1; }

sleep 1.5 # past the first tick
if [ -n "$helper" ] && [ -n "$shot" ]; then
  "$helper" grab "$shot" || { echo "FAIL: no screenshot"; exit 1; }
  echo "show_installed: screenshot $shot"
fi

xdotool mousemove 60 516 click 1
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "FAIL: still running after the quit click"; exit 1; fi
wait "$app_pid"
status=$?
pids=("${pids[@]:0:1}")
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$work/app.log"; exit 1; }
echo "show_installed: the quit click ended $app with status 0"
