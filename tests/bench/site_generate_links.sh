#!/bin/sh
# site_generate over a copy of the example project whose target folder is shared as /tmp is (sticky,
# writable by everyone), where another user put links in the place of two pages: one to a file of
# the user's, one to a file not yet made. Neither is followed: the run names both links and exits
# with 1, the user's file stays as it was and no file is made. Giving a link to another user needs
# root; elsewhere the test is skipped.
set -u
generate=$1
example=$2
[ "$(id -u)" -eq 0 ] || { echo "skipped: only root may give a link to another user"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$example" "$work/website"
echo notes >"$work/notes.txt"
site=$work/website/site
chmod 1777 "$site"
ln -s "$work/notes.txt" "$site/index.html" && chown -h 65533 "$site/index.html" &&
  ln -s "$work/made.txt" "$site/about.html" && chown -h 65533 "$site/about.html" || exit 1
output=$("$generate" "$work/website/example.wst" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "FAILED: exit status $status"; exit 1; }
for page in index about; do
  echo "$output" | grep -qF "The link $site/$page.html was not followed" ||
    { echo "FAILED: the link $page.html is not named"; exit 1; }
done
echo "$output" | grep -qx "Not every page was written. Pages written: 4, failed: 2, not attempted because the run stopped: 0" ||
  { echo "FAILED: no summary"; exit 1; }
[ "$(cat "$work/notes.txt")" = notes ] || { echo "FAILED: notes.txt was written"; exit 1; }
[ ! -e "$work/made.txt" ] || { echo "FAILED: made.txt was made"; exit 1; }
echo ok
