#!/bin/sh
# Starts the built program natively on a headless Wayland compositor with a file to load,
# and sees its window come up and stay up; a missing file brings up the error box there.
set -u
program=$1
work=$(mktemp -d)
weston_pid=""
trap '[ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
socket=trelbin-smoke-$$
weston --no-config --backend=headless-backend.so --socket="$socket" --idle-time=0 > "$work/weston.log" 2>&1 &
weston_pid=$!
tries=0
until [ -S "$XDG_RUNTIME_DIR/$socket" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then cat "$work/weston.log"; exit 1; fi
  sleep 0.1
done
printf '0401234567\r\n123456789\r\n' > "$work/zwei.txt"

# Runs the program on `file` and waits until the protocol log shows `title` on a window
# that has drawn into a buffer; then the program must still run a moment later.
shows() {
  file=$1 title=$2 log="$work/$3.log"
  WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" "$file" > "$log" 2>&1 &
  pid=$!
  tries=0
  while [ $tries -lt 100 ]; do
    if grep -q "set_title(\"$title\")" "$log" && grep -q "wl_surface@[0-9]*\.attach(wl_buffer" "$log"; then
      sleep 1
      if kill -0 $pid 2>/dev/null; then
        echo "$title: up"
        kill $pid
        wait $pid 2>/dev/null
        return 0
      fi
      break
    fi
    kill -0 $pid 2>/dev/null || break
    tries=$((tries + 1))
    sleep 0.1
  done
  grep -v "^\[" "$log"
  kill $pid 2>/dev/null
  echo "$title: did not come up and stay up" >&2
  return 1
}

shows "$work/zwei.txt" "Trelbin merken" loaded || exit 1
# A file that loads brings up no box.
if grep -q 'set_title("trelbin")' "$work/loaded.log"; then echo "a box came up for a good file" >&2; exit 1; fi
shows "$work/fehlt.txt" "trelbin" missing
