#!/bin/bash
# Damaged save files do not stop the game: an empty high-score file lies beside the program,
# and the profiles file is a link to a file cut short in a folder of its own. It reaches the
# title, sets both aside as ".damaged" with one line each on standard error (the linked one
# beside the file the link leads to, the link kept), and New game's level start writes both
# files whole again, the profiles where the link leads.
# Usage: damaged_save_test.sh <path-to-virel> <build-dir>; output lands in <build-dir>/e2e/.
set -u
. "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"

PROFILES=player_profiles_data.dat
HIGHSCORE=player_highscore.dat
GAME=$E2E_OUT/game
STORE=$E2E_OUT/store
LINKED=../store/p.dat
mkdir -p "$GAME" "$STORE"
# 100 bytes whose first name length runs far past the end of the file.
head -c 100 /dev/zero | tr '\0' 'A' >"$STORE/p.dat"
ln -s $LINKED "$GAME/$PROFILES"
: >"$GAME/$HIGHSCORE"
cp "$STORE/p.dat" "$E2E_OUT/planted_profiles"

e2e_start_game
# Both files are read once the loading is done, just before the title shows.
e2e_watch_startup
[ "$(grep -c 'ends early and was set aside as' "$E2E_OUT/stderr.txt")" -eq 2 ] ||
  e2e_fail "no line on standard error set the damaged files aside: $(cat "$E2E_OUT/stderr.txt")"
grep -qx "$HIGHSCORE ends early and was set aside as $HIGHSCORE.damaged" "$E2E_OUT/stderr.txt" ||
  e2e_fail "standard error does not name $HIGHSCORE"
[ ! -e "$GAME/$HIGHSCORE" ] || e2e_fail "$HIGHSCORE is still in place"
grep -qx "$PROFILES ends early and was set aside as $LINKED.damaged" "$E2E_OUT/stderr.txt" ||
  e2e_fail "standard error does not name $LINKED"
[ "$(readlink "$GAME/$PROFILES")" = $LINKED ] || e2e_fail "the link $PROFILES was not kept"
[ ! -e "$STORE/p.dat" ] || e2e_fail "$LINKED is still in place"
cmp -s "$STORE/p.dat.damaged" "$E2E_OUT/planted_profiles" ||
  e2e_fail "$LINKED.damaged does not hold the damaged bytes"
[ "$(ls "$GAME" | tr '\n' ' ')" = "$HIGHSCORE.damaged $PROFILES virel " ] ||
  e2e_fail "other files beside the saves: $(ls "$GAME")"
[ -f "$GAME/$HIGHSCORE.damaged" ] && [ ! -s "$GAME/$HIGHSCORE.damaged" ] ||
  e2e_fail "$HIGHSCORE.damaged is not the empty file"

# New game on the title: the first level start writes both files.
e2e_click 400 400
e2e_run_frames 240
[ -e "$GAME/$PROFILES" ] && [ -e "$GAME/$HIGHSCORE" ] || e2e_fail "New game wrote no save files"
[ "$(readlink "$GAME/$PROFILES")" = $LINKED ] || e2e_fail "the save replaced the link $PROFILES"

# The default slots with slot 0 at level 1: 212 bytes; the high score 0: 8 zero bytes.
profiles=$(od -An -v -tx1 "$GAME/$PROFILES" | tr -s ' \n' ' ')
[ "$(stat -L -c %s "$GAME/$PROFILES")" -eq 212 ] || e2e_fail "$PROFILES is not 212 bytes"
case "$profiles" in
  " 05 00 00 00 47 00 00 00 55 00 00 00 45 00 00 00 53 00 00 00 54 00 00 00 01 00 00 00 "*) ;;
  *) e2e_fail "$PROFILES does not start with GUEST at level 1:$profiles" ;;
esac
[ "$(od -An -v -tx1 "$GAME/$HIGHSCORE" | tr -s ' \n' ' ')" = " 00 00 00 00 00 00 00 00 " ] ||
  e2e_fail "$HIGHSCORE is not the high score 0"

e2e_close_and_wait
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after the window was closed"
echo "PASS: output in $E2E_OUT"
