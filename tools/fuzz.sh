#!/usr/bin/env bash
# Builds the libFuzzer targets with their seed corpora (the fuzz preset) and runs each for a
# while: 20 s unless a number of seconds is given. With -p the targets run side by side instead
# of one after another. Each target's coverage is printed as its run starts (once the seeds and
# the corpus of earlier runs are read) and as it ends. New inputs gather in
# build/fuzz/corpus/<target>/, faults in build/fuzz/faults/<target>/. The last line counts the
# targets run and those that found a fault. --media-made: the normal build's media set is made
# already (the test command makes it, and runs suites in build/default meanwhile), so that
# build is left alone.
# Usage: bash tools/fuzz.sh [-p] [--media-made] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
parallel=0
make_media=1
while [ $# -gt 0 ]; do
  case $1 in
    -p) parallel=1 ;;
    --media-made) make_media=0 ;;
    *) break ;;
  esac
  shift
done
seconds=${1:-20}
out=build/fuzz
targets=(png_fuzz ogg_fuzz wav_fuzz save_files_fuzz http_response_fuzz)

# The fuzz build embeds the normal build's media set, and its seeds are made from it.
if [ $make_media -eq 1 ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j"$(nproc)" --target media
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

# SDL allocates a WAV data chunk by the length the file declares before reading it; under
# AddressSanitizer an allocation of gigabytes takes most of a minute, so for the sound loader's
# target a large one fails at once instead, as it may on any machine (SDL checks for that).
sanitizer_options() {
  [ "$1" = wav_fuzz ] && echo allocator_may_return_null=1:max_allocation_size_mb=256
  return 0
}

run() {
  local name=$1
  mkdir -p "$out/corpus/$name" "$out/faults/$name"
  ASAN_OPTIONS=$(sanitizer_options "$name") LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/outside_leaks.supp \
    "$out/tests/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$out/faults/$name/" "$out/corpus/$name" "$out/seeds/$name" \
    >"$out/$name.log" 2>&1
}

# "cov: N ft: M" of the log's first INITED line and of its last status line.
report() {
  local name=$1 log=$out/$1.log
  local start end runs
  start=$(grep -m1 -o 'INITED cov: [0-9]* ft: [0-9]*' "$log" | sed 's/INITED //')
  end=$(grep -o '^#[0-9]*.*cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 | grep -o 'cov: .*')
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "== $name: start $start, end $end, $runs runs"
}

failed=()
if [ $parallel -eq 1 ]; then
  echo "== fuzzing ${targets[*]} side by side for $seconds s"
  pids=()
  for name in "${targets[@]}"; do
    run "$name" &
    pids+=($!)
  done
  for i in "${!targets[@]}"; do
    wait "${pids[$i]}" || failed+=("${targets[$i]}")
  done
  for name in "${targets[@]}"; do report "$name"; done
else
  for name in "${targets[@]}"; do
    echo "== $name: fuzzing for $seconds s"
    run "$name" || failed+=("$name")
    report "$name"
  done
fi

for name in "${failed[@]}"; do
  tail -n 40 "$out/$name.log"
  echo "$name found a fault (see $out/faults/$name/)"
done
echo "== ${#targets[@]} targets run, ${#failed[@]} found a fault"
[ ${#failed[@]} -eq 0 ]
