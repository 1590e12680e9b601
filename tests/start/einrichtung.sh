#!/bin/sh
# Starts the built program for real on a German desktop and looks from outside at what it sets
# up for its run: on a virtual X display, driven over AT-SPI, Qt's file dialog speaks German and,
# opened and cancelled, leaves no settings behind; the window names the desktop entry, on X11
# where Qt tells it there and on a headless Wayland compositor as the window's app id.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# The compositor's socket lives in the runtime folder, and a socket's path may hold only 108
# bytes: so the folder is a short one of its own, whatever TMPDIR says.
work=$(mktemp -d /tmp/trelbin-ein.XXXXXX) || exit 1
weston_pid=""
trap '[ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; rm -rf "$work"' EXIT
# Stopped from outside, as by a test's timeout, it still ends its compositor and folder.
trap 'exit 1' HUP INT TERM
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY LC_ALL LC_MESSAGES
# Qt's own file dialog, not one of a desktop's platform theme.
unset QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP

# A German desktop, and a user of the test's own, whose folders are looked at afterwards.
mkdir -m 700 "$work/run" && mkdir "$work/home" "$work/config" || exit 1
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
export LANG=de_DE.UTF-8 LANGUAGE=de TRELBIN="$program"

# The accessibility bus comes with a session bus of the test's own. Debian's Python holds the
# bindings, whatever python3 comes first in PATH.
failed=0
sh "$here/eigener_x.sh" 1920x1080x24 \
  dbus-run-session -- /usr/bin/python3 -B "$here/einrichtung.py" x11 "$work" 2> "$work/x11-check.log" ||
  { failed=1; cat "$work/x11-check.log" "$work/x11.log" 2>/dev/null; }

. "$here/weston.sh"
starte_weston "$work/weston.log" || exit 1
dbus-run-session -- /usr/bin/python3 -B "$here/einrichtung.py" wayland "$work" 2> "$work/wayland-check.log" ||
  { failed=1; cat "$work/wayland-check.log"; }
exit $failed
