#!/bin/sh
# Builds the package the README's way, shows what lintian says of it, installs it with apt and
# starts the installed program on an X display (DISPLAY's, or a virtual one of its own): its
# window must come up and stay up. Root only; meant for a fresh root, as it installs.
set -eu
cd "$(dirname "$0")/.."

if [ "${1:-}" = window ]; then
  cd "$(mktemp -d)"
  QT_QPA_PLATFORM=xcb /usr/bin/trelbin > log.txt 2>&1 &
  pid=$!
  tries=0
  while [ $tries -lt 100 ]; do
    if xwininfo -root -tree 2>/dev/null | grep '"Trelbin merken"'; then
      sleep 1
      if kill -0 $pid 2>/dev/null; then
        echo "the installed program's window is up"
        kill $pid
        exit 0
      fi
      break
    fi
    kill -0 $pid 2>/dev/null || break
    tries=$((tries + 1))
    sleep 0.1
  done
  cat log.txt
  kill $pid 2>/dev/null
  exit 1
fi

deb=$(sh tools/package.sh | tail -n 1)
echo "package: $deb"
lintian --pedantic --display-info "$deb" || true
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" > /dev/null
dpkg-query -W -f='installed: ${Package} ${Version}\n' trelbin
if [ -n "${DISPLAY:-}" ]; then
  sh "$0" window
else
  xvfb-run -a -s "-screen 0 1366x768x24" sh "$0" window
fi
