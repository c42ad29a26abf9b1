#!/bin/bash
# Start-up as a player sees it: the portal splash, then the maker's splash, then the title
# screen; New game there starts a game, and closing the window ends the program with status 0.
# Usage: startup_test.sh <path-to-virel> <build-dir>; screenshots land in <build-dir>/e2e/.
set -u
. "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"

e2e_start_game
title=$(xdotool getwindowname "$E2E_WINDOW")
case "$title" in
  "Virel Version 1.31 "?*) ;;
  *) e2e_fail "window title '$title' is not the version line and a notice" ;;
esac
xdotool getwindowgeometry "$E2E_WINDOW" | grep -q 'Geometry: 800x600' ||
  e2e_fail "the window is not 800 x 600"

e2e_watch_startup
echo "start-up showed:$E2E_STARTUP"
case "$E2E_STARTUP" in
  " portal maker other") ;;
  *) e2e_fail "expected the portal splash, the maker's splash, then the title; saw:$E2E_STARTUP" ;;
esac

# New game on the title starts a game; the game screen shows once the title has left.
e2e_click 400 400
e2e_run_frames 240
e2e_shot game || e2e_fail "no steady screenshot of the game screen"

e2e_close_and_wait
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after the window was closed"
[ "$(grep -c '^Loading Virel. Please wait...$' "$E2E_OUT/stdout.txt")" -eq 1 ] ||
  e2e_fail "the loading line was not printed exactly once"
echo "PASS: screenshots in $E2E_OUT"
