#!/bin/sh
# Builds the Debian package of Trelbin for this release, without the tests, and prints its path.
set -eu
cd "$(dirname "$0")/.."
sh tools/deps.sh
cmake --preset package > /dev/null
cmake --build --preset package > build/package/build.log 2>&1 || { cat build/package/build.log; exit 1; }
sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' build/package/build.log
