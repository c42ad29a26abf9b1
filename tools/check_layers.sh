#!/usr/bin/env bash
# The game's folders are layers, lowest first. A file may include headers of its own layer
# and of the layers below it, never of one above; platform/internal/ is the platform's own,
# and SDL is reached from platform/ alone. Prints every include that breaks this and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
layers="platform media fx board player shell"

grep -rHn '^#include [<"]' $layers --include='*.h' --include='*.cpp' |
  awk -v layers="$layers" '
    BEGIN { n = split(layers, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
    {
      file = substr($0, 1, index($0, ":") - 1)
      own = substr(file, 1, index(file, "/") - 1)
      if (match($0, /#include <SDL/)) {
        if (own != "platform") { print file " includes SDL outside platform/"; bad = 1 }
        next
      }
      if (!match($0, /#include "[^"]+"/)) next
      header = substr($0, RSTART + 10, RLENGTH - 11)
      folder = substr(header, 1, index(header, "/") - 1)
      if ((folder in rank) && rank[folder] > rank[own]) {
        print file " includes " header ", a header of the higher layer " folder "/"; bad = 1
      } else if (own != "platform" && index(header, "platform/internal/") == 1) {
        print file " includes " header ", which only the platform itself may use"; bad = 1
      }
    }
    END {
      if (bad) exit 1
      print "layers: " layers ": every include points down"
    }'
