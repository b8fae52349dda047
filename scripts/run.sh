#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it with Images/ and Help/ beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${RUN_PACKAGES[@]}"

cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORTDEMO_TESTS=OFF
cmake --build build-run --target sortdemo assets

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "sortdemo is built in $(pwd)/build-run, but there is no graphical display to show it on" >&2
  echo "(neither DISPLAY nor WAYLAND_DISPLAY is set). Start it from a desktop session, or on a" >&2
  echo "virtual display: xvfb-run -s \"-screen 0 1280x1024x24\" bash scripts/run.sh" >&2
  exit 1
fi
cd build-run
exec ./sortdemo
