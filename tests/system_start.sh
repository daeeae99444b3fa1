#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How Tolmira starts where the session is not as it should be: with its
# standard descriptors closed it still shows its window; with no display to
# open it says in one line which display and why, and ends with status 1
# instead of aborting.
#
# usage: system_start.sh PATH_TO_TOLMIRA
set -u
app=${1:?usage: system_start.sh PATH_TO_TOLMIRA}
source "$(dirname "$0")/xsession.sh"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY WAYLAND_SOCKET QT_SCALE_FACTOR XDG_SESSION_TYPE
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# Closed descriptors: the window shows, and a signal still ends the program.
start_display -screen 0 1024x768x24
closed() {
  local name=$1
  shift
  ( "$@" ) &
  local pid=$!
  track $pid
  local window
  window=$(wait_window)
  if [ -z "$window" ]; then
    fail "$name: no window appeared"
    kill -KILL $pid 2>/dev/null
    return
  fi
  kill -TERM $pid
  wait_exit $pid
  [ "$status" = 0 ] || { fail "$name: ended with $status after SIGTERM"; return; }
  echo "ok   $name: the window showed"
}
closed "standard error closed" sh -c 'exec "$0" 2>&-' "$app"
closed "all three closed" sh -c 'exec "$0" <&- >&- 2>&-' "$app"

# No display: NAME PATTERN ENV-ARGS...: one line matching PATTERN, status 1.
nodisplay() {
  local name=$1 pattern=$2
  shift 2
  env "$@" "$app" >"$work/out" 2>"$work/err" </dev/null &
  local pid=$!
  track $pid
  wait_exit $pid
  local lines
  lines=$(wc -l <"$work/err")
  if [ "$status" != 1 ]; then
    fail "$name: status $status, expected 1: $(head -c 300 "$work/err")"
  elif [ "$lines" != 1 ] || [ -s "$work/out" ]; then
    fail "$name: $lines lines on standard error, expected one: $(head -c 300 "$work/err")"
  elif ! grep -q -- "$pattern" "$work/err"; then
    fail "$name: \"$(cat "$work/err")\" does not say \"$pattern\""
  else
    echo "ok   $name: $(cat "$work/err")"
  fi
}
nodisplay "DISPLAY unset" "DISPLAY is not set" -u DISPLAY
n=90
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
nodisplay "no server at the display" ":$n\": not found" DISPLAY=:$n

# A server that wants a cookie the program does not have.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -f "$work/cookies" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
start_display -screen 0 640x480x24 -auth "$work/cookies"
: >"$work/no-cookies"
nodisplay "a server that refuses" "$DISPLAY\": refused" XAUTHORITY="$work/no-cookies"

if ((failures)); then
  echo "system_start: $failures case(s) failed"
  exit 1
fi
echo "system_start: closed descriptors and missing displays handled"
