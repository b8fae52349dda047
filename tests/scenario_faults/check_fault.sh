#!/usr/bin/env bash
# Runs a scenario that must fail (`scenario [--qt] FILE`) and checks that the runner reports the
# line and the finding written in the file's "# fails at: LINE: expected ..., found ..." comment,
# counts the file as failed and exits 1: a host that reads its windows wrongly, or passes lines it
# should not, is caught here.
# Usage: check_fault.sh SCENARIO_EXECUTABLE [--qt] FILE
set -u
runner=$1
shift
file=${*: -1}
wanted=$(sed -n 's/^# fails at: //p' "$file")
[ -n "$wanted" ] || { echo "FAIL: $file has no '# fails at:' line"; exit 1; }
output=$("$runner" "$@" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, not 1"; exit 1; }
grep -qF "$(basename "$file"):$wanted" <<<"$output" || { echo "FAIL: no report '$wanted'"; exit 1; }
grep -qx "0 passed, 1 failed" <<<"$output" || { echo "FAIL: the file is not counted as failed"; exit 1; }
echo "the runner caught the fault"
