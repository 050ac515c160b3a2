#!/usr/bin/env bash
# Installs what is missing, builds Quillmark and starts it with a project (the example by default).
set -euo pipefail
cd "$(dirname "$0")/.."

project=${1:-examples/website/example.wst}
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"
exec build/ui/quillmark "$project"
