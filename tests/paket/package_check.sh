#!/bin/sh
# Installs into a temporary prefix and builds the Debian package, then checks both lists of
# files, the package's dependencies and what lintian says of it.
set -eu
build=$1
debian_flags=${2:-OFF}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

files="bin/trelbin share/applications/org.trelbin.Trelbin.desktop
  share/metainfo/org.trelbin.Trelbin.metainfo.xml
  share/icons/hicolor/scalable/apps/org.trelbin.Trelbin.svg
  share/icons/hicolor/48x48/apps/org.trelbin.Trelbin.png
  share/man/man1/trelbin.1.gz share/doc/trelbin/copyright share/doc/trelbin/changelog.gz"

cmake --install "$build" --prefix "$work/prefix" > /dev/null
for f in $files; do
  [ -f "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/deb" > cpack.log 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/deb/*.deb)
contents=$(dpkg-deb -c "$deb")
for f in $files; do
  echo "$contents" | grep -q " ./usr/$f\$" || { echo "not in the package: $f"; echo "$contents"; exit 1; }
done

# Depends is what dpkg-shlibdeps finds for the packaged binary, and nothing else: the
# platform plugins Qt loads at run time are not linked, and X11's comes with libqt6gui6.
dpkg-deb -x "$deb" "$work/root"
mkdir "$work/root/debian" && touch "$work/root/debian/control"
found=$(cd "$work/root" && dpkg-shlibdeps -O usr/bin/trelbin 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
[ -n "$found" ] && [ "$depends" = "$found" ] || { echo "dpkg-shlibdeps finds: $found"; exit 1; }
[ "$recommends" = "qt6-wayland, qt6-translations-l10n, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng, espeak-ng-data" ] ||
  { echo "unexpected Recommends"; exit 1; }
# Reading aloud needs Qt's speech library only; an engine and a voice are never required.
case "$depends" in *speech-dispatcher* | *speechd* | *espeak* | *flite*) echo "Depends on a speech engine"; exit 1 ;; esac

# What lintian's AppStream check sees, with the one allowance its override stands for.
sh "$(dirname "$0")/appstream_validate.sh" validate-tree "$work/root" > "$work/appstream.txt" 2>&1 ||
  { cat "$work/appstream.txt"; exit 1; }

# Every error and warning fails. So do the notes that the binary lacks bind-now or fortified
# functions, unless it was built without Debian's flags, as the sanitizer build is.
lintian --pedantic --display-info --tag-display-limit 0 "$deb" > "$work/lintian.txt" 2>&1 || true
tags='^(E|W): '
[ "$debian_flags" = ON ] && tags="$tags|hardening-no-(bindnow|fortify-functions)"
if grep -E "$tags" "$work/lintian.txt"; then
  cat "$work/lintian.txt"
  exit 1
fi
