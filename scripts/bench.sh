#!/usr/bin/env bash
# Builds and runs the benchmarks (Release).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLANKORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build/bench" --target plankora_bench
exec "$root/build/bench/plankora_bench" "$@"
