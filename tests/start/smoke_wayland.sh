#!/bin/sh
# Starts the built program natively on a headless Wayland compositor: its window comes up on the
# screen and its buttons show the loaded numbers; a missing file brings up the error box there;
# a long number's rows scroll, their scroll bar whole at the window's right edge.
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# The compositor's socket lives in the runtime folder, and a socket's path may hold only 108
# bytes: so the folder is a short one of its own, whatever TMPDIR says.
runtime=$(mktemp -d /tmp/trelbin-wl.XXXXXX) || exit 1
weston_pid=""
trap '[ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; rm -rf "$runtime"' EXIT
# Stopped from outside, as by a test's timeout, it still ends its compositor and folder.
trap 'exit 1' HUP INT TERM
export XDG_RUNTIME_DIR="$runtime"
unset DISPLAY AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS

. "$here/weston.sh"
starte_weston "$runtime/weston.log" || exit 1

# The accessibility bus comes with a session bus of the test's own. Debian's Python holds the
# bindings, whatever python3 comes first in PATH.
failed=0
for check in loaded missing rows; do
  mkdir "$runtime/$check"
  TRELBIN="$program" dbus-run-session -- /usr/bin/python3 -B "$here/smoke_wayland.py" "$check" "$runtime/$check" \
    2> "$runtime/$check.log" || { failed=1; cat "$runtime/$check.log" "$runtime/$check/program.log" 2>/dev/null; }
done
exit $failed
