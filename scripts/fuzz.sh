#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer and the sanitizers,
# and runs each for a while on a seed corpus of the project's own files.
# Fails on any crash, leak, undefined behaviour or time-out.
#   scripts/fuzz.sh [seconds per target, default 8]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-8}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is not installed; no fuzzing" >&2
  exit 1
fi
build="$root/build/fuzz"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLANKORA_FUZZ=ON \
  -DPLANKORA_BUILD_UI=OFF -DPLANKORA_BUILD_TESTS=OFF -DPLANKORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

# Seeds: design files, template designs, the settings files, kayak curve
# files, joint shape files, and the designs that carry puzzle joints.
corpus="$build/corpus"
rm -rf "$corpus"
mkdir -p "$corpus"/{designfile,template,settings,yakfile,jointshape,jointdesign}
cp "$root"/tests/fixtures/*.pko "$root"/tests/fixtures/model/*.pko "$corpus/designfile/"
cp "$root"/fuzz/seeds/jointshape/* "$corpus/jointshape/"
cp "$root"/tests/fixtures/full.pko "$root"/tests/fixtures/joints.pko "$root"/tests/fixtures/model/full-1.4.pko \
   "$root"/tests/fixtures/model/full-1.5-plain.pko "$corpus/jointdesign/"
# Designs with one number made far larger than any hull, which the readers
# refuse: a file, a line and the number put there.
while read -r file line value; do
  sed "${line}s/.*/${value}\r/" "$root/tests/fixtures/$file" \
    >"$corpus/jointdesign/$(basename "$file" .pko)-$line.pko"
done <<'SEEDS'
full.pko 840 -1e308
full.pko 293 -1E+308
joints.pko 50 -1e308
joints.pko 61 1e300
model/full-1.5-plain.pko 207 -1e308
model/full-1.5-kayak.pko 182 -1e308
model/full-1.5-kayak.pko 457 -1e308
yak/small-kayak-1.5.pko 127 -1e308
SEEDS
cp "$root"/data/nkpko* "$root"/data/ntpko "$root"/tests/fixtures/model/template-* "$corpus/template/"
# A template breadth within the reader's bound that New's scaling carries
# beyond what a design file holds.
sed "163s/.*/ -999 \r/" "$root/data/nkpko32" >"$corpus/template/nkpko32-163"
cp "$root"/fuzz/seeds/settings/* "$corpus/settings/"
cp "$root"/tests/fixtures/yak/*.yak "$corpus/yakfile/"

status=0
for target in designfile template settings yakfile jointshape jointdesign; do
  echo "== ${target}_fuzz: ${seconds}s"
  # One run of jointdesign develops a hull at the print station count and
  # writes four exports of up to some hundred thousand cut points, which under
  # the sanitizers takes seconds.
  timeout=10
  if [ "$target" = jointdesign ]; then timeout=30; fi
  # Findings go to the build folder, not the source tree.
  if ! (cd "$build" && "./${target}_fuzz" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 \
          -max_len=262144 -print_final_stats=1 "$corpus/$target" 2>"$build/${target}_fuzz.log"); then
    tail -n 60 "$build/${target}_fuzz.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/${target}_fuzz.log" || true
  fi
done
exit "$status"
