#!/bin/bash
# Start-up as a player sees it: the portal splash, then the maker's splash, then the title
# screen; New game there starts a game, and closing the window ends the program with status 0.
# Usage: startup_test.sh <path-to-virel> <build-dir>; screenshots land in <build-dir>/e2e/.
set -u
. "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"

PORTAL=$E2E_BUILD/media/gfx/splash/portal_800_600.png
MAKER=$E2E_BUILD/media/gfx/splash/hoppmarksplash.png
[ -f "$PORTAL" ] && [ -f "$MAKER" ] || e2e_fail "splash pictures missing from $E2E_BUILD/media"
$E2E_CONVERT "$PORTAL" -resize 200x150! "$E2E_OUT/ref_portal.png"
$E2E_CONVERT "$MAKER" -resize 200x150! "$E2E_OUT/ref_maker.png"

# What one screenshot shows: portal, maker, black or other (the title screen).
classify() {
  local small=$E2E_OUT/small.png
  $E2E_CONVERT "$1" -resize 200x150! "$small"
  if awk "BEGIN { exit !($(e2e_mean "$small") < 0.004) }"; then
    echo black
  elif awk "BEGIN { exit !($(e2e_likeness "$small" "$E2E_OUT/ref_portal.png") > 0.9) }"; then
    echo portal
  elif awk "BEGIN { exit !($(e2e_likeness "$small" "$E2E_OUT/ref_maker.png") > 0.9) }"; then
    echo maker
  else
    echo other
  fi
}

e2e_start_game
e2e_find_window "Virel Version 1.31"
title=$(xdotool getwindowname "$E2E_WINDOW")
case "$title" in
  "Virel Version 1.31 "?*) ;;
  *) e2e_fail "window title '$title' is not the version line and a notice" ;;
esac
xdotool getwindowgeometry "$E2E_WINDOW" | grep -q 'Geometry: 800x600' ||
  e2e_fail "the window is not 800 x 600"

# Watch the start-up until the title has held for two shots in a row (60 s at most).
seen=""
others=0
deadline=$((SECONDS + 60))
n=0
while [ $SECONDS -lt $deadline ] && [ $others -lt 2 ]; do
  n=$((n + 1))
  shot=$(printf 'startup_%03d' $n)
  e2e_shot "$shot" || continue
  kind=$(classify "$E2E_OUT/$shot.png")
  echo "$shot $kind" >>"$E2E_OUT/sequence.txt"
  case "$kind" in
    portal) [ -e "$E2E_OUT/portal.png" ] || cp "$E2E_OUT/$shot.png" "$E2E_OUT/portal.png" ;;
    maker) [ -e "$E2E_OUT/maker.png" ] || cp "$E2E_OUT/$shot.png" "$E2E_OUT/maker.png" ;;
    other) [ -e "$E2E_OUT/maker.png" ] && others=$((others + 1)) && cp "$E2E_OUT/$shot.png" "$E2E_OUT/title.png" ;;
  esac
  # Anything but a splash before the maker's splash is the window opening, not the title.
  [ "$kind" = other ] && [ ! -e "$E2E_OUT/maker.png" ] && continue
  [ "$kind" != black ] && [ "${seen##* }" != "$kind" ] && seen="$seen $kind"
done

echo "start-up showed:$seen"
case "$seen" in
  " portal maker other") ;;
  *) e2e_fail "expected the portal splash, the maker's splash, then the title; saw:$seen" ;;
esac

# New game on the title starts a game; the game screen shows once the title has left.
e2e_click 400 400
sleep 5
e2e_shot game
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the program ended after the click"

e2e_close_and_wait
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after the window was closed"
[ "$(grep -c '^Loading Virel. Please wait...$' "$E2E_OUT/stdout.txt")" -eq 1 ] ||
  e2e_fail "the loading line was not printed exactly once"
echo "PASS: screenshots in $E2E_OUT"
