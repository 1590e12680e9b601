#!/bin/sh
# Builds Trelbin and runs every test.
set -eu
cd "$(dirname "$0")/.."
sh tools/deps.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
