#!/usr/bin/env bash
# Installs what is missing (the game's packages and the tests'), then builds and runs every
# test: the normal build (with the end-to-end tests under Xvfb), the AddressSanitizer + UBSan
# build, the ThreadSanitizer build of the tests that start threads, and a short run of every
# fuzz target. The builds run side by side, then the suites and the fuzz targets; each step's
# output goes to build/<step>.log, and the end of the log of a step that fails is printed. Any
# step that fails fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh tests
jobs=$(nproc)
mkdir -p build

# Whatever the tests and tools leave in the temporary folder lands in a folder of this run's
# own, removed however the run ends.
TMPDIR=$(mktemp -d "$PWD/build/tmp.XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

names=()
pids=()
# The time since the command started, as minutes:seconds.
elapsed() {
  printf '%d:%02d' $((SECONDS / 60)) $((SECONDS % 60))
}
# step <name> <command...>: starts the command beside the other steps; its log ends with the
# time it ended.
step() {
  names+=("$1")
  (
    status=0
    "${@:2}" >"build/$1.log" 2>&1 || status=$?
    echo "ended at $(elapsed)" >>"build/$1.log"
    exit $status
  ) &
  pids+=($!)
}
# Waits for every step started; fails if any failed.
wait_for_steps() {
  local i failed=0
  for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
      echo "== ${names[$i]}: passed, $(tail -n 1 "build/${names[$i]}.log")"
    else
      tail -n 60 "build/${names[$i]}.log"
      echo "== ${names[$i]}: FAILED (build/${names[$i]}.log)"
      failed=1
    fi
  done
  names=()
  pids=()
  return $failed
}

# build <preset> [<target>...]: configures and builds the preset (its own targets unless told).
build() {
  local targets=()
  if [ $# -gt 1 ]; then targets=(--target "${@:2}"); fi
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j"$jobs" "${targets[@]}"
}
# Each case has its time limit (tests/CMakeLists.txt); a build that found no tests fails.
suite() {
  ctest --preset "$1" -j"$jobs" --no-tests=error "${@:2}"
}

# The other builds embed the normal build's media set, so it is made first; meanwhile they
# build the platform layer, which embeds nothing.
echo "== making the media set; the sanitizer, thread-sanitizer and fuzz builds' platform layer"
step build-media build default media
step build-sanitize-platform build sanitize platform
step build-tsan-platform build tsan platform
step build-fuzz-platform build fuzz platform
wait_for_steps

echo "== building the normal, sanitizer, thread-sanitizer and fuzz builds"
step build-default build default
step build-sanitize build sanitize
step build-tsan build tsan
step build-fuzz build fuzz
wait_for_steps

echo "== running the normal suite, the end-to-end tests, the sanitizer suite and the fuzz targets"
# The end-to-end tests spend most of their time waiting for the program's frames; in a step of
# their own they leave every slot of the normal suite to its unit tests.
step test-default suite default -E '^e2e\.'
step test-e2e suite default -R '^e2e\.'
# The sanitizer preset leaves out the end-to-end tests, which run in the normal build, and the
# leak check at exit (what it finds there is in the libraries SDL loads).
step test-sanitize suite sanitize
# Any race the thread sanitizer reports in the game's code fails its test (the preset names the
# tests that start threads and the suppressions, which cover SDL alone).
step test-tsan suite tsan
step fuzz bash tools/fuzz.sh -p 20
wait_for_steps
