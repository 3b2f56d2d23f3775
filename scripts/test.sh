#!/usr/bin/env bash
# Builds Plankora with its tests and runs every test through CTest:
# window tests offscreen, OpenGL tests under xvfb-run, and the core tests
# once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
jobs="$(nproc)"

cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/test" -j "$jobs"
(cd "$root/build/test" && ctest --output-on-failure -j "$jobs")

cmake -S "$root" -B "$root/build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLANKORA_SANITIZE=ON \
  -DPLANKORA_BUILD_UI=OFF -DPLANKORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/asan" -j "$jobs"
(cd "$root/build/asan" && ctest --output-on-failure -j "$jobs" -L core)
