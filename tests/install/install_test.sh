#!/usr/bin/env bash
# Installs the build into a fresh prefix with `cmake --install` and checks what a desktop gets:
# the program, its chart module, its fifty tiles, help pages and example lessons, the theme icons at
# their sizes, and a desktop entry and AppStream metainfo that their validators accept.
# Usage: install_test.sh BUILD_DIR
set -u

build_dir=$1
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if ! cmake --install "$build_dir" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log" >&2
  rm -f "$prefix.log"
  echo "FAIL: cmake --install into $prefix" >&2
  exit 1
fi
rm -f "$prefix.log"

app_id=org.sortdemo.sortdemo
data="$prefix/share/sortdemo"

[ -x "$prefix/bin/sortdemo" ] || fail "no executable bin/sortdemo"
for v in $(seq 1 50); do
  [ -s "$data/Images/$v.jpg" ] || fail "no tile share/sortdemo/Images/$v.jpg"
done
tiles=$(find "$data/Images" -type f | wc -l)
[ "$tiles" -eq 50 ] || fail "share/sortdemo/Images holds $tiles files, not the 50 tiles"
[ -s "$data/Help/helpsort.html" ] || fail "no help page share/sortdemo/Help/helpsort.html"
cmp -s "$(dirname "${BASH_SOURCE[0]}")/../../assets/Help/helpsort.en.html" "$data/Help/helpsort.en.html" ||
  fail "the English help page share/sortdemo/Help/helpsort.en.html is missing or not as shipped"
# The example lessons, each as shipped, and nothing else in their folder.
lessons_source="$(dirname "${BASH_SOURCE[0]}")/../../assets/Lessons"
shipped=0
for lesson in "$lessons_source"/*.urok; do
  name=$(basename "$lesson")
  shipped=$((shipped + 1))
  cmp -s "$lesson" "$data/Lessons/$name" || fail "share/sortdemo/Lessons/$name is missing or not as shipped"
done
[ "$shipped" -ge 2 ] || fail "found $shipped example lessons in $lessons_source, not at least 2"
installed=$(find "$data/Lessons" -type f 2>/dev/null | wc -l)
[ "$installed" -eq "$shipped" ] || fail "share/sortdemo/Lessons holds $installed files, not the $shipped lessons"
modules=$(find "$prefix/lib" -path '*/sortdemo/sortdemo-growth-chart.so' 2>/dev/null | wc -l)
[ "$modules" -eq 1 ] || fail "$modules chart modules lib/.../sortdemo/sortdemo-growth-chart.so, not one"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
  local bytes
  bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' \n' ' ')
  read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$bytes"
  echo "$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
}
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/sortdemo.png"
  if [ ! -s "$icon" ]; then
    fail "no icon share/icons/hicolor/${size}x${size}/apps/sortdemo.png"
  elif [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    fail "the ${size}x${size} icon is no PNG"
  elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
    fail "the ${size}x${size} icon is $(png_size "$icon")"
  fi
done

desktop="$prefix/share/applications/$app_id.desktop"
if [ ! -s "$desktop" ]; then
  fail "no desktop entry share/applications/$app_id.desktop"
else
  desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
  grep -qx "Exec=$prefix/bin/sortdemo %f" "$desktop" ||
    fail "the desktop entry does not start $prefix/bin/sortdemo with the file it opens"
  grep -qx "MimeType=application/x-sortdemo-lesson;" "$desktop" ||
    fail "the desktop entry does not open the lesson files"
  grep -qx "Path=$data" "$desktop" || fail "the desktop entry does not start the program in $data"
  grep -qx "Icon=sortdemo" "$desktop" || fail "the desktop entry does not name the icon sortdemo"
  grep -qx "Name\[ru\]=Обучающая программа сортировок" "$desktop" || fail "the desktop entry has no Russian name"
  grep -qx "Name\[en\]=Sorting methods step by step" "$desktop" || fail "the desktop entry has no English name"
fi

metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
if [ ! -s "$metainfo" ]; then
  fail "no metainfo share/metainfo/$app_id.metainfo.xml"
else
  appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli refuses the metainfo"
  grep -q '<name xml:lang="ru">Обучающая программа сортировок</name>' "$metainfo" ||
    fail "the metainfo has no Russian name"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not name the desktop entry"
fi

# The lesson files' type, taken in by the desktop's MIME database and application index as the
# package's triggers take it in on an installed system: a file named *.urok is a lesson, and the
# program's desktop entry is the application that opens it.
mime="$prefix/share/mime/packages/sortdemo-lesson.xml"
if [ ! -s "$mime" ]; then
  fail "no lesson file type share/mime/packages/sortdemo-lesson.xml"
else
  update-mime-database "$prefix/share/mime" >"$prefix/mime.log" 2>&1 ||
    fail "update-mime-database ended with an error"
  if grep -Eiq 'fail|error|warning' "$prefix/mime.log"; then
    cat "$prefix/mime.log" >&2
    fail "update-mime-database does not take the lesson file type"
  fi
  grep -qx '50:application/x-sortdemo-lesson:\*\.urok' "$prefix/share/mime/globs2" ||
    fail "the MIME database does not name *.urok files application/x-sortdemo-lesson"
  type_file="$prefix/share/mime/application/x-sortdemo-lesson.xml"
  grep -q '<comment xml:lang="ru">Урок по методам сортировки</comment>' "$type_file" ||
    fail "the lesson file type has no Russian comment"
  grep -q '<comment>Sorting methods lesson</comment>' "$type_file" ||
    fail "the lesson file type has no English comment"
  update-desktop-database "$prefix/share/applications" || fail "update-desktop-database"
  # Only the prefix and the system's own data: nothing of the user's settings plays a part.
  own="$prefix/own"
  mkdir -p "$own/data" "$own/config"
  desktop_gio() {
    env XDG_DATA_HOME="$own/data" XDG_CONFIG_HOME="$own/config" \
      XDG_DATA_DIRS="$prefix/share:/usr/share" gio "$@"
  }
  lesson="$prefix/урок.urok"
  printf 'пузырёк: 3 1 2\n' >"$lesson"
  type=$(desktop_gio info -a standard::content-type "$lesson" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = application/x-sortdemo-lesson ] ||
    fail "the desktop reads a *.urok file as '$type', not application/x-sortdemo-lesson"
  desktop_gio mime application/x-sortdemo-lesson | grep -q "^Default application for .*: $app_id.desktop\$" ||
    fail "the desktop does not open a lesson file with $app_id.desktop: $(desktop_gio mime application/x-sortdemo-lesson)"
fi

if [ "$failures" -ne 0 ]; then
  echo "install: $failures problems" >&2
  exit 1
fi
echo "install: the program, its chart module, 50 tiles, the help pages, $shipped lessons, 8 icons, a valid desktop entry and metainfo"
