#!/usr/bin/env bash
# Builds Plankora in Release mode and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPLANKORA_BUILD_TESTS=OFF -DPLANKORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target plankora
exec "$root/build/release/plankora" "$@"
