#!/usr/bin/env bash
# The help page comes in Russian (Help/helpsort.html) and in English (Help/helpsort.en.html), which
# the program opens by the language it shows. The two are one page in two languages: each says its
# language, links to the other, has the same sections under the same ids in the same order (so that
# a link to "#self" or "#lesson" lands in either), the same pictures and one style sheet, and every
# link to a place in a page lands on an id of that page.
# Usage: help_pages_test.sh HELP_DIR
set -u

help=$1
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

russian="$help/helpsort.html"
english="$help/helpsort.en.html"
for page in "$russian" "$english"; do
  [ -s "$page" ] || { echo "FAIL: no help page $page" >&2; exit 1; }
done

ids() { grep -o ' id="[^"]*"' "$1" | sed 's/^ id="//; s/"$//'; }
pictures() { grep -o '<img [^>]*src="[^"]*"' "$1" | sed 's/.*src="//; s/"$//'; }

grep -q '<html lang="ru">' "$russian" || fail "the Russian page does not say lang=\"ru\""
grep -q '<html lang="en">' "$english" || fail "the English page does not say lang=\"en\""
grep -q '<a href="helpsort.en.html"[^>]*>English</a>' "$russian" ||
  fail "the Russian page has no link \"English\" to helpsort.en.html"
grep -q '<a href="helpsort.html"' "$english" || fail "the English page has no link to helpsort.html"

[ "$(ids "$russian")" = "$(ids "$english")" ] ||
  fail "the pages' ids differ: $(diff <(ids "$russian") <(ids "$english") | grep '^[<>]' | tr '\n' ' ')"
[ "$(pictures "$russian")" = "$(pictures "$english")" ] || fail "the pages show different pictures"
# Both take their look from the one style sheet beside them.
[ -s "$help/helpsort.css" ] || fail "no style sheet helpsort.css beside the pages"
for page in "$russian" "$english"; do
  grep -q '<link rel="stylesheet" href="helpsort.css">' "$page" ||
    fail "$(basename "$page") does not take its look from helpsort.css"
done

for page in "$russian" "$english"; do
  for id in $(ids "$page" | sort | uniq -d); do fail "$(basename "$page") has the id \"$id\" twice"; done
  for target in $(grep -o 'href="#[^"]*"' "$page" | sed 's/^href="#//; s/"$//' | sort -u); do
    ids "$page" | grep -qx -- "$target" || fail "$(basename "$page") links to #$target, which it lacks"
  done
done
# The sections every part of the program links to, the language and keyboard one among them.
for id in menu window learner check self journal lesson algorithm twins count methods compare theory \
  browser access install; do
  ids "$russian" | grep -qx "$id" || fail "the pages have no section \"$id\""
done

if [ "$failures" -ne 0 ]; then
  echo "help: $failures problems" >&2
  exit 1
fi
echo "help: the Russian and the English page share $(ids "$russian" | wc -l) ids and link to each other"
