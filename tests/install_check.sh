#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix with `cmake --install` and
# checks that every file a desktop and a user look for is there, and nothing
# else: the program, the desktop entry, the AppStream metainfo, the menu
# icon at every size drawn, the manual page and the licence. Validates the
# desktop entry and the metainfo, checks that the version reached the
# metainfo and the manual page, and starts the installed program on an X
# display of its own.
#
# usage: install_check.sh BUILD_DIR SOURCE_DIR VERSION APP_ID "ICON_SIZES" DESKTOP_HELPER SCREENSHOT.png
set -u
build=${1:?} source=${2:?} version=${3:?} id=${4:?} sizes=${5:?} helper=${6:?} shot=${7:?}
here=$(cd "$(dirname "$0")" && pwd)

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; echo "FAIL: cmake --install"; exit 1; }
rm -f "$prefix.log"

entry=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
expected=(bin/tolmira "$entry" "$metainfo" share/man/man1/tolmira.1 share/doc/tolmira/LICENSE)
for size in $sizes; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done

# Every expected file, and no other.
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$installed" != "$wanted" ]; then
  fail "the installed files differ from the expected ones (< installed, > expected):"
  diff <(echo "$installed") <(echo "$wanted")
fi
[ -x "$prefix/bin/tolmira" ] || fail "bin/tolmira is not executable"
for size in $sizes; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || continue
  file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" \
    || fail "$icon is not a $size x $size RGBA picture: $(file -b "$icon")"
done
cmp -s "$source/LICENSE" "$prefix/share/doc/tolmira/LICENSE" || fail "the installed licence is not LICENSE"

# The installed program has no RUNPATH: Qt comes from the system's folders.
if readelf -d "$prefix/bin/tolmira" | grep -Eq '\((RUNPATH|RPATH)\)'; then
  fail "the installed program carries a library search path: $(readelf -d "$prefix/bin/tolmira" | grep -E 'R(UN)?PATH')"
fi

# The desktop entry: valid, and naming the installed program and icon.
out=$(desktop-file-validate "$prefix/$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate says: $out"
grep -qx 'Exec=tolmira' "$prefix/$entry" || fail "the entry does not start tolmira"
grep -qx "Icon=$id" "$prefix/$entry" || fail "the entry's icon is not $id"

# The metainfo: valid without errors or warnings, for this id and version.
out=$(appstreamcli validate --no-net --no-color "$prefix/$metainfo" 2>&1)
status=$?
echo "$out"
if ((status != 0)) || echo "$out" | grep -Eq '^[EW]:'; then fail "appstreamcli validate found errors or warnings"; fi
grep -q "<id>$id</id>" "$prefix/$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/$metainfo" || fail "the metainfo does not launch $id.desktop"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/$metainfo" || fail "no project licence"
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$prefix/$metainfo" || fail "no metadata licence"
grep -q "<release version=\"$version\"" "$prefix/$metainfo" || fail "no release $version in the metainfo"

# The manual page: this version, and formatted without a warning.
grep -q "^\.TH TOLMIRA 1 \"[0-9-]*\" \"Tolmira $version\"" "$prefix/share/man/man1/tolmira.1" || fail "the manual page is not of version $version"
out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/tolmira.1" 2>&1 >/dev/null)
[ -z "$out" ] || fail "the manual page formats with warnings: $out"

# The installed program runs.
bash "$here/show_installed.sh" "$prefix/bin/tolmira" "$prefix/$entry" "$helper" "$shot" || fail "the installed program did not run"

if ((failures)); then
  echo "install_check: $failures check(s) failed"
  exit 1
fi
echo "install_check: cmake --install gives every file, valid, of version $version, and the program runs"
