#!/bin/sh
# Starts the built program on a virtual X display with the X11 platform plugin, on a session
# and accessibility bus of its own, with the recall's choices on its command line, and
# recalls a number of 200 digits a part at a time there with real key events.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
# Stopped from outside, as by a test's timeout, it still removes its folder.
trap 'exit 1' HUP INT TERM
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
# Debian's Python holds the bindings, whatever python3 comes first in PATH.
TRELBIN="$program" sh "$here/eigener_x.sh" 1920x1080x24 \
  dbus-run-session -- /usr/bin/python3 -B "$here/smoke_teile_x11.py" "$work/zweihundert.txt"
