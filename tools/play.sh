#!/usr/bin/env bash
# Installs what the game needs if any of it is missing, builds the game alone (in
# build/default, configured once) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target virel -j"$(nproc)"
exec build/default/virel
