#!/bin/bash
# replay_failure_test.sh SOAK SCENARIO: a failure the soak prints replays with the scenario
# runner. A learner allowed three clicks cannot reach the banner, so the run fails in the
# learner's copy of the run; the printed scenario (the run's lines, the learner's lines and the
# state the failure was found in) must pass as it stands, and fail once its last actions are
# left out, so its `expect` lines do pin the state.
set -euo pipefail
soak=$1
scenario=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if "$soak" --window TForm5 --seed 3 --events 600 --learner-every 300 --learner-clicks 3 \
    >"$work/soak.out"; then
  echo "expected the soak to fail with a learner allowed three clicks, it passed"
  exit 1
fi
grep -q "no banner after 3 clicks" "$work/soak.out" || {
  echo "expected the learner's failure, found:"; head -3 "$work/soak.out"; exit 1; }
sed -n '/^# the run as a scenario/,/^# end of the scenario/p' "$work/soak.out" >"$work/failure.scn"
grep -q '^expect TForm5 A ' "$work/failure.scn" || {
  echo "expected the state found at the failure in the printed scenario"; exit 1; }

"$scenario" "$work/failure.scn" >"$work/replay.out" || {
  echo "expected the printed failure to replay, found:"; cat "$work/replay.out"; exit 1; }

# Without its last three clicks the replay stops short of the state, and the runner says so.
grep -n '^click TForm5 ' "$work/failure.scn" | tail -3 | cut -d: -f1 >"$work/last_clicks"
awk 'NR==FNR { drop[$1] = 1; next } !(FNR in drop)' "$work/last_clicks" "$work/failure.scn" \
  >"$work/short.scn"
if "$scenario" "$work/short.scn" >"$work/short.out"; then
  echo "expected a replay without the last three clicks to fail, it passed"
  exit 1
fi
echo "the printed failure replays: $(tail -1 "$work/replay.out")"
