#!/bin/sh
# Installs the Debian packages Trelbin needs that are missing; does nothing when all are there.
#   sh tools/deps.sh [fuzz] [PACKAGE...]
set -eu

# Debian 12 (bookworm) and 13 (trixie). A package whose name differs between them is named here
# for each, and nowhere else.
# shellcheck disable=SC1091
. /etc/os-release
case "${ID:-}:${VERSION_CODENAME:-}" in
  debian:bookworm | debian:trixie) release_packages="" ;;
  *)
    echo "Trelbin is built on Debian 12 (bookworm) and Debian 13 (trixie), not on ${PRETTY_NAME:-this system}." >&2
    exit 1
    ;;
esac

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
# The Wayland start test finds the window and presses its buttons over the accessibility bus
# (AT-SPI, from Python), on a session bus of its own.
packages="$packages at-spi2-core gir1.2-atspi-2.0 python3-gi dbus-daemon"
# The X11 recall test types into the window with real key events.
packages="$packages xdotool"
# "Vorlesen" speaks through Qt's text to speech, whose CMake files look for Qt's QML
# integration, which qt6-speech-dev does not bring along. The tests use an engine of their
# own, so no speech engine or voice is installed here.
packages="$packages qt6-speech-dev qt6-declarative-dev"
packages="$packages $release_packages"
# "fuzz" adds the release's own clang (clang++) with its libFuzzer and sanitizer runtimes; a
# caller that needs more names the packages.
for wanted in "$@"; do
  case $wanted in
    fuzz) packages="$packages clang libclang-rt-dev" ;;
    *) packages="$packages $wanted" ;;
  esac
done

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
