#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The session's ways of ending Tolmira end it as the quit button does, with
# status 0: SIGTERM (the session ending), SIGINT (Ctrl+C in its terminal),
# SIGHUP (its terminal closing), and its window destroyed by another client.
#
# usage: system_signals.sh PATH_TO_TOLMIRA
set -u
app=${1:?usage: system_signals.sh PATH_TO_TOLMIRA}
# Job control: the program is started as from an interactive shell, which
# does not make it ignore SIGINT as a plain background job would.
set -m
source "$(dirname "$0")/xsession.sh"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
start_display -screen 0 1024x768x24
failures=0

# end NAME COMMAND: starts Tolmira, runs COMMAND (with $pid and $window set)
# once its window shows, and expects the program to end with status 0.
end() {
  local name=$1 command=$2
  "$app" >"$work/app.log" 2>&1 &
  pid=$!
  track $pid
  window=$(wait_window)
  if [ -z "$window" ]; then
    echo "FAIL $name: no window appeared"
    failures=$((failures + 1))
    return
  fi
  sleep 1.2 # into the ticks, where the program spends its life
  eval "$command"
  wait_exit $pid
  if [ "$status" = 0 ]; then
    echo "ok   $name: status 0"
  else
    echo "FAIL $name: status $status, expected 0"
    [ "$status" = running ] && kill -KILL $pid
    cat "$work/app.log"
    failures=$((failures + 1))
  fi
}
end "SIGTERM" 'kill -TERM $pid'
end "SIGINT" 'kill -INT $pid'
end "SIGHUP" 'kill -HUP $pid'
end "window destroyed from outside" 'xdotool windowclose $window'

if ((failures)); then
  echo "system_signals: $failures case(s) failed"
  exit 1
fi
echo "system_signals: every way of ending gave status 0"
