#!/usr/bin/env bash
# Compares the CPU time (user + system, perf's task clock) of two builds of site_generate over one project, in runs
# alternated pair by pair on one pinned core, so that a drift of the machine falls on both alike:
#   bench/paired_cpu.sh OLD_SITE_GENERATE NEW_SITE_GENERATE PROJECT.wst PAIRS [fresh|rerun] [CORE]
# fresh empties the project's target folder before each run, rerun leaves the last run's pages.
# Prints the median of the pairs' ratios (new / old) with the middle 90% of them.
# fresh takes the target folder as a run takes it, and refuses, deleting nothing, a project that names
# none, or one on a drive or a server, or whose target is the project's own folder or one above it.
set -euo pipefail
old=$1 new=$2 project=$3 pairs=$4 mode=${5:-rerun} core=${6:-0}
times=$(mktemp)
trap 'rm -f "$times"' EXIT

refuse() {
  echo "paired_cpu.sh: $*; nothing was deleted" >&2
  exit 1
}

# The project's folder as a run takes it: as its path's letters name it, made absolute, unless a ".."
# in the path steps back over a link: then the one the kernel reaches.
project_folder() {
  local folder
  folder=$(dirname -- "$project")
  case /$folder/ in
  */../*) realpath -e -- "$folder" ;;
  *) realpath -m -s -- "$folder" ;;
  esac
}

# True when the folder $1 is the folder $2 or one above it. Compared as files (device and inode), so
# that a link, a bind mount or another spelling of the same folder is caught too.
encloses() {
  local outer inner
  outer=$(stat -L -c %d:%i -- "$1")
  inner=$(realpath -e -- "$2")
  while [ "$(stat -c %d:%i -- "$inner")" != "$outer" ]; do
    [ "$inner" != / ] || return 1
    inner=$(dirname -- "$inner")
  done
}

if [ "$mode" = fresh ]; then
  # TARGET_DIRECTORY's value: Windows-1252 text, "\" read as "/", a value beginning with "//" a comment.
  value=$(sed -n '/^[[:blank:]]*TARGET_DIRECTORY[[:blank:]]*=[[:blank:]]*/{s///;s/\r$//;s/^\/\/.*//;p;q;}' \
    -- "$project" | iconv -f WINDOWS-1252 -t UTF-8) || refuse "the target folder of $project cannot be read"
  [ -n "$value" ] || refuse "$project names no target folder"
  [[ ! ${value//\\//} =~ ^([A-Za-z]:|//([^/]|$)) ]] || refuse "the target folder $value of $project names a drive or a server"
  value=${value//\\//}
  # An absolute folder as it stands, a relative one from the project's folder, its ".." taking back a name.
  if [[ $value = /* ]]; then target=$value; else target=$(realpath -m -s -- "$(project_folder)/$value"); fi
  if [ -e "$target" ] && encloses "$target" "$(project_folder)"; then
    refuse "the target folder $target of $project holds the project"
  fi
fi

cpu() { # the CPU seconds of one run of $1
  if [ "$mode" = fresh ] && [ -d "$target" ]; then find -H "$target" -mindepth 1 -delete; fi
  perf stat -x, -e task-clock -o "$times" taskset -c "$core" "$1" "$project" >/dev/null
  awk -F, '/task-clock/ { print $1 / 1000 }' "$times"
}

cpu "$old" >/dev/null && cpu "$new" >/dev/null # warm the caches
for ((i = 0; i < pairs; i++)); do
  if ((i % 2)); then n=$(cpu "$new"); o=$(cpu "$old"); else o=$(cpu "$old"); n=$(cpu "$new"); fi
  echo "$o $n $(awk -v o="$o" -v n="$n" 'BEGIN { print n / o }')"
done | sort -g -k3 | awk '{ r[NR] = $3; so += $1; sn += $2 }
  END { n = NR; printf "pairs %d  old %.3f s  new %.3f s  median ratio %.4f  (5%%: %.4f, 95%%: %.4f)\n",
        n, so / n, sn / n, (r[int((n + 1) / 2)] + r[int(n / 2) + 1]) / 2, r[int(n * 0.05) + 1], r[int(n * 0.95)] }'
