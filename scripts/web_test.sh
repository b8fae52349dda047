#!/usr/bin/env bash
# Builds the web version with its scenario page, then runs in headless Chromium every scenario
# file (tests/scenarios/*.scn) on the web host, the smoke test of the page and a learner's
# session with the browser's own mouse and keyboard, the comparison window's growth chart, the
# algorithm panel, a sort made by the learner's own clicks on the tiles ("Сортирую сам"), and the
# page's files: the journal's download, the file picker for lessons and a lesson named in the
# page's address, and what a screen reader is told (names, descriptions and live regions, read from
# the browser's accessibility tree) with the page's language, chosen or the browser's.
# Usage: scripts/web_test.sh [BUILD_DIR]   (default build-web-test; the smoke test's screenshot
# is kept as BUILD_DIR/smoke-web.png)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
# shellcheck disable=SC2046 # node_packages prints nothing or a list of package names
install_missing "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}" $(node_packages)
web_environment

build_dir=${1:-build-web-test}
started=$(date +%s)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
emcmake cmake -S . -B "$build_dir" -G Ninja -DSORTDEMO_WEB=ON -DCMAKE_BUILD_TYPE=MinSizeRel \
  "${launcher[@]}"
cmake --build "$build_dir" -j "$(nproc)"
built=$(date +%s)

(cd tests/web && npm ci --no-audit --no-fund)
status=0
node tests/web/scenarios.mjs "$build_dir/scenario-page" tests/scenarios/*.scn || status=1
node tests/web/smoke.mjs "$build_dir" || status=1
node tests/web/learner.mjs "$build_dir" || status=1
node tests/web/chart.mjs "$build_dir" || status=1
node tests/web/algorithm.mjs "$build_dir" || status=1
node tests/web/self.mjs "$build_dir" || status=1
node tests/web/lesson.mjs "$build_dir" || status=1
node tests/web/accessibility.mjs "$build_dir" || status=1
node tests/web/keyboard.mjs "$build_dir" || status=1
echo "web tests: build $((built - started)) s, browser runs $(($(date +%s) - built)) s"
exit "$status"
