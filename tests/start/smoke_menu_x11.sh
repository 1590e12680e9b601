#!/bin/sh
# Starts the built program on a virtual X display with the X11 platform plugin, on a session
# and accessibility bus of its own, and follows its context menu over several showings there.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 1
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# Stopped from outside, as by a test's timeout, it still ends its X server and folder.
trap 'exit 1' HUP INT TERM
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
printf '0401234567\n123456789\n555\n' > "$work/drei.txt"

# The X server picks a free display itself and writes its number once it takes clients:
# two tests that ask xvfb-run for a free one at the same moment can be given the same.
Xvfb -displayfd 3 -screen 0 1920x1080x24 3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then cat "$work/xvfb.log"; exit 1; fi
  sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"

# Debian's Python holds the bindings, whatever python3 comes first in PATH.
TRELBIN="$program" dbus-run-session -- /usr/bin/python3 -B "$here/smoke_menu_x11.py" "$work/drei.txt"
