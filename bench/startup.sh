#!/bin/sh
# Start-up to the first drawn window and resident memory at rest, Trelbin against the
# smallest Qt Widgets program, on an Xvfb display of its own. Not part of the tests.
# usage: bench/startup.sh [BUILD_DIR] [RUNS]   (BUILD_DIR defaults to build/default)
set -eu
build=${1:-build/default}
runs=${2:-21}
probe=$build/bench/first_paint

# -displayfd picks a free display and tells its number once the server is ready.
fifo=$(mktemp -u) && mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$fifo" "$results"' EXIT
read -r display <"$fifo"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
results=$(mktemp)

# Alternating runs, so that both see the same state of caches and machine.
i=0
while [ $i -lt "$runs" ]; do
  echo "minimal $("$probe" "$build/bench/minimal_window" 2>/dev/null)" >>"$results"
  echo "trelbin $("$probe" "$build/app/start/trelbin" 2>/dev/null)" >>"$results"
  i=$((i + 1))
done

median() { grep "^$1 " "$results" | awk -v col="$2" '{print $col}' | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
ms_min=$(median minimal 2) ms_tr=$(median trelbin 2)
kb_min=$(median minimal 3) kb_tr=$(median trelbin 3)
echo "first drawn window, median of $runs: minimal $ms_min ms, trelbin $ms_tr ms, ratio $(echo "$ms_tr $ms_min" | awk '{printf "%.2f", $1/$2}')"
echo "resident memory at rest:      minimal $kb_min KiB, trelbin $kb_tr KiB, ratio $(echo "$kb_tr $kb_min" | awk '{printf "%.2f", $1/$2}')"
