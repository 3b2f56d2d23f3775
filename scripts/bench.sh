#!/usr/bin/env bash
# Builds and runs the benchmarks (Release): the core ones, then the window
# ones. The window benchmarks run under Xvfb on a 1920 x 1080 screen with
# the X11 platform, so that the 3D window's frames are drawn by OpenGL and
# presented as on a desktop; without xvfb-run they run off screen and the
# OpenGL ones say so and skip. Arguments go to both programs (for example
# --benchmark_filter=Render).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLANKORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build/bench" --target plankora_bench plankora_bench_ui
"$root/build/bench/plankora_bench" "$@"
if command -v xvfb-run >/dev/null; then
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" "$root/build/bench/plankora_bench_ui" "$@"
else
  "$root/build/bench/plankora_bench_ui" "$@"
fi
