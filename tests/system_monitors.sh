#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two monitors side by side, the primary one on the right (RandR 1.5
# monitors on one wide Xvfb screen): Tolmira opens at the primary's top-left
# corner, not at the corner of the whole desktop.
#
# usage: system_monitors.sh PATH_TO_TOLMIRA
set -u
app=${1:?usage: system_monitors.sh PATH_TO_TOLMIRA}
source "$(dirname "$0")/xsession.sh"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
start_display -screen 0 2048x768x24
xrandr --setmonitor LEFT 1024/270x768/203+0+0 none || { echo "FAIL: could not make the left monitor"; exit 1; }
# A leading '*' makes a monitor the primary one.
xrandr --setmonitor '*RIGHT' 1024/270x768/203+1024+0 none || { echo "FAIL: could not make the right monitor"; exit 1; }
xrandr --listmonitors

"$app" >"$work/app.log" 2>&1 &
pid=$!
track $pid
window=$(wait_window)
[ -n "$window" ] || { echo "FAIL: no window named Tolmira appeared"; cat "$work/app.log"; exit 1; }
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
echo "$geometry" | grep -q 'Position: 1024,0' || { echo "FAIL: the window is not at the primary monitor's top-left corner (1024, 0)"; exit 1; }
echo "$geometry" | grep -q 'Geometry: 680x563' || { echo "FAIL: client area is not 680x563"; exit 1; }
echo "system_monitors: the window opened at the primary monitor's corner"
