#!/bin/sh
# Runs a command on a virtual X display of its own, as xvfb-run -a does, but the X server picks
# the free display itself and says its number once it takes clients: two tests that ask
# xvfb-run for a free one at the same moment can be given the same.
#   sh eigener_x.sh SCREEN COMMAND...    (SCREEN as 1920x1080x24)
set -u
screen=$1
shift
work=$(mktemp -d) || exit 1
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# Stopped from outside, as by a test's timeout, it still ends its X server.
trap 'exit 1' HUP INT TERM
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then cat "$work/xvfb.log" >&2; exit 1; fi
  sleep 0.1
done
DISPLAY=":$(cat "$work/display")" "$@"
