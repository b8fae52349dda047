#!/usr/bin/env bash
# Start-up of the program against Qt's own floor, counted in instructions rather than timed, so
# that a loaded machine gives the same figures: each of the program and the minimal Qt Widgets
# program (startup/minimal_qt_window.cpp) runs once under valgrind's callgrind on a private X
# server, with startup/stop_at_first_map.cpp preloaded to end it as it maps its first window (the
# end point of startup_benchmark.sh). Prints both counts (all threads, from the first instruction
# of the dynamic loader on) and their ratio, and keeps the two profiles for callgrind_annotate.
# Usage: benchmarks/startup_instructions.sh [BUILD_DIR] [OUT_DIR]   (default build-test, and the
# profiles in BUILD_DIR/bench/startup-profiles)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath "${1:-build-test}")
out_dir=$(realpath -m "${2:-$build_dir/bench/startup-profiles}")
stopper="$build_dir/bench/startup_stop_at_first_map.so"
minimal="$build_dir/bench/startup_minimal_qt_window"
for file in "$build_dir/sortdemo" "$minimal" "$stopper"; do
  [ -e "$file" ] || { echo "no $file: build $build_dir first" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
mkdir -p "$out_dir"

source benchmarks/startup/private_display.sh

# count NAME PROGRAM: runs it in the build folder, beside its pictures, and prints its total.
count() {
  local profile="$out_dir/$1.callgrind"
  rm -f "$profile"
  (cd "$build_dir" && LD_PRELOAD="$stopper" valgrind --tool=callgrind --quiet \
    --callgrind-out-file="$profile" "$2") >"$work/$1.log" 2>&1 || true
  local total
  total=$(sed -n 's/^summary: *//p; s/^totals: *//p' "$profile" 2>/dev/null | head -n 1)
  [ -n "$total" ] || { echo "no profile from $2:" >&2; cat "$work/$1.log" >&2; exit 1; }
  echo "$total"
}

program=$(count program "$build_dir/sortdemo")
minimal_count=$(count minimal "$minimal")
printf 'instructions to the first mapped window:\n  program: %s\n  minimal: %s\n' \
  "$program" "$minimal_count"
awk -v p="$program" -v m="$minimal_count" 'BEGIN { printf "ratio program / minimal: %.3f\n", p / m }'
echo "profiles: $out_dir/program.callgrind, $out_dir/minimal.callgrind (callgrind_annotate --inclusive=yes FILE)"
