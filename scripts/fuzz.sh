#!/usr/bin/env bash
# Builds the fuzz targets with clang (address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs each for SECONDS (default 60), all of
# them at once, from the committed corpus in fuzz/corpus/. New inputs and any crash
# file stay in build-fuzz/, never in the tree. Exits 1 when a target fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; skipping the fuzz runs" >&2
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_FUZZ=ON \
  -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"${FUZZ_JOBS:-6}" --target fuzz_record fuzz_table fuzz_dump fuzz_save fuzz_text
pids=()
for target in record table dump save text; do
  work="build-fuzz/corpus/$target"
  mkdir -p "$work" build-fuzz/artifacts
  cp -n fuzz/corpus/"$target"/* "$work"/ 2>/dev/null || true
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build-fuzz/fuzz_"$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/artifacts/"$target"- -print_final_stats=1 "$work" \
    >build-fuzz/fuzz_"$target".log 2>&1 &
  pids+=($!)
done
failed=0
i=0
for target in record table dump save text; do
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' build-fuzz/fuzz_"$target".log | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $target: ${seconds} s, ${runs} inputs, no failure"
  else
    echo "fuzz $target: FAILED (see build-fuzz/fuzz_$target.log and build-fuzz/artifacts/)" >&2
    tail -40 build-fuzz/fuzz_"$target".log >&2
    failed=1
  fi
  i=$((i + 1))
done
exit $failed
