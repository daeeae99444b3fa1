# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the system tests (sourced): X displays of their own, started
# programs stopped on exit, and waits that poll instead of sleeping long.
#
#   start_display [XVFB ARGS...]  starts Xvfb on a display number of its own
#                                 choosing and exports DISPLAY
#   track PID                     PID is stopped when the test ends
#   wait_window                   prints the id of Tolmira's mapped window,
#                                 empty after 20 seconds without one
#   wait_exit PID [SECONDS]       waits for PID to end (default 20 s) and
#                                 sets $status to its exit status, or to
#                                 "running" if it did not end
#   poll SECONDS COMMAND...       runs COMMAND every 0.2 s until it succeeds;
#                                 fails if it never did within SECONDS
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

track() { pids+=("$1"); }

start_display() {
  local file="$work/display.$RANDOM"
  Xvfb -displayfd 3 -noreset "$@" -nolisten tcp 3>"$file" >"$work/xvfb.log" 2>&1 &
  track $!
  for _ in $(seq 150); do [ -s "$file" ] && break; sleep 0.1; done
  [ -s "$file" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  DISPLAY=:$(head -n 1 "$file")
  export DISPLAY
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

wait_window() {
  timeout 20 xdotool search --sync --onlyvisible --name '^Tolmira$' 2>/dev/null | head -n 1
}

wait_exit() {
  local pid=$1 seconds=${2:-20}
  for _ in $(seq $((seconds * 10))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    status=running
    return
  fi
  wait "$pid"
  status=$?
}

poll() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 5))); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}
