#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tolmira on an X desktop without a compositing manager: the desktop shows
# where the window draws nothing (not black), the artwork where it draws,
# and no black fringes round it. A compositing manager started meanwhile
# brings the blended look (soft shadows tinted by the desktop) back by
# itself, and stopping it again brings back the shaped window.
#
# usage: system_plain_desktop.sh TOLMIRA DESKTOP_HELPER SCREENSHOT_PREFIX
#   screenshots: PREFIX-plain.png, PREFIX-composited.png, PREFIX-again.png
set -u
app=${1:?usage: system_plain_desktop.sh TOLMIRA DESKTOP_HELPER SCREENSHOT_PREFIX}
helper=${2:?usage: system_plain_desktop.sh TOLMIRA DESKTOP_HELPER SCREENSHOT_PREFIX}
prefix=${3:?usage: system_plain_desktop.sh TOLMIRA DESKTOP_HELPER SCREENSHOT_PREFIX}
source "$(dirname "$0")/xsession.sh"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
desktop='#3366cc'
start_display -screen 0 1024x768x24
xsetroot -solid "$desktop"
"$helper" background "$desktop" || { echo "FAIL: could not set the desktop's background"; exit 1; }

"$app" >"$work/app.log" 2>&1 &
pid=$!
track $pid
window=$(wait_window)
[ -n "$window" ] || { echo "FAIL: no window named Tolmira appeared"; cat "$work/app.log"; exit 1; }

hex() { printf '%d' "0x$1"; }
near() { # COLOUR WANT TOLERANCE
  local i g w
  for i in 1 3 5; do
    g=$(hex "${1:i:2}")
    w=$(hex "${2:i:2}")
    ((g - w > $3 || w - g > $3)) && return 1
  done
  return 0
}
# Where the window draws nothing, and what it draws.
see_through=("12 12" "332 100" "652 324" "300 338" "300 447" "670 400" "300 561")
drawn=("330 391 #a898a8" "110 520 #a898a8" "184 372 #282832" "60 522 #00ff00")
# the desktop at every see-through point and the artwork at every drawn one
looks_shaped() {
  local shot=$1 p x y c
  "$helper" grab "$shot" || return 1
  for p in "${see_through[@]}"; do
    read -r x y <<<"$p"
    near "$("$helper" pixel "$shot" "$x" "$y")" "$desktop" 0 || return 1
  done
  for p in "${drawn[@]}"; do
    read -r x y c <<<"$p"
    near "$("$helper" pixel "$shot" "$x" "$y")" "$c" 2 || return 1
  done
}
# the desktop tinted blue-dark beneath a soft shadow: blended, not drawn grey
blended_shadow() {
  local got
  got=$("$helper" pixel "$1" "$2" "$3")
  local r b
  r=$(hex "${got:1:2}")
  b=$(hex "${got:5:2}")
  ((b < 0xcc - 8 && b - r > 0x30))
}
report() {
  local shot=$1 p x y
  for p in "${see_through[@]}" "${drawn[@]}" "300 441" "651 500"; do
    read -r x y _ <<<"$p"
    echo "     ($x, $y) $("$helper" pixel "$shot" "$x" "$y")"
  done
}
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}
# No black fringe: the strips round the panels and panes, where only the
# edges of shadows, bevels and rings fall, hold no near-black pixel.
strips=("0 0 680 8" "0 328 680 8" "0 434 680 14" "0 546 680 17" "644 330 36 233" "0 330 8 233")
no_black() {
  local area n
  for area in "${strips[@]}"; do
    # shellcheck disable=SC2086
    n=$("$helper" count "$1" $area '#000000' 16)
    ((n == 0)) || return 1
  done
}
black_report() {
  local area
  for area in "${strips[@]}"; do
    # shellcheck disable=SC2086
    echo "     strip ($area): $("$helper" count "$1" $area '#000000' 16) near-black pixels"
  done
}
plain() { looks_shaped "$1" && no_black "$1"; }

if poll 20 plain "$prefix-plain.png"; then
  echo "ok   without a compositing manager: the desktop where nothing is drawn, the artwork where it is, no black fringes"
else
  fail "without a compositing manager the window does not show the desktop and its artwork:"
  report "$prefix-plain.png"
  black_report "$prefix-plain.png"
fi

xcompmgr >"$work/xcompmgr.log" 2>&1 &
compositor=$!
track $compositor
composited() {
  looks_shaped "$prefix-composited.png" && blended_shadow "$prefix-composited.png" 300 441 \
    && blended_shadow "$prefix-composited.png" 651 500
}
if poll 20 composited; then
  echo "ok   a compositing manager started: the shadows are blended with the desktop again"
else
  fail "with the compositing manager started the shadows are not blended:"
  report "$prefix-composited.png"
fi

kill $compositor
wait $compositor 2>/dev/null
if poll 20 plain "$prefix-again.png"; then
  echo "ok   the compositing manager stopped: the shaped window is back, no black fringes"
else
  fail "with the compositing manager stopped the window does not show the desktop:"
  report "$prefix-again.png"
  black_report "$prefix-again.png"
fi

kill -0 $pid 2>/dev/null || fail "Tolmira ended during the test"
if ((failures)); then
  echo "system_plain_desktop: $failures probe(s) failed"
  exit 1
fi
echo "system_plain_desktop: shaped without a compositing manager, blended with one"
