#!/usr/bin/env bash
# Start-up of the web version against the floor of a browser page (tests/web/bench.mjs): the main
# menu readable (shown, its faces arrived, drawn) against a minimal page that instantiates a tiny
# WebAssembly module, in headless Chromium, with the bytes fetched until then, and the size of
# the program's files. Builds the web version first unless BUILD_WEB already holds it.
# Usage: benchmarks/web_startup_benchmark.sh [BUILD_WEB] [RUNS] [LINK_MBIT]
#   (default build-web, 7 runs of each page, the loopback unthrottled; LINK_MBIT such as 10 has
#   the browser emulate a link of that speed)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
# shellcheck disable=SC2046 # node_packages prints nothing or a list of package names
install_missing "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}" $(node_packages)
web_environment

build_dir=${1:-build-web}
runs=${2:-7}
link=${3:-0}
if [ ! -f "$build_dir/sortdemo.wasm" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  emcmake cmake -S . -B "$build_dir" -G Ninja -DSORTDEMO_WEB=ON -DSORTDEMO_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=MinSizeRel "${launcher[@]}"
  cmake --build "$build_dir" -j 2 --target sortdemo_web sortdemo_web_page
fi
(cd tests/web && npm ci --no-audit --no-fund)
node tests/web/bench.mjs "$build_dir" "$runs" "$link"
