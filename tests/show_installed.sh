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

source "$(dirname "$0")/xsession.sh"
start_display -screen 0 1024x768x24

unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
"$app" >"$work/app.log" 2>&1 &
app_pid=$!
track $app_pid
window=$(wait_window)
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
wait_exit "$app_pid"
[ "$status" = running ] && { echo "FAIL: still running after the quit click"; exit 1; }
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$work/app.log"; exit 1; }
echo "show_installed: the quit click ended $app with status 0"
