#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Clicks on Tolmira's see-through parts reach the window beneath it, while
# clicks and drags on what it draws (panels, dials, the quit button) reach
# Tolmira. The window beneath is desktop_helper's clickpad, which logs every
# button press it receives; Tolmira maps after it, over it.
#
# usage: system_clickthrough.sh TOLMIRA DESKTOP_HELPER composited|plain
#   composited: with a compositing manager; plain: without one
set -u
app=${1:?usage: system_clickthrough.sh TOLMIRA DESKTOP_HELPER composited|plain}
helper=${2:?usage: system_clickthrough.sh TOLMIRA DESKTOP_HELPER composited|plain}
mode=${3:-composited}
source "$(dirname "$0")/xsession.sh"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
desktop='#3366cc'
start_display -screen 0 1024x768x24
if [ "$mode" = composited ]; then
  "$helper" background "$desktop" || { echo "FAIL: could not set the desktop's background"; exit 1; }
  xcompmgr >"$work/xcompmgr.log" 2>&1 &
  track $!
fi
log=$work/presses
"$helper" clickpad "$desktop" "$log" &
track $!
poll 10 grep -q mapped "$log" 2>/dev/null || { echo "FAIL: the clickpad did not map"; exit 1; }

"$app" >"$work/app.log" 2>&1 &
pid=$!
track $pid
window=$(wait_window)
[ -n "$window" ] || { echo "FAIL: no window named Tolmira appeared"; cat "$work/app.log"; exit 1; }

failures=0
# The log only grows (the clickpad keeps it open): presses are looked for
# after a line count taken before the click.
lines() { wc -l <"$log"; }
pressed_since() { tail -n +$(($1 + 1)) "$log" | grep -q "^press $2 $3\$"; }
# The window takes its shape once it has drawn its first frame: until a
# click in a see-through corner comes through, the test waits.
corner_passes() {
  local from
  from=$(lines)
  xdotool mousemove 12 12 click 1
  sleep 0.3
  pressed_since "$from" 12 12
}
poll 20 corner_passes || { echo "FAIL: clicks never passed through the window's see-through corner"; exit 1; }
sleep 1.5 # past the first tick, when the pointers turn

# Through: a click at (X, Y) reaches the clickpad.
through() {
  local name=$1 x=$2 y=$3 from
  from=$(lines)
  xdotool mousemove "$x" "$y" click 1
  if poll 5 pressed_since "$from" "$x" "$y"; then
    echo "ok   $name ($x, $y) reaches the window beneath"
  else
    echo "FAIL $name ($x, $y): the click did not reach the window beneath"
    failures=$((failures + 1))
  fi
}
# A click beside Tolmira, known to reach the clickpad: once it has arrived,
# every earlier press that went there has arrived too.
settle() {
  local from
  from=$(lines)
  xdotool mousemove 800 700 click 1
  poll 5 pressed_since "$from" 800 700 || { echo "FAIL: a click beside the window did not arrive"; exit 1; }
}
# Kept: a click at (X, Y) does not reach the clickpad.
kept() {
  local name=$1 x=$2 y=$3 from
  from=$(lines)
  xdotool mousemove "$x" "$y" click 1
  settle
  if pressed_since "$from" "$x" "$y"; then
    echo "FAIL $name ($x, $y): the click went through Tolmira"
    failures=$((failures + 1))
  else
    echo "ok   $name ($x, $y) stays with Tolmira"
  fi
}

through "beside the window" 800 300
through "top-left corner of the Sky pane" 12 12
through "between the reticle panes" 332 100
through "bottom-right corner of the Tak pane" 652 324
through "strip above the upper panel" 300 338
through "between the two panels" 300 447
through "right of the panels" 670 400
through "below the lower panel" 300 561
kept "plate of the upper panel" 330 391
kept "field of the upper panel" 184 372
kept "outer ring of the Tak pane" 496 32
kept "pivot of the Tak pointer" 496 168

# A drag on the degrees dial turns it: the longitude's figures change.
"$helper" grab "$work/before.png"
from=$(lines)
before=$("$helper" digest "$work/before.png" 136 469 164 25)
xdotool mousemove 164 516 mousedown 1 mousemove 150 526 mousemove 130 520 mousemove 124 516 mouseup 1
settle
changed() {
  "$helper" grab "$work/after.png" && [ "$("$helper" digest "$work/after.png" 136 469 164 25)" != "$before" ]
}
if poll 10 changed; then
  echo "ok   a drag on the degrees dial changed the longitude"
else
  echo "FAIL a drag on the degrees dial left the longitude as it was"
  failures=$((failures + 1))
fi
if pressed_since "$from" 164 516 || pressed_since "$from" 124 516; then
  echo "FAIL the press on the degrees dial went through Tolmira"
  failures=$((failures + 1))
fi

# The quit button ends the program.
from=$(lines)
xdotool mousemove 60 516 click 1
wait_exit $pid
if [ "$status" != 0 ]; then
  echo "FAIL the quit click: status $status"
  failures=$((failures + 1))
elif settle && pressed_since "$from" 60 516; then
  echo "FAIL the quit click went through Tolmira too"
  failures=$((failures + 1))
else
  echo "ok   the quit click ended the program with status 0"
fi

if ((failures)); then
  echo "system_clickthrough ($mode): $failures probe(s) failed"
  exit 1
fi
echo "system_clickthrough ($mode): clicks pass where nothing is drawn and stay where it is"
