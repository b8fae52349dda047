#!/usr/bin/env bash
# Starts the built program on a private X server, waits for its main menu window and quits it
# with "Выход", which must end the program with exit status 0.
# Run in the build directory, where sortdemo, Images/ and Help/ are.
set -u

title="Обучающая программа сортировок"
xvfb_pid=""
program_pid=""

cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

# shellcheck source=../support/script_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/script_checks.sh"

[ -x ./sortdemo ] || fail "no ./sortdemo in $(pwd)"

# Xvfb picks a free display number itself and writes it to the file, so parallel runs never
# race for one.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
display_written() { [ -s "$display_file" ]; }
poll 100 display_written || fail "Xvfb did not start"
export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
rm -f "$display_file"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
poll 100 xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"

main_window_shown() { xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; }
program_gone() { ! kill -0 "$program_pid" 2>/dev/null; }
shown_or_gone() { main_window_shown || program_gone; }

# A program that could not reach the fresh server at all (seen once, as a failed connection on
# a busy machine) is started again; one that is running must show its window within 10 s.
for attempt in 1 2 3; do
  ./sortdemo &
  program_pid=$!
  poll 100 shown_or_gone
  main_window_shown && break
  program_gone || fail "no window titled '$title' within 10 s"
  wait "$program_pid"
  echo "sortdemo ended before showing its window on $DISPLAY (attempt $attempt)" >&2
  program_pid=""
  sleep 1
done
[ -n "$program_pid" ] || fail "sortdemo never showed its window on $DISPLAY"

# No window manager: the client area sits at the window's 100, 100, and "Выход" at 280, 472
# within it, 137 x 41 pixels.
xdotool mousemove 448 592 click 1

# A program that has ended stays a zombie until it is waited for.
ended() {
  local stat
  stat=$(cat "/proc/$program_pid/stat" 2>/dev/null) || return 0
  [[ ${stat##*) } == Z* ]]
}
poll 100 ended || fail "sortdemo still runs 10 s after \"Выход\""
wait "$program_pid"
status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "sortdemo ended with status $status"
echo "sortdemo showed '$title' and ended with status 0"
