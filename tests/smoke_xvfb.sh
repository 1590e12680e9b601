#!/bin/sh
# Starts the built program on a virtual X display with the real X11 platform plugin and
# waits for its window, so that a missing plugin or library fails here and not on a desktop.
set -u
program=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" sh -c '
  "$0" > log.txt 2>&1 &
  pid=$!
  tries=0
  while [ $tries -lt 100 ]; do
    if xwininfo -root -tree 2>/dev/null | grep -q "\"Trelbin merken\""; then
      xwininfo -root -tree | grep "\"Trelbin merken\""
      kill $pid
      exit 0
    fi
    kill -0 $pid 2>/dev/null || break
    tries=$((tries + 1))
    sleep 0.1
  done
  cat log.txt
  kill $pid 2>/dev/null
  exit 1' "$program" &
pid=$!
wait "$pid"
