#!/usr/bin/env bash
# Builds every libFuzzer target in tests/fuzz/ and runs each for a while (default 20 s; give
# another number of seconds as the first argument). Each target's header holds its own build
# line (starting "//   clang++") and run line (starting "//   /tmp/"); this script runs them
# with the binaries under build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
mkdir -p build/fuzz
for target in tests/fuzz/*_fuzz.cpp; do
  name=$(basename "$target" .cpp)
  header=$(sed -n '1,/^#include/p' "$target" | sed -n 's|^//   ||p')
  build=$(printf '%s\n' "$header" | sed -n '/^clang++/,/[^\\]$/p' | sed 's/\\$//' | tr '\n' ' ')
  run=$(printf '%s\n' "$header" | grep '^/tmp/' | head -n 1)
  build=${build//\/tmp\//build\/fuzz\/}
  run=${run//\/tmp\//build\/fuzz\/}
  run=$(printf '%s' "$run" | sed "s/-max_total_time=[0-9]*/-max_total_time=$seconds/")
  echo "== $name: building"
  eval "$build"
  echo "== $name: fuzzing for $seconds s"
  mkdir -p "build/fuzz/$name.corpus"
  eval "$run build/fuzz/$name.corpus" >"build/fuzz/$name.log" 2>&1 || {
    tail -n 40 "build/fuzz/$name.log"
    echo "$name found a fault"
    exit 1
  }
  tail -n 1 "build/fuzz/$name.log"
done
