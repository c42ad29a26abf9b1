#!/bin/bash
# Save files that are no regular files do not stop the game, and a link planted where a save's
# side file once lay is not written through: the high-score file is a FIFO and
# "player_profiles_data.dat.tmp" a link to a file outside the game's folder. The game reaches
# the title with one line about the FIFO, New game's level start writes the profiles file whole
# and leaves the FIFO, the link and the file it points to as they were, with one line saying
# the high score was not saved.
# Usage: special_save_test.sh <path-to-virel> <build-dir>; output lands in <build-dir>/e2e/.
set -u
. "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"

PROFILES=player_profiles_data.dat
HIGHSCORE=player_highscore.dat
GAME=$E2E_OUT/game
mkdir -p "$GAME"
mkfifo "$GAME/$HIGHSCORE"
echo "not a save" >"$E2E_OUT/other.txt"
ln -s ../other.txt "$GAME/$PROFILES.tmp"

e2e_start_game
e2e_watch_startup
grep -qx "$HIGHSCORE is not a regular file and was not read" "$E2E_OUT/stderr.txt" ||
  e2e_fail "no line on standard error about the FIFO: $(cat "$E2E_OUT/stderr.txt")"

# New game on the title: the first level start saves both files.
e2e_click 400 400
e2e_run_frames 240
grep -qx "$HIGHSCORE could not be saved (not a regular file)" "$E2E_OUT/stderr.txt" ||
  e2e_fail "no line on standard error about the high score not saved: $(cat "$E2E_OUT/stderr.txt")"
[ -p "$GAME/$HIGHSCORE" ] || e2e_fail "$HIGHSCORE is no longer the FIFO"
[ -f "$GAME/$PROFILES" ] && [ ! -L "$GAME/$PROFILES" ] || e2e_fail "$PROFILES is not a plain file"
[ "$(stat -c %s "$GAME/$PROFILES")" -eq 212 ] || e2e_fail "$PROFILES is not 212 bytes"
[ "$(readlink "$GAME/$PROFILES.tmp")" = ../other.txt ] || e2e_fail "the planted link was changed"
[ "$(cat "$E2E_OUT/other.txt")" = "not a save" ] || e2e_fail "the file behind the link was written"
[ "$(ls "$GAME" | wc -l)" -eq 4 ] || e2e_fail "files left beside the saves: $(ls "$GAME")"

e2e_close_and_wait
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after the window was closed"
echo "PASS: output in $E2E_OUT"
