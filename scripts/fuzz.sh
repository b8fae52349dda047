#!/usr/bin/env bash
# Fuzzes the JPEG picture loader, starting from the program's own tiles, and then the lesson
# reader, starting from the seed lessons of fuzz/lessons/ and the shipped examples, each for a
# bounded time.
# Usage: scripts/fuzz.sh [BUILD_DIR]   (default build-fuzz; FUZZ_SECONDS sets the picture loader's
# run, 60 s, and LESSON_FUZZ_SECONDS the lesson reader's, half of FUZZ_SECONDS unless set)
# Exits non-zero when any input crashes a target, hangs it, makes it allocate too much or breaks
# what the target checks (a refusal without the loader's error text, a lesson the lesson window
# could not start); the input is kept in BUILD_DIR for replay:
#   BUILD_DIR/jpeg_loader_fuzz BUILD_DIR/crash-...   or   BUILD_DIR/lesson_file_fuzz BUILD_DIR/lesson-crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
lesson_seconds=${LESSON_FUZZ_SECONDS:-$(((seconds + 1) / 2))}

# The fuzz targets are CMake targets of their own (SORTDEMO_FUZZ, clang only); nothing else is
# built.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DSORTDEMO_FUZZ=ON -DSORTDEMO_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build_dir" --target jpeg_loader_fuzz lesson_file_fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT

# run NAME CORPUS ARGS...: runs BUILD_DIR/NAME on CORPUS with the fuzzer's ARGS, its log in
# BUILD_DIR/NAME.log; prints the number of runs, or the log's end and fails.
run() {
  local name=$1 seeds=$2
  shift 2
  local log="$build_dir/$name.log" status=0 runs
  "$build_dir/$name" "$seeds" "$@" -print_final_stats=1 >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$status" -ne 0 ] || [ -z "$runs" ]; then
    tail -n 60 "$log"
    echo "fuzz $name: FAILED (exit status $status); full log in $log, failing input in $build_dir/"
    exit 1
  fi
  echo "fuzz $name: $runs runs, no findings"
}

# A tile is a few kilobytes and a picture may be at most 4096 x 4096: no single allocation
# needs 256 MB, so one that asks for more is a finding, as is an input that takes 10 s.
mkdir "$corpus/jpeg"
cp assets/Images/*.jpg "$corpus/jpeg"/
run jpeg_loader_fuzz "$corpus/jpeg" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256 \
  -max_len=65536 -dict=fuzz/jpeg_markers.dict -artifact_prefix="$build_dir/"

# A lesson line is read in one pass: an input of a few kilobytes that takes a second, or an
# allocation of 64 MB, is a finding. Files near the 1 MB limit are the unit tests' part; short
# inputs reach every rule of the format far more often.
mkdir "$corpus/lessons"
cp fuzz/lessons/*.urok assets/Lessons/*.urok "$corpus/lessons"/
run lesson_file_fuzz "$corpus/lessons" \
  -max_total_time="$lesson_seconds" -timeout=1 -rss_limit_mb=1024 -malloc_limit_mb=64 \
  -max_len=4096 -dict=fuzz/lesson_keywords.dict -artifact_prefix="$build_dir/lesson-"
