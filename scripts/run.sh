#!/usr/bin/env bash
# Installs what is missing, builds Quillmark and starts it with a project (the example by default).
# Until the window exists, the project's site is generated from the command line instead.
set -euo pipefail
cd "$(dirname "$0")/.."

project=${1:-examples/website/example.wst}
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"
if [ -x build/ui/quillmark ]; then
  exec build/ui/quillmark "$project"
fi
echo "The window is not built yet; generating the project's site instead."
build/bench/site_generate "$project"
