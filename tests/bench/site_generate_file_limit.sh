#!/bin/sh
# site_generate under a file-size limit (ulimit -f) that one page exceeds: the write of that page
# fails and is reported as any failed write, and the run exits with 1, instead of being killed by
# the limit's signal with a half-made page left in the target folder.
set -u
generate=$1
example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$example" "$work/website"
for i in $(seq 300); do cat "$example/texts/about.txt"; done >"$work/website/texts/about.txt"
output=$(ulimit -f 100 && "$generate" "$work/website/example.wst" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "FAILED: exit status $status"; exit 1; }
echo "$output" | head -n 2 | tr '\n' '|' | grep -qx "Could not write file: $work/website/site/about.html|File too large|" ||
  { echo "FAILED: the failed write is not reported"; exit 1; }
left=$(ls -A "$work/website/site" | grep -v -x -e .gitignore -e index.html)
[ -z "$left" ] || { echo "FAILED: left in the target folder: $left"; exit 1; }
echo ok
