#!/usr/bin/env bash
# Start-up of the program against Qt's own floor: a minimal Qt Widgets program that shows one
# window with five buttons. Both run on one private X server, alternately, after a warm-up pair;
# each run is timed from its start to the moment the X server maps its first window (MapNotify,
# see startup/map_timer.cpp). Prints every run, the medians, the ratios program / minimal of the
# CPU time (all threads, up to the map) and of the wall time, and the load average.
# Usage: benchmarks/startup_benchmark.sh [BUILD_DIR] [PAIRS]   (default build-test and 15 pairs;
# the build folder is one with the tests, which builds the benchmark's two helpers)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath "${1:-build-test}")
pairs=${2:-15}
timer="$build_dir/bench/startup_map_timer"
minimal="$build_dir/bench/startup_minimal_qt_window"
for program in "$build_dir/sortdemo" "$timer" "$minimal"; do
  [ -x "$program" ] || { echo "no $program: build $build_dir first" >&2; exit 1; }
done

source benchmarks/startup/private_display.sh

# One run: prints "wall cpu" in milliseconds. The program runs in its build folder, beside its
# pictures, as it is installed.
# A run that could not reach the server or saw no window is tried again.
run() {
  for _ in 1 2 3; do
    (cd "$build_dir" && "$timer" "$1") && return 0
  done
  echo "no window from $1" >&2
  return 1
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
run "$build_dir/sortdemo" >/dev/null
run "$minimal" >/dev/null
: >"$work/program"
: >"$work/minimal"
for pair in $(seq "$pairs"); do
  program_run=$(run "$build_dir/sortdemo")
  minimal_run=$(run "$minimal")
  echo "$program_run" >>"$work/program"
  echo "$minimal_run" >>"$work/minimal"
  printf 'pair %2d  program wall %7.1f ms cpu %7.1f ms   minimal wall %7.1f ms cpu %7.1f ms\n' \
    "$pair" $program_run $minimal_run
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

median() {  # median of column $1 of file $2
  sort -n -k "$1,$1" "$2" | awk -v c="$1" '{ v[NR] = $c } END {
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
program_wall=$(median 1 "$work/program")
program_cpu=$(median 2 "$work/program")
minimal_wall=$(median 1 "$work/minimal")
minimal_cpu=$(median 2 "$work/minimal")
echo "median to the first mapped window over $pairs pairs:"
echo "  program: wall $program_wall ms, cpu $program_cpu ms"
echo "  minimal: wall $minimal_wall ms, cpu $minimal_cpu ms"
awk -v pc="$program_cpu" -v mc="$minimal_cpu" -v pw="$program_wall" -v mw="$minimal_wall" \
  'BEGIN { printf "ratio program / minimal: cpu %.2f, wall %.2f\n", pc / mc, pw / mw }'
