#!/usr/bin/env bash
# Installs the Debian packages that Quillmark needs to build, test and run.
# Idempotent and quiet: does nothing when every package is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libboost-dev libboost-regex-dev libboost-filesystem-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  qt6-base-dev qt6-webengine-dev libqt6opengl6-dev libqscintilla2-qt6-dev qt6-translations-l10n
  qt6-qpa-plugins libgl1-mesa-dri adwaita-icon-theme
  xvfb xauth linux-perf
  exfat-fuse exfatprogs
  fusefat dosfstools
  fuse3 libfuse3-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
