#!/bin/sh
# Installs the build into a temporary prefix and starts the installed program on a virtual X
# display with the real X11 platform plugin: its window must appear, carry the application
# icon and name the window class the desktop entry gives, so that a dock can match the two.
set -u
build=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" > /dev/null || exit 1
wmclass=$(sed -n 's/^StartupWMClass=//p' "$work/prefix/share/applications/org.trelbin.Trelbin.desktop")
cd "$work"
# No icon theme holds the temporary prefix, so the icon must come from the files beside the program.
QT_QPA_PLATFORM=xcb XDG_DATA_DIRS="$work/empty" xvfb-run -a -s "-screen 0 1366x768x24" sh -c '
  "$0" > log.txt 2>&1 &
  pid=$!
  tries=0
  while [ $tries -lt 100 ]; do
    window=$(xwininfo -root -tree 2>/dev/null | grep "\"Trelbin merken\"")
    if [ -n "$window" ]; then
      echo "$window"
      id=$(echo "$window" | awk "{print \$1}")
      props=$(xprop -id "$id" WM_CLASS; xprop -id "$id" 32c _NET_WM_ICON | cut -c1-60)
      echo "$props"
      kill $pid
      echo "$props" | grep -q "^WM_CLASS(STRING) = \"[^\"]*\", \"$1\"\$" || { echo "window class is not $1"; exit 1; }
      echo "$props" | grep -q "^_NET_WM_ICON(CARDINAL) = [1-9][0-9]*, [1-9]" || { echo "window has no icon"; exit 1; }
      exit 0
    fi
    kill -0 $pid 2>/dev/null || break
    tries=$((tries + 1))
    sleep 0.1
  done
  cat log.txt
  kill $pid 2>/dev/null
  exit 1' "$work/prefix/bin/trelbin" "$wmclass" &
pid=$!
wait "$pid"
