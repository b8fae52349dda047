#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once under AddressSanitizer
# and UndefinedBehaviorSanitizer, then the fuzzers of the picture loader for a minute and of the
# lesson reader for half a minute, then the web version's scenario files and smoke test in headless
# Chromium, then once as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

jobs=$(nproc)
# A compiler cache, where one is installed, makes a second run quick.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

echo "== sanitizers: AddressSanitizer, UndefinedBehaviorSanitizer =="
run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSORTDEMO_SANITIZE=ON
echo "== fuzzing the picture loader and the lesson reader =="
bash scripts/fuzz.sh build-fuzz
echo "== the web version in headless Chromium =="
bash scripts/web_test.sh build-web-test
# Last, so that the run ends on the test summary.
echo "== plain build =="
run_suite build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
