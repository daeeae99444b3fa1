#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file of the checkout names its licence in an SPDX
# line at its top (after the #! line of a script):
#   // SPDX-License-Identifier: GPL-3.0-or-later    (C++)
#   # SPDX-License-Identifier: GPL-3.0-or-later     (scripts, CMake)
# Source files: C++ sources and headers, CMake files, shell scripts and every
# other file that starts with #!.
#
# usage: spdx_check.sh SOURCE_DIR
set -u
source=${1:?usage: spdx_check.sh SOURCE_DIR}
cd "$source" || exit 1
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files)
else
  files=$(find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||')
fi

checked=0 failures=0
while IFS= read -r f; do
  [ -f "$f" ] || continue
  case $f in
    *.cpp | *.h | *.sh | *.cmake | CMakeLists.txt | */CMakeLists.txt | debian/rules) ;;
    *) [ "$(head -c 2 "$f")" = '#!' ] || continue ;;
  esac
  checked=$((checked + 1))
  first=$(sed -n 1p "$f")
  line=$first
  [[ $first == '#!'* ]] && line=$(sed -n 2p "$f")
  if ! [[ $line =~ ^(//|#)\ SPDX-License-Identifier:\ GPL-3\.0-or-later$ ]]; then
    echo "FAIL $f: no SPDX-License-Identifier line at the top"
    failures=$((failures + 1))
  fi
done <<<"$files"

if ((failures)); then
  echo "spdx_check: $failures of $checked source files lack the line"
  exit 1
fi
echo "spdx_check: all $checked source files carry their SPDX line"
