#!/usr/bin/env bash
# Compares the CPU time (user + system, perf's task clock) of two builds of site_generate over one project, in runs
# alternated pair by pair on one pinned core, so that a drift of the machine falls on both alike:
#   bench/paired_cpu.sh OLD_SITE_GENERATE NEW_SITE_GENERATE PROJECT.wst PAIRS [fresh|rerun] [CORE]
# fresh empties the project's target folder before each run, rerun leaves the last run's pages.
# Prints the median of the pairs' ratios (new / old) with the middle 90% of them.
set -euo pipefail
old=$1 new=$2 project=$3 pairs=$4 mode=${5:-rerun} core=${6:-0}
target=$(dirname "$project")/$(sed -n 's/^ *TARGET_DIRECTORY *= *//p' "$project" | tr -d '\r')
times=$(mktemp)
trap 'rm -f "$times"' EXIT

cpu() { # the CPU seconds of one run of $1
  [ "$mode" = fresh ] && find "$target" -mindepth 1 -delete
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
