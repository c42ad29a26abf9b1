#!/bin/bash
# A save file the player may not write is not replaced: the player's own profiles file, with
# ALICE in the first slot, has mode 0444 in the player's own folder. The game reaches the title
# (the file is read as always), New game's level start writes the high-score file
# and not the profiles file, with one line saying it was not saved (its bytes, inode, owner and
# mode stay), and the game plays on and ends normally when the window is closed.
# Usage: read_only_save_test.sh <path-to-virel> <build-dir>; output lands in <build-dir>/e2e/.
set -u
. "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"
e2e_play_as_player

PROFILES=player_profiles_data.dat
HIGHSCORE=player_highscore.dat
GAME=$E2E_GAME_DIR
# Five records: a length, its units as 32-bit numbers, a level and a total (a double).
record() {
  local name=$1 i
  printf "\\x$(printf %02x ${#name})\\0\\0\\0"
  for ((i = 0; i < ${#name}; i++)); do printf "\\x$(printf %02x "'${name:i:1}")\\0\\0\\0"; done
  printf '\0\0\0\0\0\0\0\0\0\0\0\0'
}
{
  record ALICE
  for n in 1 2 3 4; do record "EMPTY $n"; done
} >"$GAME/$PROFILES"
[ "$(stat -c %s "$GAME/$PROFILES")" -eq 212 ] || e2e_fail "the planted $PROFILES is not 212 bytes"
chown "$E2E_PLAYER_IDS" "$GAME/$PROFILES"
chmod 444 "$GAME/$PROFILES"
planted=$(e2e_file_state "$GAME/$PROFILES")

e2e_start_game "${E2E_PLAYER[@]}"
e2e_start_new_game
grep -qx "$PROFILES could not be saved (Permission denied)" "$E2E_OUT/stderr.txt" ||
  e2e_fail "no line on standard error about $PROFILES not saved: $(cat "$E2E_OUT/stderr.txt")"
[ "$(e2e_file_state "$GAME/$PROFILES")" = "$planted" ] ||
  e2e_fail "$PROFILES was replaced: $(e2e_file_state "$GAME/$PROFILES"), planted $planted"
[ "$(od -An -v -tx1 "$GAME/$HIGHSCORE" | tr -s ' \n' ' ')" = " 00 00 00 00 00 00 00 00 " ] ||
  e2e_fail "$HIGHSCORE is not the high score 0"
e2e_expect_files $HIGHSCORE $PROFILES virel

e2e_play_on_and_close
echo "PASS: output in $E2E_OUT"
