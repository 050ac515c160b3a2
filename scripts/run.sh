#!/usr/bin/env bash
# Installs what is missing, builds Quillmark and starts it with the example project.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"
if [ ! -x build/ui/quillmark ]; then
  echo "The user interface is not built yet; run scripts/test.sh to build and test the libraries." >&2
  exit 1
fi
exec build/ui/quillmark "${1:-examples/website/example.wst}"
