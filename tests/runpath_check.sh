#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that no program of the build carries an empty or relative entry in
# its RUNPATH or RPATH: the dynamic loader reads such an entry as the current
# directory and would look for Qt's libraries there first.
#
# usage: runpath_check.sh PROGRAM...
set -u
failures=0
for program in "$@"; do
  if ! readelf -h "$program" >/dev/null 2>&1; then
    echo "FAIL $program: not a program"
    failures=$((failures + 1))
    continue
  fi
  paths=$(readelf -d "$program" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
  if [ -z "$paths" ]; then
    echo "ok   $program: no RUNPATH"
    continue
  fi
  bad=0
  while IFS= read -r path; do
    # Split at every colon, keeping empty entries (a leading, doubled or
    # trailing colon).
    IFS=: read -r -a entries <<<"$path:"
    for entry in "${entries[@]}"; do
      case $entry in
        /* | '$ORIGIN' | '$ORIGIN/'*) ;;
        *) bad=1 ;;
      esac
    done
    # A path ending in a colon has an empty last entry, which the split above
    # drops with the colon it added.
    [[ $path == *: ]] && bad=1
  done <<<"$paths"
  if ((bad)); then
    echo "FAIL $program: RUNPATH [$paths] has an empty or relative entry"
    failures=$((failures + 1))
  else
    echo "ok   $program: RUNPATH [$paths]"
  fi
done
exit $((failures > 0))
