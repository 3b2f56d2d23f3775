#!/usr/bin/env bash
# Installs with apt-get whatever the build, the tests and the benchmarks need and is missing.
# As root it runs apt-get itself; otherwise through sudo, or through su (asking
# for the root password) where sudo is not installed.
set -euo pipefail
pkgs=(cmake g++ ninja-build qt6-base-dev libqt6opengl6-dev libgl-dev libgtest-dev libbenchmark-dev
      xvfb xauth openbox libxcb1-dev ca-certificates admesh python3-ezdxf locales clang libclang-rt-dev
      libgif-dev giflib-tools python3-pil librsvg2-bin libxml2-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install="apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ${missing[*]}"
echo "Installing: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
  sh -c "$install"
elif command -v sudo >/dev/null 2>&1; then
  sudo sh -c "$install"
elif command -v su >/dev/null 2>&1; then
  echo "sudo is not installed; su asks for the root password." >&2
  su root -c "$install"
else
  echo "Please install as root: ${missing[*]}" >&2
  exit 1
fi
