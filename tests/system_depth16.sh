#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tolmira on a 16-bit X display, as many VNC servers give: no visual with an
# alpha channel, so the window is shaped to its drawn part over the desktop.
# Its clock runs an hour a second (tests/fastclock.cpp), so the pointers turn
# at about every tick; after several turns each pane still shows one pointer,
# with no copies of the earlier ones left behind.
#
# usage: system_depth16.sh TOLMIRA DESKTOP_HELPER FASTCLOCK.so SCREENSHOT_PREFIX
set -u
app=${1:?usage: system_depth16.sh TOLMIRA DESKTOP_HELPER FASTCLOCK.so SCREENSHOT_PREFIX}
helper=${2:?usage: system_depth16.sh TOLMIRA DESKTOP_HELPER FASTCLOCK.so SCREENSHOT_PREFIX}
fastclock=${3:?usage: system_depth16.sh TOLMIRA DESKTOP_HELPER FASTCLOCK.so SCREENSHOT_PREFIX}
prefix=${4:?usage: system_depth16.sh TOLMIRA DESKTOP_HELPER FASTCLOCK.so SCREENSHOT_PREFIX}
source "$(dirname "$0")/xsession.sh"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
desktop='#3366cc'
start_display -screen 0 1024x768x16
xsetroot -solid "$desktop"

TOLMIRA_CLOCK_SPEED=3600 LD_PRELOAD=$fastclock "$app" >"$work/app.log" 2>&1 &
pid=$!
track $pid
window=$(wait_window)
[ -n "$window" ] || { echo "FAIL: no window named Tolmira appeared"; cat "$work/app.log"; exit 1; }

# The pointers' white, counted in each pane: one pointer's worth stays
# about the same from turn to turn; copies left behind add up.
# Near-white, so that a line's smoothed edges count too, whatever its slant.
sky() { "$helper" count "$1" 8 8 320 320 '#ffffff' 100; }
tak() { "$helper" count "$1" 336 8 320 320 '#ffffff' 100; }
turns=0
last=
first_sky=0 first_tak=0
for _ in $(seq 150); do
  "$helper" grab "$work/shot.png" || { echo "FAIL: no screenshot"; exit 1; }
  now=$("$helper" digest "$work/shot.png" 336 8 320 320)
  if [ -n "$last" ] && [ "$now" != "$last" ]; then
    turns=$((turns + 1))
    if ((turns == 1)); then
      first_sky=$(sky "$work/shot.png")
      first_tak=$(tak "$work/shot.png")
      cp "$work/shot.png" "$prefix-first.png"
    fi
    ((turns == 8)) && break
  fi
  last=$now
  sleep 0.2
done
cp "$work/shot.png" "$prefix-last.png"
echo "screenshots: $prefix-first.png, $prefix-last.png"
((turns == 8)) || { echo "FAIL: the pointers turned $turns times, expected 8"; exit 1; }

failures=0
for pane in sky tak; do
  first_var=first_$pane
  first=${!first_var}
  final=$($pane "$prefix-last.png")
  if ((final * 20 <= first * 23 && final * 23 >= first * 20)); then
    echo "ok   $pane pane: $first white pixels after the first turn, $final after the eighth"
  else
    echo "FAIL $pane pane: $first white pixels after the first turn, $final after the eighth: copies are left behind"
    failures=$((failures + 1))
  fi
done
# The desktop's colour as this display holds it, beside the window.
desktop=$("$helper" pixel "$prefix-last.png" 800 300)
for p in "12 12" "332 100" "670 400"; do
  read -r x y <<<"$p"
  got=$("$helper" pixel "$prefix-last.png" "$x" "$y")
  if [ "$got" = "$desktop" ]; then
    echo "ok   the desktop shows at ($x, $y)"
  else
    echo "FAIL ($x, $y) shows $got, not the desktop"
    failures=$((failures + 1))
  fi
done
kill -0 $pid 2>/dev/null || { echo "FAIL: Tolmira ended during the test"; exit 1; }
if ((failures)); then
  echo "system_depth16: $failures probe(s) failed"
  exit 1
fi
echo "system_depth16: the pointers turned 8 times and left nothing behind"
