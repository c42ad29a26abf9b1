#!/usr/bin/env bash
# The game's folders are layers, lowest first. A file may include headers of its own layer
# and of the layers below it, never of one above; platform/internal/ is the platform's own,
# and SDL is reached from platform/ alone. Prints every include that breaks this and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(platform media fx board player shell)

rank() {
  local i
  for i in "${!layers[@]}"; do
    [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}

bad=0
for layer in "${layers[@]}"; do
  own=$(rank "$layer")
  while IFS= read -r hit; do
    file=${hit%%:*}
    header=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${hit#*:}")
    folder=${header%%/*}
    other=$(rank "$folder")
    if [ "$other" -gt "$own" ]; then
      echo "$file includes $header, a header of the higher layer $folder/"
      bad=1
    elif [ "$layer" != platform ] && [[ $header == platform/internal/* ]]; then
      echo "$file includes $header, which only the platform itself may use"
      bad=1
    fi
  done < <(grep -rHn '^#include "' "$layer" --include='*.h' --include='*.cpp' | sed -E 's/^([^:]+):[0-9]+:/\1:/')
  if [ "$layer" != platform ]; then
    if grep -rln '^#include <SDL' "$layer" --include='*.h' --include='*.cpp'; then
      echo "(the files above include SDL outside platform/)"
      bad=1
    fi
  fi
done
if [ "$bad" -eq 0 ]; then
  echo "layers: ${layers[*]}: every include points down"
fi
exit "$bad"
