#!/usr/bin/env bash
# Installs with apt-get whatever the build, the tests and the benchmarks need and is missing.
set -euo pipefail
pkgs=(cmake g++ ninja-build qt6-base-dev libqt6opengl6-dev libgl-dev libgtest-dev libbenchmark-dev xvfb xauth)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
