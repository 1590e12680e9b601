#!/bin/sh
# Installs the Debian packages Trelbin needs that are missing; does nothing when all are there.
set -eu

# Qt's X11 platform plugin comes with libqt6gui6 and its Wayland one with qt6-wayland; Xvfb,
# xwininfo and xprop let the tests start the real program on a display of its own, weston a
# headless Wayland one, and the start-up benchmark watches the first drawing through the X
# DAMAGE extension. Qt's translations give its dialogs the desktop's language. CPack finds
# the package's dependencies with file and dpkg-shlibdeps, and lintian checks the package.
packages="cmake ninja-build g++ libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-wayland qt6-translations-l10n fonts-dejavu-core
  xvfb xauth x11-utils weston desktop-file-utils appstream dpkg-dev file lintian
  libx11-dev libxdamage-dev"
# The label's test switches Qt's accessibility on through Qt's private platform headers.
packages="$packages qt6-base-private-dev"
# A caller that needs more, such as CI with its fuzzing compiler, names it as arguments.
packages="$packages $*"

missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# shellcheck disable=SC2086
$sudo apt-get install -y -q --no-install-recommends $missing
