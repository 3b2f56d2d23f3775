#!/usr/bin/env bash
# Builds Plankora with its tests and runs every test through CTest:
# window tests offscreen, OpenGL tests under xvfb-run; then the core and
# window tests once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short run of each fuzz target (scripts/fuzz.sh) when clang++ is there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
jobs="$(nproc)"

cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/test" -j "$jobs"
(cd "$root/build/test" && ctest --output-on-failure -j "$jobs")

cmake -S "$root" -B "$root/build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLANKORA_SANITIZE=ON \
  -DPLANKORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/asan" -j "$jobs"
# Leaks inside the system's font and windowing libraries are theirs, not ours.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1"
(cd "$root/build/asan" && ctest --output-on-failure -j "$jobs" -L 'core|ui')

if command -v clang++ >/dev/null; then
  "$root/scripts/fuzz.sh" 10
else
  echo "test.sh: clang++ is not installed; the fuzz targets are not run" >&2
fi
