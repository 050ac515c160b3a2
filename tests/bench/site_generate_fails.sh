#!/bin/sh
# site_generate over a copy of the example project in which one page's text cannot be converted:
# the run exits with 1 and says how many pages were written, failed and not attempted.
set -u
generate=$1
example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$example" "$work/website"
printf 'Intro.\n\nFirst.\n%%second\n' >"$work/website/texts/about.txt"
output=$("$generate" "$work/website/example.wst" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] &&
  echo "$output" | grep -qx "Not every page was written. Pages written: 5, failed: 1, not attempted because the run stopped: 0"
