#!/usr/bin/env bash
# Every source, header and scenario file of the program's folders is named in its folder's build
# list, where the list is explicit (a new file that no list names would silently not be built or
# not be run). The method windows and the scenario files are taken by the folder, whole, and need
# no list. Usage: every_source_is_listed.sh SOURCE_DIR
set -euo pipefail
cd "$1"
missing=0
# check LIST_FILE FILE...: each FILE's name is in LIST_FILE; scenario files and Qt tests are
# listed by their names without the extension.
check() {
  local list=$1
  shift
  for file in "$@"; do
    [ -e "$file" ] || continue
    local name
    name=$(basename "$file")
    case "$file" in *.scn | tests/qt/*) name=${name%.*} ;; esac
    if ! grep -qw -- "$name" "$list"; then
      echo "$file is in no list of $list"
      missing=1
    fi
  done
}
for folder in board compare dialogs program qt testing; do
  check "$folder/CMakeLists.txt" "$folder"/*.cpp "$folder"/*.h
done
check testing/CMakeLists.txt testing/qt/*.cpp testing/qt/*.h
check tests/CMakeLists.txt tests/unit/*.cpp tests/qt/*_test.cpp tests/soak/*.cpp tests/scenario_faults/*.scn
check benchmarks/CMakeLists.txt benchmarks/*.cpp benchmarks/startup/*.cpp
check web/CMakeLists.txt web/*.cpp
[ "$missing" -eq 0 ] && echo "every source file is listed"
exit "$missing"
