#!/bin/sh
# Starts the built program on a virtual X display with the X11 platform plugin, on a session
# and accessibility bus of its own, and recalls a number there with real key events.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
printf '0401234567\n123456789\n' > "$work/zwei.txt"
# Debian's Python holds the bindings, whatever python3 comes first in PATH.
TRELBIN="$program" sh "$here/eigener_x.sh" 1920x1080x24 \
  dbus-run-session -- /usr/bin/python3 -B "$here/smoke_recall_x11.py" "$work/zwei.txt"
