#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the source with
# dpkg-buildpackage, checks it with lintian (no error, no warning), installs
# it with apt-get, checks that the program, the desktop entry, the metainfo,
# the icons and the manual page are where they belong, starts /usr/bin/tolmira
# on an X display of its own, and removes the package again.
#
# Installing needs root: as root, or through sudo without a password; else
# the test is skipped (exit status 77).
#
# usage: package_check.sh SOURCE_DIR VERSION APP_ID "ICON_SIZES" DESKTOP_HELPER SCREENSHOT.png
set -u
source=${1:?} version=${2:?} id=${3:?} sizes=${4:?} helper=${5:?} shot=${6:?}
here=$(cd "$(dirname "$0")" && pwd)

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "SKIP: installing the package needs root: run the tests as root or with sudo that asks no password"
  exit 77
fi
if dpkg-query -W -f='${Status}' tolmira 2>/dev/null | grep -q 'ok installed'; then
  echo "SKIP: a tolmira package is installed on this machine already; the test does not replace it"
  exit 77
fi

# dpkg-buildpackage writes the packages into the parent of the source
# folder: a folder of the test's own, outside the checkout.
work=$(mktemp -d)
installed=0
cleanup() {
  if ((installed)); then
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y tolmira >/dev/null 2>&1
  fi
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work" # apt reads the package as its own unprivileged user
mkdir "$work/tolmira-$version"
(cd "$source" && tar --exclude-vcs --exclude='./build*' -cf - .) | tar -xf - -C "$work/tolmira-$version"

echo "package_check: dpkg-buildpackage -us -uc -b in $work"
if ! (cd "$work/tolmira-$version" && dpkg-buildpackage -us -uc -b -j"$(nproc)") >"$work/build.log" 2>&1; then
  tail -n 60 "$work/build.log"
  echo "FAIL: dpkg-buildpackage"
  exit 1
fi
deb=$work/tolmira_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$work"; echo "FAIL: no package $deb"; exit 1; }
ls "$work"/*.deb

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in fonts-liberation libqt6widgets6 libc6; do
  echo "$depends" | grep -q "\b$need\b" || fail "the package does not depend on $need"
done

# lintian: no error and no warning, on the packages and the upload.
lintian --fail-on error,warning --tag-display-limit 0 "$work"/tolmira_*.changes 2>&1 | grep -v 'running with root privileges' | tee "$work/lintian.log"
((PIPESTATUS[0] == 0)) || fail "lintian reports errors or warnings"

echo "package_check: apt-get install $deb"
if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y "$deb" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: apt-get install"
  exit 1
fi
installed=1

files=(/usr/bin/tolmira "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml"
  /usr/share/man/man1/tolmira.1.gz /usr/share/doc/tolmira/copyright /usr/share/doc/tolmira/changelog.gz)
for size in $sizes; do files+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for f in "${files[@]}"; do
  [ -f "$f" ] || fail "$f is not installed"
  dpkg -S "$f" >/dev/null 2>&1 || fail "$f does not belong to the package"
done
file -b /usr/bin/tolmira | grep -q 'stripped' || fail "/usr/bin/tolmira is not stripped"
file -b /usr/bin/tolmira | grep -q 'not stripped' && fail "/usr/bin/tolmira is not stripped"
[ -f "$work/tolmira-dbgsym_${version}_$(dpkg --print-architecture).deb" ] || fail "no -dbgsym package"
man -w tolmira >/dev/null 2>&1 || fail "man finds no page for tolmira"

bash "$here/show_installed.sh" /usr/bin/tolmira "/usr/share/applications/$id.desktop" "$helper" "$shot" \
  || fail "/usr/bin/tolmira did not run"

echo "package_check: apt-get purge tolmira"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y tolmira >"$work/remove.log" 2>&1 \
  || { cat "$work/remove.log"; fail "apt-get purge"; }
installed=0
[ ! -e /usr/bin/tolmira ] || fail "/usr/bin/tolmira is still there after the purge"
dpkg-query -W -f='${Status}' tolmira 2>/dev/null | grep -q 'ok installed' && fail "the package is still installed"

if ((failures)); then
  echo "package_check: $failures check(s) failed"
  exit 1
fi
echo "package_check: the package builds, is lintian clean, installs, runs and is removed"
