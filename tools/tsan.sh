#!/usr/bin/env bash
# The ThreadSanitizer run: builds only the test programs that hold the tests that start threads
# (the platform's decoding, preloading, audio and mix, the media set's creation phases and the
# start-up) and runs those tests. Any report in the game's own code fails its test; only SDL's
# own are suppressed (tests/outside_races.supp).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$jobs"
ctest --preset tsan -j"$jobs"
