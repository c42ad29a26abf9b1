#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the normal build (with the
# end-to-end tests under Xvfb), the AddressSanitizer + UBSan build, and a short run of every
# fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 ctest --preset sanitize -j"$jobs" -E '^e2e\.'

bash tools/fuzz.sh 20
