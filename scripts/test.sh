#!/usr/bin/env bash
# Installs what is missing, checks that every C++ source keeps to .clang-format, then builds and
# runs every test twice: a normal build (build/) and one under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# A file that drifts from the format fails here; `clang-format -i FILE` mends it.
git ls-files -z '*.cpp' '*.h' '*.ipp' | xargs -0 clang-format --dry-run --Werror

jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DQUILL_SANITIZE=ON -DQUILL_BENCH=OFF
