#!/bin/sh
# site_generate started from an unrelated folder: a project named relatively, or in a folder whose
# name is not ASCII, or through a linked folder and "..", writes its pages into its own target
# folder; a target folder with a drive or a server is refused with a message naming it, and nothing
# is written anywhere.
set -u
generate=$1
example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="B$(printf '\303\244')ckerei"
mkdir "$work/elsewhere" "$work/$folder"
project="$work/$folder/website"
cp -r "$example" "$project"
rm -f "$project"/site/*.html
fail() { echo "FAILED: $*"; exit 1; }

cd "$work/elsewhere" || exit 1
"$generate" "../$folder/website/example.wst" || fail "the relatively named project"
[ -f "$project/site/index.html" ] || fail "no index.html in the target folder"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files in the current folder: $(ls -A "$work/elsewhere")"

# Targets with a drive or a server ("\\" alone names a server without a name).
for target in 'C:\site' '\\'; do
  rm -f "$project"/site/*.html
  T=$target awk '/^TARGET_DIRECTORY = /{ print "TARGET_DIRECTORY = " ENVIRON["T"]; next } { print }' \
    "$example/example.wst" >"$project/example.wst"
  output=$("$generate" "$project/example.wst" 2>&1)
  status=$?
  printf '%s\n' "$output"
  [ "$status" -ne 0 ] || fail "exit status 0 for the unreachable target folder $target"
  printf '%s\n' "$output" | grep -qF 'This path cannot be reached on this system' || fail "no message for $target"
  printf '%s\n' "$output" | grep -qF ": $target" || fail "the message does not name $target"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "files in the current folder: $(ls -A "$work/elsewhere")"
  [ -z "$(find "$project/site" -name '*.html')" ] || fail "pages written for $target"
done

# A project named through a linked folder and "..": the kernel opens the one beside the folder the
# link leads to, whose pages are written there, not into the folder the path's letters name.
mkdir "$work/real" "$work/real/sub" "$work/work"
cp -r "$example"/. "$work/real/"
cp -r "$example"/. "$work/work/"
rm -f "$work/real"/site/*.html
echo '<p>by hand</p>' >"$work/work/site/index.html"
ln -s ../real/sub "$work/work/lnk"
cd "$work/work" || exit 1
"$generate" lnk/../example.wst || fail "the project named through lnk/.."
[ -f "$work/real/site/index.html" ] || fail "no index.html in the target folder of real/example.wst"
[ "$(cat "$work/work/site/index.html")" = '<p>by hand</p>' ] || fail "work/site/index.html was overwritten"
echo ok
