#!/bin/bash
# A stroke as a player makes it: from the title into level 1, press on the 2 x 2 square of
# yellow blocks at columns 6..7, rows 2..3, walk the mouse through its four cells and release.
# The square clears, the score shows, and the blocks above fall into the gap.
# Usage: stroke_test.sh <path-to-virel> <build-dir>; screenshots land in <build-dir>/e2e/.
set -u
. "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"

# The centre of a board cell in view pixels.
cell_x() { echo $((284 + 46 * $1 + 23)); }
cell_y() { echo $((102 + 42 * $1 + 21)); }

e2e_start_game
e2e_find_window "Virel Version 1.31"
e2e_wait_for_title
e2e_start_new_game

# Level 1's blocks fall into place; wait until the square's first cell holds its yellow block.
yellow=0
deadline=$((SECONDS + 15))
while [ $SECONDS -lt $deadline ]; do
  e2e_shot before
  read -r red green blue <<<"$(e2e_mean_colour "$E2E_OUT/before.png" 46x42+560+186)"
  if awk "BEGIN { exit !($red > 0.45 && $green > 0.4 && $blue < 0.3) }"; then
    yellow=1
    break
  fi
  sleep 0.5
done
echo "cell (6, 2) before the stroke: red $red green $green blue $blue"
[ $yellow -eq 1 ] || e2e_fail "level 1's yellow square did not come to rest on screen"

# The square's four cells, as the stroke walks them.
xdotool mousemove --window "$E2E_WINDOW" "$(cell_x 6)" "$(cell_y 2)"
sleep 0.3
xdotool mousedown 1
for cell in "7 2" "7 3" "6 3"; do
  set -- $cell
  sleep 0.3
  xdotool mousemove --window "$E2E_WINDOW" "$(cell_x "$1")" "$(cell_y "$2")"
done
sleep 0.3
xdotool mouseup 1
# The cleared blocks fly off for a second before the column falls.
sleep 1.2
e2e_shot falling
sleep 2
e2e_shot settled

# The square's cells look different once it is cleared and refilled.
crop() { $E2E_CONVERT "$E2E_OUT/$1.png" -crop 92x84+$((284 + 46 * 6))+$((102 + 42 * 2)) +repage "$E2E_OUT/$1_square.png"; }
crop before
crop settled
likeness=$(e2e_likeness "$E2E_OUT/before_square.png" "$E2E_OUT/settled_square.png")
echo "square before and after: likeness $likeness"
awk "BEGIN { exit !($likeness < 0.98) }" || e2e_fail "the square did not change after the stroke"
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the program ended during the stroke"

e2e_close_and_wait
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after the window was closed"
echo "PASS: screenshots in $E2E_OUT"
