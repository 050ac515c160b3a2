#!/bin/sh
# bench/paired_cpu.sh in fresh mode over copies of the example project: it empties the target folder
# the project names, taken as a run takes it (an absolute one as it stands, a relative one from the
# project's folder, "\" as "/"), and nothing else. A project that names no target folder, a drive, or
# its own folder or one above it is refused with a message, and nothing at all is deleted.
set -u
script=$1
generate=$2
example=$3
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
project="$work/website"

# A fresh copy of the example whose target folder is $1 ("-" for no TARGET_DIRECTORY line), with a
# stale page in its own target folder and a file beside the project.
setup() {
  rm -rf "${work:?}"/*
  cp -r "$example" "$project"
  echo stale >"$project/site/stale.html"
  echo kept >"$work/beside.txt"
  T=$1 awk '/^TARGET_DIRECTORY = /{ if (ENVIRON["T"] != "-") print "TARGET_DIRECTORY = " ENVIRON["T"]; next }
            { print }' "$example/example.wst" >"$project/example.wst"
}
listing() { (cd "$work" && find . | sort && cat website/example.wst website/texts/*); }
run() { bash "$script" "$generate" "$generate" "$project/example.wst" 1 fresh 2>&1; }

# Refused: the listing of every file is the same before and after.
for target in - '' ' // a comment' . ./ '.\' .. '..\..' mirror 'C:\site' '\\server\share'; do
  setup "$target"
  ln -s . "$project/mirror"
  before=$(listing)
  output=$(run) && fail "no refusal for the target folder '$target'"
  printf '%s\n' "$output"
  printf '%s\n' "$output" | grep -q "nothing was deleted" || fail "the refusal of '$target' does not say so"
  [ "$(listing)" = "$before" ] || fail "files changed for the target folder '$target'"
done

perf stat -e task-clock -o /dev/null true 2>/dev/null || { echo "skipped: perf cannot count here"; exit 77; }

# Emptied: only the target folder, whose stale page goes and whose pages are written anew.
for target in site 'sub\out' ../out "$work/absolute/out"; do
  setup "$target"
  case $target in
  /*) folder=$target ;;
  *) folder=$(realpath -m "$project/$(printf '%s' "$target" | tr '\\' /)") ;;
  esac
  mkdir -p "$folder"
  echo stale >"$folder/stale.html"
  output=$(run) || fail "the run over the target folder '$target': $output"
  printf '%s\n' "$output"
  printf '%s\n' "$output" | grep -q "^pairs 1 " || fail "no result line for '$target'"
  [ ! -e "$folder/stale.html" ] || fail "the stale page is left in '$target'"
  [ -f "$folder/index.html" ] || fail "no index.html written into '$target'"
  [ "$(cat "$work/beside.txt")" = kept ] || fail "beside.txt is gone after '$target'"
  [ -f "$project/example.wst" ] && [ -f "$project/texts/index.txt" ] && [ -f "$project/layout.tpl" ] ||
    fail "the project lost a file after '$target'"
  [ "$folder" = "$project/site" ] || [ -f "$project/site/stale.html" ] ||
    fail "the project's own site folder was emptied for '$target'"
done
echo ok
