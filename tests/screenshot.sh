#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Tolmira on an X display of its own with a compositing manager over a
# solid blue desktop, takes a screenshot, and checks by probing its pixels
# that the desktop shows through wherever the window draws nothing, that the
# drop shadows tint it, and that the panels and texts have their look.
#
# usage: screenshot.sh PATH_TO_TOLMIRA PATH_TO_DESKTOP_HELPER SCREENSHOT.png
set -u
app=${1:?usage: screenshot.sh TOLMIRA DESKTOP_HELPER SCREENSHOT.png}
helper=${2:?usage: screenshot.sh TOLMIRA DESKTOP_HELPER SCREENSHOT.png}
shot=${3:?usage: screenshot.sh TOLMIRA DESKTOP_HELPER SCREENSHOT.png}
desktop='#3366cc'

source "$(dirname "$0")/xsession.sh"
# The server must not reset when its last client leaves: the desktop's
# background picture is kept in it between the helper's runs (start_display
# starts every server with -noreset).
start_display -screen 0 1024x768x24

# The desktop: a solid colour, published as the root's background picture so
# that the compositing manager paints it beneath the windows (without one it
# paints its own grey).
xsetroot -solid "$desktop"
"$helper" background "$desktop" || { echo "FAIL: could not set the desktop's background"; exit 1; }
xcompmgr >"$work/xcompmgr.log" 2>&1 &
track $!
sleep 0.5

unset QT_SCALE_FACTOR WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$app" >"$work/app.log" 2>&1 &
app_pid=$!
track $app_pid
for _ in $(seq 150); do
  xwininfo -root -tree 2>/dev/null | grep -q '"Tolmira"' && break
  kill -0 "$app_pid" 2>/dev/null || { echo "FAIL: Tolmira ended early"; cat "$work/app.log"; exit 1; }
  sleep 0.1
done
xwininfo -root -tree | grep -q '"Tolmira"' || { echo "FAIL: no window named Tolmira appeared"; exit 1; }
sleep 2 # past the first tick and the compositor's repaint

"$helper" grab "$shot" || { echo "FAIL: no screenshot"; exit 1; }
echo "screenshot: $shot"

failures=0
hex() { printf '%d' "0x$1"; }
# expect NAME X Y COLOUR TOLERANCE: the pixel is within TOLERANCE of COLOUR.
expect() {
  local name=$1 x=$2 y=$3 want=$4 tol=$5 got
  got=$("$helper" pixel "$shot" "$x" "$y")
  local ok=1 i
  for i in 1 3 5; do
    local g w
    g=$(hex "${got:i:2}")
    w=$(hex "${want:i:2}")
    ((g - w > tol || w - g > tol)) && ok=0
  done
  if ((ok)); then
    echo "ok   $name ($x, $y) $got"
  else
    echo "FAIL $name ($x, $y): $got, expected $want"
    failures=$((failures + 1))
  fi
}
# tinted NAME X Y: darker than the desktop, yet not black: a shadow over it.
tinted() {
  local name=$1 x=$2 y=$3 got b
  got=$("$helper" pixel "$shot" "$x" "$y")
  b=$(hex "${got:5:2}")
  if ((b < 0xcc - 8 && b > 0x20)); then
    echo "ok   $name ($x, $y) $got"
  else
    echo "FAIL $name ($x, $y): $got is not the desktop under a soft shadow"
    failures=$((failures + 1))
  fi
}
# atleast NAME X Y W H COLOUR TOLERANCE N: at least N pixels of the colour.
atleast() {
  local name=$1 n
  n=$("$helper" count "$shot" "$2" "$3" "$4" "$5" "$6" "$7")
  if ((n >= $8)); then
    echo "ok   $name: $n pixels of $6"
  else
    echo "FAIL $name: $n pixels of $6, expected at least $8"
    failures=$((failures + 1))
  fi
}

# The desktop shows through where the window draws nothing.
expect "desktop beside the window" 800 300 "$desktop" 0
expect "between the reticle panes" 332 100 "$desktop" 0
expect "top-left corner of the Sky pane" 12 12 "$desktop" 0
expect "bottom-right corner of the Tak pane" 652 324 "$desktop" 0
expect "strip above the upper panel" 300 338 "$desktop" 0
expect "between the two panels" 300 447 "$desktop" 0
expect "right of the panels" 670 400 "$desktop" 0
expect "below the lower panel" 300 560 "$desktop" 0
# The drop shadows tint it.
tinted "shadow below the upper panel" 300 441
tinted "shadow right of the lower panel" 651 500
# The panels and their fields.
expect "plate of the upper panel" 330 391 '#a898a8' 2
expect "plate where the lower panel has no field" 110 520 '#a898a8' 2
expect "field of the upper panel" 184 372 '#282832' 2
expect "shaded top edge of an upper field" 184 355 '#0a0a0d' 2
expect "flat top edge of a lower field" 475 514 '#282832' 2
expect "power symbol" 60 522 '#00ff00' 0
# Chartreuse texts in every field.
atleast "text of Pre. Peak" 41 355 260 25 '#7fff00' 6 40
atleast "text of Next Peak" 366 355 260 25 '#7fff00' 6 40
atleast "text of Time From" 41 402 260 25 '#7fff00' 6 40
atleast "text of Time To" 366 402 260 25 '#7fff00' 6 40
atleast "text of the longitude" 40 467 261 25 '#7fff00' 6 40
atleast "text of SMGT" 365 467 261 25 '#7fff00' 6 40
atleast "text of SMLT" 365 514 261 25 '#7fff00' 6 40
atleast "gold halo" 41 355 260 25 '#ffd700' 60 20

kill -0 "$app_pid" 2>/dev/null || { echo "FAIL: Tolmira ended during the test"; exit 1; }
if ((failures)); then
  echo "screenshot: $failures probe(s) failed"
  exit 1
fi
echo "screenshot: the desktop shows through and the look is there"
