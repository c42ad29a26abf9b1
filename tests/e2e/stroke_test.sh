#!/bin/bash
# A stroke as a player makes it: from the title into level 1, press on the 2 x 2 square of
# yellow blocks at columns 6..7, rows 2..3, walk the mouse through its four cells and release.
# The square clears, the score shows, and the blocks above fall into the gap.
# Usage: stroke_test.sh <path-to-virel> <build-dir>; screenshots land in <build-dir>/e2e/.
set -u
. "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"

# The centre of a board cell in view pixels, and the square's four cells as a crop.
cell_x() { echo $((284 + 46 * $1 + 23)); }
cell_y() { echo $((102 + 42 * $1 + 21)); }
SQUARE=92x84+$((284 + 46 * 6))+$((102 + 42 * 2))

e2e_start_game
e2e_start_new_game

# Level 1's blocks fall into place; the square's first cell then holds its yellow block.
e2e_wait_for_rest before "$SQUARE"
read -r red green blue <<<"$(e2e_mean_colour "$E2E_OUT/before.png" 46x42+560+186)"
echo "cell (6, 2) at rest before the stroke: red $red green $green blue $blue"
awk "BEGIN { exit !($red > $blue + 0.15 && $green > $blue + 0.15) }" ||
  e2e_fail "level 1's cell (6, 2) does not hold a yellow block"

# The square's four cells, as the stroke walks them.
e2e_move "$(cell_x 6)" "$(cell_y 2)"
xdotool mousedown 1
e2e_run_frames 2
for cell in "7 2" "7 3" "6 3"; do
  set -- $cell
  e2e_move "$(cell_x "$1")" "$(cell_y "$2")"
done
xdotool mouseup 1
e2e_run_frames 2
# The cleared blocks fly off for a second before the column falls.
e2e_run_frames 72
e2e_shot falling || e2e_fail "no steady screenshot while the blocks fall"
e2e_wait_for_rest settled "$SQUARE"

likeness=$(e2e_likeness "$E2E_OUT/before_part.png" "$E2E_OUT/settled_part.png")
echo "square before and after: likeness $likeness"
awk "BEGIN { exit !($likeness < 0.98) }" || e2e_fail "the square did not change after the stroke"
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the program ended during the stroke"

e2e_close_and_wait
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after the window was closed"
echo "PASS: screenshots in $E2E_OUT"
