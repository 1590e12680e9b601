#!/bin/sh
# Builds Trelbin and starts its window.
set -eu
cd "$(dirname "$0")/.."
sh tools/deps.sh
cmake --preset default
cmake --build --preset default --target trelbin
exec ./build/default/app/start/trelbin
