#!/usr/bin/env bash
# Builds the Debian package from the build folder, checks it with lintian and its control fields,
# unpacks it into a temporary root and starts the unpacked program on a private X server from a
# folder that is not its data folder: the main menu window must show, and "Новый массив" in the
# straight selection window must load the tiles without a message box, and "График роста" in the
# comparison window must open the growth chart window from the installed chart module. As
# controls, the same commands with the installed pictures or the module taken away must bring up
# a message box.
# Usage: deb_test.sh BUILD_DIR
set -u

build_dir=$(cd "$1" && pwd)
main_title="Обучающая программа сортировок"
selection_title="Сортировка прямым выбором"
# A message box carries the program's name, as the main menu does, which is hidden meanwhile.
box_title="$main_title"

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../support/script_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/script_checks.sh"

# --- the package ---------------------------------------------------------------------------
(cd "$build_dir" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
deb=$(find "$work/out" -maxdepth 1 -name 'sortdemo_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no sortdemo_*.deb"
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = education ] || fail "section is '$(field Section)', not education"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
# Debian's descriptions are in English; the long one says that the program speaks English too.
description=$(field Description)
grep -q 'in Russian and English' <<<"$description" ||
  fail "the description does not say the program is in Russian and English: $description"
depends=$(field Depends)
for package in libqt6widgets6 libjpeg62-turbo fonts-liberation2 fonts-urw-base35 fonts-dejavu-core \
  qt6-translations-l10n; do
  [[ ", $depends," == *", $package"[\ ,\(]* ]] || fail "Depends lacks $package: $depends"
done
contents=$(dpkg-deb -c "$deb")
grep -q ' ./usr/share/doc/sortdemo/copyright$' <<<"$contents" || fail "no copyright file"
# The lesson files' type, which shared-mime-info's trigger takes in on installation.
grep -q ' ./usr/share/mime/packages/sortdemo-lesson.xml$' <<<"$contents" ||
  fail "no lesson file type usr/share/mime/packages/sortdemo-lesson.xml"
[[ ", $(field Recommends)," == *", shared-mime-info"[\ ,\(]* ]] ||
  fail "Recommends lacks shared-mime-info: $(field Recommends)"

lintian_log="$work/lintian.log"
lintian --fail-on error "$deb" >"$lintian_log" 2>&1
lintian_status=$?
if [ "$lintian_status" -ne 0 ] || grep -q '^E: ' "$lintian_log"; then
  cat "$lintian_log" >&2
  fail "lintian reports errors"
fi
echo "lintian: no errors ($(grep -c '^W: ' "$lintian_log") warnings)"

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
program="$root/usr/bin/sortdemo"
data="$root/usr/share/sortdemo"
[ -x "$program" ] || fail "no usr/bin/sortdemo in the package"
[ -d "$data/Images" ] || fail "no usr/share/sortdemo/Images in the package"
[ -s "$data/Lessons/all_methods.urok" ] || fail "no example lessons usr/share/sortdemo/Lessons in the package"
for page in helpsort.html helpsort.en.html helpsort.css; do
  [ -s "$data/Help/$page" ] || fail "no help file usr/share/sortdemo/Help/$page in the package"
done
desktop="$root/usr/share/applications/org.sortdemo.sortdemo.desktop"
grep -qx "Exec=/usr/bin/sortdemo %f" "$desktop" ||
  fail "the package's desktop entry does not start /usr/bin/sortdemo with the file it opens"
grep -qx "MimeType=application/x-sortdemo-lesson;" "$desktop" ||
  fail "the package's desktop entry does not open the lesson files"
module=$(find "$root/usr/lib" -path '*/sortdemo/sortdemo-growth-chart.so' | head -n 1)
[ -n "$module" ] || fail "no chart module usr/lib/.../sortdemo/sortdemo-growth-chart.so in the package"

# --- the unpacked program on a private X server -------------------------------------------
display_file="$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
display_written() { [ -s "$display_file" ]; }
poll 100 display_written || fail "Xvfb did not start"
export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
poll 100 xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"

shown() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
is_shown() { [ -n "$(shown "$1")" ]; }
program_gone() { ! kill -0 "$program_pid" 2>/dev/null; }
main_or_gone() { is_shown "$main_title" || program_gone; }

elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"
for attempt in 1 2 3; do
  (cd "$elsewhere" && exec "$program") &
  program_pid=$!
  poll 150 main_or_gone
  is_shown "$main_title" && break
  program_gone || fail "no window titled '$main_title' within 15 s"
  wait "$program_pid"
  echo "the program ended before showing its window (attempt $attempt)" >&2
  program_pid=""
  sleep 1
done
[ -n "$program_pid" ] || fail "the unpacked program never showed '$main_title'"
echo "the unpacked program, started in $elsewhere, shows '$main_title'"

# Clicks at a point of a window's client area (no window manager: the window is its client area).
click_in() {
  local window=$1 x=$2 y=$3 X Y
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + x)) $((Y + y)) click 1
}

# "2. Метод прямого выбора" is 521 x 41 at 88, 160 of the main menu window.
click_in "$(shown "$main_title")" 348 180
poll 100 is_shown "$selection_title" || fail "'$selection_title' did not open"
selection=$(shown "$selection_title")

# Picks the n-th item of the window's menu "Меню", the first on its menu bar ("<- Назад " first,
# "Новый массив" third): a click opens the menu, the keyboard picks the item.
windows_of_program() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
menu_item() {
  local before
  before=$(windows_of_program)
  click_in "$selection" 20 10
  menu_open() { [ "$(windows_of_program)" -gt "$before" ]; }
  poll 100 menu_open || fail "the menu \"Меню\" did not open"
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
}
new_array() { menu_item 3; }
box_shown() { is_shown "$box_title"; }

# The control: without the installed pictures the command must report the missing file.
mv "$data/Images" "$data/Images.away"
new_array
poll 100 box_shown || fail "no message box for missing pictures: the menu command was not reached"
xdotool key Return
box_gone() { ! box_shown; }
poll 100 box_gone || fail "the message box did not close"
mv "$data/Images.away" "$data/Images"

new_array
sleep 2
box_shown && fail "\"Новый массив\" showed a message box: the tiles were not found from $elsewhere"
program_gone && fail "the program ended"
is_shown "$selection_title" || fail "'$selection_title' is gone"
echo "\"Новый массив\" loads the tiles from the installed data folder, no message box"

menu_item 1
poll 100 is_shown "$main_title" || fail "\"<- Назад \" did not bring back '$main_title'"

# The comparison window: "Сравнение эффективности" is 521 x 41 at 88, 400 of the main menu window;
# in its own window the field "N = " is 89 x 47 at 296, 104 and "График роста" 209 x 49 at 528, 104.
comparison_title="Сравнение эффективности алгоритмов сортировок"
# The chart's title names the input the comparison window gives it, random at first.
chart_title="Рост числа операций с ростом N — случайный"
click_in "$(shown "$main_title")" 348 420
poll 100 is_shown "$comparison_title" || fail "'$comparison_title' did not open"
comparison=$(shown "$comparison_title")
ask_for_a_chart() {
  click_in "$comparison" 340 127
  xdotool key ctrl+a
  xdotool type 100
  click_in "$comparison" 632 128
}
chart_shown() { is_shown "$chart_title"; }

# The control: without the installed module the chart window cannot open, and a message says so.
mv "$module" "$module.away"
ask_for_a_chart
poll 100 box_shown || fail "no message box for a missing chart module: the chart was not asked for"
chart_shown && fail "a chart window opened without its module"
xdotool key Return
poll 100 box_gone || fail "the message box did not close"
mv "$module.away" "$module"

ask_for_a_chart
poll 100 chart_shown || fail "'$chart_title' did not open from the installed chart module"
box_shown && fail "asking for the chart showed a message box"
program_gone && fail "the program ended"
echo "\"График роста\" opens '$chart_title' from the installed chart module"

# A lesson file named on the command line, as the desktop entry passes a file opened from the file
# manager, after an argument of Qt's own: the lesson window opens beside the main menu, with no
# message box.
kill "$program_pid" 2>/dev/null
wait "$program_pid" 2>/dev/null
program_pid=""
lesson_title="Урок"
printf 'урок: Проба\nпузырёк: 3 1 2 | проверка\n' >"$elsewhere/урок.urok"
(cd "$elsewhere" && exec "$program" -name sortdemo урок.urok) &
program_pid=$!
lesson_or_gone() { is_shown "$lesson_title" || program_gone; }
poll 150 lesson_or_gone
is_shown "$lesson_title" || fail "no window '$lesson_title' for the lesson file on the command line"
titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
[ "$(titled "$main_title")" -eq 1 ] || fail "a message box came up with the lesson, or no main menu"
echo "started with a lesson file, the unpacked program shows '$lesson_title' beside the main menu"
