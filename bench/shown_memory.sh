#!/bin/sh
# Resident memory at rest with a long number shown, against the number's own size: the
# program on an Xvfb display of its own shows a file of one line of DIGITS random digits,
# and a file of 30; the difference is set against DIGITS bytes, also after malloc_trim
# (called through gdb) and for the peak on the way there. Not part of the tests.
# usage: bench/shown_memory.sh [BUILD_DIR] [DIGITS]   (defaults build/default, 100000000)
set -eu
build=${1:-build/default}
digits=${2:-100000000}
# xwd tells when the window has changed (Debian's x11-apps); gdb, where there is one, calls malloc_trim.
for tool in Xvfb xwininfo xdotool xwd; do
  command -v "$tool" >/dev/null || { echo "shown_memory.sh: $tool is missing" >&2; exit 2; }
done
program=$build/app/start/trelbin
[ -x "$program" ] || program=$build/app/trelbin  # where older builds put it
work=$(mktemp -d)
xvfb="" pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

# Random bytes, each made a digit; a newline ends the one line.
digits_file() {
  head -c "$1" /dev/urandom | LC_ALL=C tr '\000-\377' "$(for i in $(seq 26); do printf 0123456789; done)" >"$2"
  echo >>"$2"
}
digits_file "$digits" "$work/long.txt"
digits_file 30 "$work/short.txt"

fifo=$work/display && mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r display <"$fifo"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb

# All the process's threads' CPU time, in ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Resident, and of it anonymous, file-backed and shared (the window's image in X's shared memory).
kib() { awk '$1 ~ /^(VmRSS|RssAnon|RssFile|RssShmem):$/ {printf "%s ", $2}' "/proc/$1/status"; }

# Starts the program with the file, has it show the number (Home, "Nummer 1") once loaded,
# waits until its window has changed and it has done nothing for a second, and writes its
# memory in KiB as kib gives it and the peak resident size, then the first again after
# malloc_trim, to the second file.
measure() {
  "$program" "$1" >"$work/log.txt" 2>&1 &
  pid=$!
  id=""
  tries=0
  while [ -z "$id" ]; do
    id=$(xwininfo -root -tree 2>/dev/null | awk '/"Trelbin merken"/ {print $1; exit}')
    tries=$((tries + 1))
    [ $tries -lt 200 ] || { echo "no window" >&2; cat "$work/log.txt" >&2; exit 1; }
    sleep 0.05
  done
  settle "$pid"
  before=$(xwd -silent -id "$id" | md5sum)
  xdotool windowfocus --sync "$id" key Home
  tries=0
  while [ "$(xwd -silent -id "$id" | md5sum)" = "$before" ]; do
    tries=$((tries + 1))
    [ $tries -lt 600 ] || { echo "the number was not shown" >&2; exit 1; }
    sleep 0.1
  done
  settle "$pid"
  rest="$(kib "$pid") $(awk '$1 == "VmHWM:" {print $2}' "/proc/$pid/status")"
  gdb -p "$pid" -batch -ex 'call (int) malloc_trim(0)' >/dev/null 2>&1 || echo "no malloc_trim: gdb failed or is missing" >&2
  echo "$rest $(kib "$pid")" >"$2"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}

# Until no thread of the process has run for a second.
settle() {
  last=-1
  while [ "$(ticks "$1")" != "$last" ]; do
    last=$(ticks "$1")
    sleep 1
  done
}

measure "$work/long.txt" "$work/long.kib"
measure "$work/short.txt" "$work/short.kib"
set -- $(cat "$work/long.kib" "$work/short.kib")
echo "KiB at rest, shown:   resident (anonymous file shared); after malloc_trim; peak on the way"
echo "$digits digits: $1 ($2 $3 $4); $6 ($7 $8 $9); $5"
echo "30 digits:        ${10} (${11} ${12} ${13}); ${15} (${16} ${17} ${18}); ${14}"
ratio() { echo "$1 $2 $digits" | awk '{printf "%.2f", ($1 - $2) * 1024 / $3}'; }
echo "the long number's share against its $digits bytes: resident $(ratio "$1" "${10}"), anonymous $(ratio "$2" "${11}");" \
  "after malloc_trim $(ratio "$6" "${15}"), $(ratio "$7" "${16}"); peak $(ratio "$5" "${14}")"
