#!/bin/bash
# A file-size limit does not stop the game: under a limit of 100 bytes it reaches the title,
# New game's level start writes the 8-byte high-score file, and the 212-byte profiles file fails
# as on a full disk, with one line on standard error and no side file left beside the saves.
# The game plays on and ends normally when the window is closed.
# Usage: size_limit_save_test.sh <path-to-virel> <build-dir>; output lands in <build-dir>/e2e/.
set -u
. "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"

PROFILES=player_profiles_data.dat
HIGHSCORE=player_highscore.dat
GAME=$E2E_OUT/game

e2e_start_game prlimit --fsize=100
e2e_start_new_game
grep -qx "$PROFILES could not be saved (File too large)" "$E2E_OUT/stderr.txt" ||
  e2e_fail "no line on standard error about the profiles not saved: $(cat "$E2E_OUT/stderr.txt")"
[ "$(od -An -v -tx1 "$GAME/$HIGHSCORE" | tr -s ' \n' ' ')" = " 00 00 00 00 00 00 00 00 " ] ||
  e2e_fail "$HIGHSCORE is not the high score 0"
[ ! -e "$GAME/$PROFILES" ] || e2e_fail "a part of $PROFILES was left in place"
e2e_expect_files $HIGHSCORE virel

# The game goes on: the first level plays and the window closes as always.
e2e_play_on_and_close
echo "PASS: output in $E2E_OUT"
