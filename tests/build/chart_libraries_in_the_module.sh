#!/usr/bin/env bash
# The program starts without the chart libraries: Qt Charts and Qt Svg (and the OpenGL widgets
# that Qt Charts brings) are needed by the growth chart module only, which the program loads when
# a chart is first asked for, and the module exports no code of its own but its entry point.
# Usage: chart_libraries_in_the_module.sh PROGRAM MODULE
set -euo pipefail
source "$(dirname "$0")/../support/script_checks.sh"
program=$1
module=$2
chart_libraries='libQt6(Charts|Svg|OpenGL)'

# Read whole first: `grep -q` leaving a pipe early would fail the pipeline.
module_libraries=$(ldd "$module")
program_libraries=$(ldd "$program")
grep -q 'libQt6Charts' <<<"$module_libraries" || fail "the module does not load Qt Charts"
grep -q 'libQt6Svg' <<<"$module_libraries" || fail "the module does not load Qt Svg"
if grep -E "$chart_libraries" <<<"$program_libraries"; then
  fail "the program loads a chart library at start-up"
fi
# Weak symbols are inline functions of the Qt and C++ headers that an unoptimized build keeps;
# the module's own code and the layers linked into it must stay hidden.
exports=$(nm -D --defined-only "$module" | awk '$2 ~ /^[TDB]$/ { print $3 }' |
  grep -Ev '^(_edata|_end|__bss_start|_init|_fini)$' || true)
[ "$exports" = "sortdemo_make_growth_chart_window" ] ||
  fail "the module exports more than its entry point: $exports"
echo "the chart libraries come with the chart module only"
