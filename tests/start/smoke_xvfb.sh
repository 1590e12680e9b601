#!/bin/sh
# Starts the program on a virtual X display with the real X11 platform plugin, installed into a
# temporary prefix and as built: its window must appear, carry the application icon and name
# the window class the desktop entry gives, so that a dock can match the two; closed while its
# speech engine still loads, the program must end with its window.
#   sh smoke_xvfb.sh BUILD_FOLDER BUILT_PROGRAM
set -u
if [ "${1:-}" != --display ]; then
  build=$1
  built=$2
  self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
  work=$(mktemp -d)
  pid=""
  trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
  # Stopped from outside, as by a test's timeout, it still removes its folder.
  trap 'exit 1' HUP INT TERM
  cmake --install "$build" --prefix "$work/prefix" > /dev/null || exit 1
  wmclass=$(sed -n 's/^StartupWMClass=//p' "$work/prefix/share/applications/org.trelbin.Trelbin.desktop")
  cd "$work"
  # No icon theme holds the temporary prefix or the build, so the icon must come from the
  # files beside the installed program, and from the program itself as built.
  QT_QPA_PLATFORM=xcb XDG_DATA_DIRS="$work/empty" sh "$(dirname "$self")/eigener_x.sh" 1366x768x24 \
    sh "$self" --display "$wmclass" "$work/prefix/bin/trelbin" "$built" &
  pid=$!
  wait "$pid"
  exit
fi

# On the display: each program in turn.
wmclass=$2
installed=$3
built=$4
program=""
trap '[ -n "$program" ] && kill "$program" 2>/dev/null' EXIT

# Starts $1 and sets id to its window's once it is mapped; fails with its log if none comes.
start() {
  "$1" > log.txt 2>&1 &
  program=$!
  tries=0
  while [ $tries -lt 100 ]; do
    window=$(xwininfo -root -tree 2>/dev/null | grep "\"Trelbin merken\"")
    if [ -n "$window" ]; then
      echo "$window"
      id=$(echo "$window" | awk '{print $1}')
      return 0
    fi
    kill -0 "$program" 2>/dev/null || break
    tries=$((tries + 1))
    sleep 0.1
  done
  echo "$1: no window" >&2
  cat log.txt >&2
  return 1
}

# Ends the program started last and waits for it, so that the next start finds its own window.
stop() {
  kill "$program" 2>/dev/null
  wait "$program" 2>/dev/null
  program=""
}

# The window's icon, as _NET_WM_ICON gives it: its width and height first.
has_icon() {
  props=$(xprop -id "$1" 32c _NET_WM_ICON | cut -c1-60)
  echo "$props"
  echo "$props" | grep -q "^_NET_WM_ICON(CARDINAL) = [1-9][0-9]*, [1-9]"
}

failed=0
start "$installed" || exit 1
props=$(xprop -id "$id" WM_CLASS)
echo "$props"
echo "$props" | grep -q "^WM_CLASS(STRING) = \"[^\"]*\", \"$wmclass\"\$" || { echo "window class is not $wmclass"; failed=1; }
has_icon "$id" || { echo "the installed program's window has no icon"; failed=1; }
stop

# As built, with a speech engine that takes three seconds to load: the window has the icon,
# and the process ends as soon as the window closes, without waiting for the engine.
export TRELBIN_TESTSPRECHER_LANGSAM=3000
start "$built" || exit 1
has_icon "$id" || { echo "the built program's window has no icon"; failed=1; }
tries=0
until grep -q "^Testsprecher: startet langsam" log.txt; do
  tries=$((tries + 1))
  [ $tries -gt 100 ] && { echo "the speech engine was not loaded"; cat log.txt; exit 1; }
  sleep 0.1
done
xdotool windowfocus --sync "$id" || exit 1
quit=$(date +%s%N)
xdotool key ctrl+q || exit 1
# A child that has ended stays a zombie until it is waited for.
until ! read -r _ _ state _ < "/proc/$program/stat" || [ "$state" = Z ]; do
  [ $(($(date +%s%N) - quit)) -gt 5000000000 ] && break
  sleep 0.01
done 2> /dev/null
ms=$((($(date +%s%N) - quit) / 1000000))
# Still running, it is ended, and its status says so.
kill "$program" 2> /dev/null
wait "$program"
status=$?
program=""
echo "ended $ms ms after Ctrl+Q with status $status"
# A bound for the behaviour, far above the few milliseconds it takes: the engine alone would
# keep the program for seconds.
[ $ms -lt 500 ] || { echo "the program ran on for $ms ms after its window closed"; failed=1; }
[ $status -eq 0 ] || { echo "the program ended with status $status"; cat log.txt; failed=1; }
exit $failed
