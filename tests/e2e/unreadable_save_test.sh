#!/bin/bash
# A save file the player may not read is left as it is: the high-score file (43808) belongs to
# root with mode 0600 in the player's own folder, as after one run with sudo under umask 077
# (where the test runs as another user, the player's own file with mode 000). The game reaches
# the title with one line naming the file and the reason, New game's level start writes the
# profiles file and nothing over the high-score file (its bytes, inode, owner and mode stay),
# and the game plays on and ends normally when the window is closed.
# Usage: unreadable_save_test.sh <path-to-virel> <build-dir>; output lands in <build-dir>/e2e/.
set -u
. "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"
e2e_play_as_player

PROFILES=player_profiles_data.dat
HIGHSCORE=player_highscore.dat
GAME=$E2E_GAME_DIR
printf '\x20\xab\0\0\0\0\0\0' >"$GAME/$HIGHSCORE"
if [ "$(id -u)" -eq 0 ]; then chmod 600 "$GAME/$HIGHSCORE"; else chmod 000 "$GAME/$HIGHSCORE"; fi
planted=$(e2e_file_state "$GAME/$HIGHSCORE")

e2e_start_game "${E2E_PLAYER[@]}"
e2e_start_new_game
grep -qx "$HIGHSCORE could not be read (Permission denied) and is left as it is" \
  "$E2E_OUT/stderr.txt" || e2e_fail "no line on standard error about $HIGHSCORE: $(cat "$E2E_OUT/stderr.txt")"
[ "$(grep -c "$HIGHSCORE" "$E2E_OUT/stderr.txt")" -eq 1 ] ||
  e2e_fail "more than one line about $HIGHSCORE: $(cat "$E2E_OUT/stderr.txt")"
[ "$(e2e_file_state "$GAME/$HIGHSCORE")" = "$planted" ] ||
  e2e_fail "$HIGHSCORE was touched: $(e2e_file_state "$GAME/$HIGHSCORE"), planted $planted"
[ "$(stat -c '%s %u:%g' "$GAME/$PROFILES")" = "212 $E2E_PLAYER_IDS" ] ||
  e2e_fail "the level start did not write the player's $PROFILES"
e2e_expect_files $HIGHSCORE $PROFILES virel

e2e_play_on_and_close
[ "$(e2e_file_state "$GAME/$HIGHSCORE")" = "$planted" ] || e2e_fail "$HIGHSCORE was touched at the end"
echo "PASS: output in $E2E_OUT"
