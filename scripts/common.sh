# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run-app, run-tests and make-deb: sourced from the checkout's
# top folder.

# The build and the program run as the owner of the checkout: when root runs
# a script in a user's checkout (for instance through sudo), that user, so
# that no file in the checkout belongs to root and no window of the user's
# session is opened by root.
as_owner=()
if [ "$(id -u)" -eq 0 ] && [ "$(stat -c %u .)" -ne 0 ]; then
  as_owner=(runuser -u "$(stat -c %U .)" --)
fi

# configure DIR CMAKE_ARGS...: configures a Ninja build in DIR. A folder made
# by another generator, or for another source folder, is made anew; one that
# holds files of another user stops the script with a line saying what to do.
configure() {
  local dir=$1
  shift
  if [ -e "$dir" ]; then
    local me foreign
    me=$("${as_owner[@]}" id -u)
    foreign=$(find "$dir" ! -user "$me" -print -quit 2>/dev/null || true)
    if [ -n "$foreign" ]; then
      echo "tolmira: $dir/ holds files of $(stat -c %U "$foreign") (left by a run as another user); remove it (sudo rm -rf $dir) and run again" >&2
      exit 1
    fi
  fi
  if [ -f "$dir/CMakeCache.txt" ]; then
    local generator home
    generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$dir/CMakeCache.txt")
    home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$dir/CMakeCache.txt")
    if [ "$generator" != Ninja ]; then
      echo "tolmira: $dir/ was made by the generator ${generator:-(unknown)}; making it anew with Ninja"
      rm -rf "$dir"
    elif [ "$home" != "$PWD" ]; then
      echo "tolmira: $dir/ was made for the source in ${home:-another folder}; making it anew"
      rm -rf "$dir"
    fi
  fi
  "${as_owner[@]}" cmake -S . -B "$dir" -G Ninja "$@"
}
