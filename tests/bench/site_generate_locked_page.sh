#!/bin/sh
# site_generate over a site whose page about.html has a second name (deployed.html) and is kept
# locked by another program, as `flock -x site/about.html sleep 600` keeps it: the run waits for the
# lock only a few seconds, then counts that page as failed, says why, and leaves it as it was. (The
# holder lets go after 60 s, so that a run that waits without limit ends, failing.)
set -u
generate=$1
example=$2
work=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$example" "$work/website"
site="$work/website/site"
printf 'deployed\r\n' >"$site/about.html"
ln "$site/about.html" "$work/deployed.html"
(exec 9<"$site/about.html" && flock -x 9 && exec sleep 60) >/dev/null 2>&1 &
holder=$!
sleep 0.5
output=$("$generate" "$work/website/example.wst" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "FAILED: exit status $status"; exit 1; }
echo "$output" | head -n 2 | tr '\n' '|' | grep -qx "Could not write file: $site/about.html|Another program is using the file, so it was left as it was. Try again once that program is done with it.|" ||
  { echo "FAILED: the locked page is not reported"; exit 1; }
echo "$output" | grep -q "Pages written: 1, failed: 1, not attempted because the run stopped: 4" ||
  { echo "FAILED: the summary does not count the page as failed"; exit 1; }
[ "$(cat "$work/deployed.html")" = "$(printf 'deployed\r')" ] || { echo "FAILED: the page was changed"; exit 1; }
echo ok
