#!/usr/bin/env bash
# Fuzzes the JPEG picture loader for a bounded time, starting from the program's own tiles.
# Usage: scripts/fuzz.sh [BUILD_DIR]   (default build-fuzz; FUZZ_SECONDS sets the run length, 60 s)
# Exits non-zero when any input crashes the loader, hangs it, makes it allocate too much or is
# refused without the loader's error text; the input is kept in BUILD_DIR for replay:
#   BUILD_DIR/jpeg_loader_fuzz BUILD_DIR/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
fuzzer="$build_dir/jpeg_loader_fuzz"

# The fuzz target is a CMake target of its own (SORTDEMO_FUZZ, clang only); nothing else is built.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DSORTDEMO_FUZZ=ON -DSORTDEMO_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build_dir" --target jpeg_loader_fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp assets/Images/*.jpg "$corpus"/

# A tile is a few kilobytes and a picture may be at most 4096 x 4096: no single allocation
# needs 256 MB, so one that asks for more is a finding, as is an input that takes 10 s.
log="$build_dir/jpeg_loader_fuzz.log"
status=0
"$fuzzer" "$corpus" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256 \
  -max_len=65536 -dict=fuzz/jpeg_markers.dict -artifact_prefix="$build_dir/" -print_final_stats=1 >"$log" 2>&1 || status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
if [ "$status" -ne 0 ] || [ -z "$runs" ]; then
  tail -n 60 "$log"
  echo "fuzz: FAILED (exit status $status); full log in $log, failing input in $build_dir/"
  exit 1
fi
echo "fuzz: $runs runs, no findings"
