#!/usr/bin/env bash
# Installs what is missing (the game's packages and the tests'), then builds and runs every
# test: the normal build (with the end-to-end tests under Xvfb), the AddressSanitizer + UBSan
# build, the ThreadSanitizer build of the tests that start threads, and a short run of every
# fuzz target. The builds run side by side, then the suites and the fuzz targets; each step's
# output goes to build/<step>.log, and the end of the log of a step that fails is printed. Each
# step's line names what it counted; the last line is the total over the suites and the fuzz
# targets, "N passed, M failed", or, when a build failed (no suite then runs) or a suite ended
# without its count, that failure. Any step that fails fails the command.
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
kinds=()
pids=()
# The time since the command started, as minutes:seconds.
elapsed() {
  printf '%d:%02d' $((SECONDS / 60)) $((SECONDS % 60))
}
# step <name> <kind> <command...>: starts the command beside the other steps; its log ends with
# the time it ended. The kind (build, suite or fuzz) says what its log counts.
step() {
  names+=("$1")
  kinds+=("$2")
  (
    status=0
    "${@:3}" >"build/$1.log" 2>&1 || status=$?
    echo "ended at $(elapsed)" >>"build/$1.log"
    exit $status
  ) &
  pids+=($!)
}

# The tests counted so far, the steps that failed and those whose log held no count.
total_passed=0
total_failed=0
failed_steps=()
uncounted=()
# count <kind> <log>: sets passed, failed and counted (what the step's line says) from ctest's
# summary line or fuzz.sh's last line; fails when the log has none.
count() {
  local line
  if [ "$1" = suite ]; then
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$2" | tail -n 1)
    [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]] || return 1
    failed=${BASH_REMATCH[1]}
    passed=$((BASH_REMATCH[2] - failed))
    counted="$passed tests passed"
    [ "$failed" -eq 0 ] || counted+=", $failed failed"
  else
    line=$(grep -E '^== [0-9]+ targets run, [0-9]+ found a fault$' "$2" | tail -n 1)
    [[ $line =~ ([0-9]+)\ targets\ run,\ ([0-9]+) ]] || return 1
    failed=${BASH_REMATCH[2]}
    passed=$((BASH_REMATCH[1] - failed))
    counted="$passed fuzz targets ran clean"
    [ "$failed" -eq 0 ] || counted+=", $failed found a fault"
  fi
}
# Waits for every step started, adds up their counts; fails if any failed.
wait_for_steps() {
  local i name log status counted passed failed any_failed=0
  for i in "${!pids[@]}"; do
    name=${names[$i]}
    log=build/$name.log
    status=0
    wait "${pids[$i]}" || status=$?
    counted=built
    [ $status -eq 0 ] || counted="not built"
    if [ "${kinds[$i]}" != build ]; then
      if count "${kinds[$i]}" "$log"; then
        total_passed=$((total_passed + passed))
        total_failed=$((total_failed + failed))
      else
        counted="no count in its log"
        uncounted+=("$name")
        status=1
      fi
    fi
    if [ $status -eq 0 ]; then
      echo "== $name: $counted, $(tail -n 1 "$log")"
    else
      tail -n 60 "$log"
      echo "== $name: FAILED, $counted, $(tail -n 1 "$log") ($log)"
      failed_steps+=("$name")
      any_failed=1
    fi
  done
  names=()
  kinds=()
  pids=()
  return $any_failed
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

# Ends the command after a failed build.
no_tests() {
  echo "FAILED: ${failed_steps[*]}; no test ran"
  exit 1
}

# The other builds embed the normal build's media set, so it is made first; meanwhile they
# build the platform layer, which embeds nothing. When a build fails no suite runs, and the
# last line says so instead of a total.
echo "== making the media set; the sanitizer, thread-sanitizer and fuzz builds' platform layer"
step build-media build build default media
step build-sanitize-platform build build sanitize platform
step build-tsan-platform build build tsan platform
step build-fuzz-platform build build fuzz platform
wait_for_steps || no_tests

echo "== building the normal, sanitizer, thread-sanitizer and fuzz builds"
step build-default build build default
step build-sanitize build build sanitize
step build-tsan build build tsan
step build-fuzz build build fuzz
wait_for_steps || no_tests

echo "== running the normal suite, the end-to-end tests, the sanitizer suite and the fuzz targets"
# The end-to-end tests spend most of their time waiting for the program's frames; in a step of
# their own they leave every slot of the normal suite to its unit tests.
step test-default suite suite default -E '^e2e\.'
step test-e2e suite suite default -R '^e2e\.'
# The sanitizer preset leaves out the end-to-end tests, which run in the normal build, and the
# leak check at exit (what it finds there is in the libraries SDL loads).
step test-sanitize suite suite sanitize
# Any race the thread sanitizer reports in the game's code fails its test (the preset runs every
# test of the thread-sanitizer build, the tests that start threads, with suppressions that cover
# SDL alone).
step test-tsan suite suite tsan
# The media set is made: the fuzz script leaves the normal build, where the suites run, alone.
step fuzz fuzz bash tools/fuzz.sh -p --media-made 20
status=0
wait_for_steps || status=1
# CI reads the total from the last line.
if [ ${#uncounted[@]} -gt 0 ]; then
  echo "FAILED: ${uncounted[*]} ended without a count"
else
  echo "$total_passed passed, $total_failed failed"
fi
exit $status
