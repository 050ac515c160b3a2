#!/bin/sh
# site_generate given a file it cannot read says which and why, and exits with 1: a project file that
# is missing, not named (an empty argument), not a regular file, unreadable or too large to hold; a
# layout or a page text too large (sparse files that claim 64 GiB) or unreadable, where the run's
# summary follows a page's message.
set -u
generate=$1
example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAILED: $*"; exit 1; }
# Runs site_generate on $1 and checks that it exits with 1 and says the lines given after it.
expect() {
  file=$1
  shift
  output=$($run "$generate" "$file" 2>&1)
  status=$?
  echo "$output"
  [ "$status" -eq 1 ] || fail "exit status $status for $file"
  [ "$output" = "$(printf '%s\n' "$@")" ] || fail "for $file, not: $*"
}
run=
large="This file is too large to be read (68719476736 bytes, at most 268435456): "
summary="Not every page was written. Pages written: 5, failed: 1, not attempted because the run stopped: 0"

expect "$work/missing.wst" "Could not open file: $work/missing.wst" "No such file or directory"
expect "" "No project file was named."
expect "$work" "This is not a regular file: $work"
mkfifo "$work/pipe.wst"
expect "$work/pipe.wst" "This is not a regular file: $work/pipe.wst"
expect /dev/zero "This is not a regular file: /dev/zero"
truncate -s 64G "$work/huge.wst"
expect "$work/huge.wst" "$large$work/huge.wst"

project="$work/website"
cp -r "$example" "$project"
truncate -s 64G "$project/texts/about.txt"
expect "$project/example.wst" "$large$project/texts/about.txt" "$summary"
cp "$example/texts/about.txt" "$project/texts/about.txt"
truncate -s 64G "$project/layout.tpl"
expect "$project/example.wst" "$large$project/layout.tpl"
cp "$example/layout.tpl" "$project/layout.tpl"

# A file its reader may not read: root reads every file, so root runs the program as nobody.
if [ "$(id -u)" -eq 0 ]; then
  if ! command -v setpriv >/dev/null || ! id nobody >/dev/null 2>&1; then
    echo "skipped the unreadable files: running as root, with no setpriv or no user nobody"
    exit 0
  fi
  chown -R nobody "$project"
  run="setpriv --reuid=nobody --regid=$(id -g nobody) --clear-groups"
fi
chmod 000 "$project/texts/team.txt"
expect "$project/example.wst" "Could not open file: $project/texts/team.txt" "Permission denied" "$summary"
chmod 000 "$project/example.wst"
expect "$project/example.wst" "Could not open file: $project/example.wst" "Permission denied"
echo ok
