# Sourced by the Wayland start tests. starte_weston LOG starts a headless weston on a socket in
# $XDG_RUNTIME_DIR, which must be short (a socket's path may hold only 108 bytes), exports
# WAYLAND_DISPLAY, sets weston_pid for the caller's clean-up, and returns once it takes
# clients; it fails with the log where none come.
starte_weston() {
  # Weston 12 renamed the backends and chose the renderer by name; without a renderer the
  # headless screen is never drawn. The debug extension lets a client take screenshots.
  version=$(weston --version | sed -n 's/^weston \([0-9]*\)\..*/\1/p')
  if [ "${version:-0}" -ge 12 ]; then
    backend="--backend=headless --renderer=pixman"
  else
    backend="--backend=headless-backend.so --use-pixman"
  fi
  export WAYLAND_DISPLAY=wayland-trelbin
  # shellcheck disable=SC2086
  weston --no-config $backend --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug > "$1" 2>&1 &
  weston_pid=$!
  tries=0
  until [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then cat "$1"; return 1; fi
    sleep 0.1
  done
}
