#!/bin/sh
# Installs into a temporary prefix and builds the Debian package, then checks both lists of files.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" > /dev/null
for f in bin/trelbin share/applications/org.trelbin.Trelbin.desktop \
         share/metainfo/org.trelbin.Trelbin.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.trelbin.Trelbin.svg \
         share/icons/hicolor/48x48/apps/org.trelbin.Trelbin.png; do
  [ -f "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/deb" > cpack.log 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/deb/*.deb)
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/trelbin ./usr/share/applications/org.trelbin.Trelbin.desktop \
         ./usr/share/metainfo/org.trelbin.Trelbin.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/org.trelbin.Trelbin.svg \
         ./usr/share/icons/hicolor/48x48/apps/org.trelbin.Trelbin.png; do
  echo "$contents" | grep -q " $f\$" || { echo "not in the package: $f"; echo "$contents"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for d in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins qt6-wayland; do
  echo "$depends" | grep -q "$d" || { echo "missing dependency: $d"; exit 1; }
done
