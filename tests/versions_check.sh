#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the Debian package's changelog names the version and release
# day that the build gives the program (project(VERSION) and
# TOLMIRA_RELEASE_DATE), which reach the metainfo and the manual page.
#
# usage: versions_check.sh SOURCE_DIR VERSION RELEASE_DATE
set -u
source=${1:?} version=${2:?} date=${3:?}
changelog=$source/debian/changelog
got_version=$(dpkg-parsechangelog -l "$changelog" -S Version)
got_date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
status=0
if [ "$got_version" != "$version" ]; then
  echo "FAIL: debian/changelog is at version $got_version, the build at $version"
  status=1
fi
if [ "$got_date" != "$date" ]; then
  echo "FAIL: debian/changelog dates the release $got_date, the build $date"
  status=1
fi
((status)) || echo "versions_check: version $version of $date in the build and in debian/changelog"
exit $status
