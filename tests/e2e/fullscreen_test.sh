#!/bin/bash
# Full screen as a player meets it on a display of any size: in level 1, W switches to full
# screen; the whole 1280 x 720 game surface (the view in its top-left 800 x 600, the letterbox
# black) then fills the display as far as its aspect allows, black bars outside it, and the
# exit button, clicked where it shows, opens "SAVE AND EXIT?" as it does in the window.
# Usage: fullscreen_test.sh <path-to-virel> <build-dir> <width>x<height> (the display).
set -u
. "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2" "$3"
SCREEN_W=${3%x*}
SCREEN_H=${3#*x}

# Where the surface lands on the display: scaled by the smaller of the two ratios, centred.
read -r SCALE SURFACE_X SURFACE_Y <<<"$(awk -v w="$SCREEN_W" -v h="$SCREEN_H" 'BEGIN {
  s = w / 1280 < h / 720 ? w / 1280 : h / 720
  printf "%.6f %d %d\n", s, (w - 1280 * s) / 2, (h - 720 * s) / 2 }')"
# screen_x <x> / screen_y <y>: a view pixel's place on the display in full screen.
screen_x() { awk -v s="$SCALE" -v o="$SURFACE_X" -v x="$1" 'BEGIN { printf "%d\n", o + (x + 0.5) * s }'; }
screen_y() { awk -v s="$SCALE" -v o="$SURFACE_Y" -v y="$1" 'BEGIN { printf "%d\n", o + (y + 0.5) * s }'; }
# view_crop <shot.png> <out.png>: the view's part of a full-screen shot, back at 800 x 600.
view_crop() {
  local w h
  w=$(awk -v s="$SCALE" 'BEGIN { printf "%d\n", 800 * s }')
  h=$(awk -v s="$SCALE" 'BEGIN { printf "%d\n", 600 * s }')
  $E2E_CONVERT "$1" -crop "${w}x${h}+${SURFACE_X}+${SURFACE_Y}" +repage -resize 800x600! "$2"
}
# The line of the exit question, and the board, in view pixels.
QUESTION=380x44+215+178
BOARD=368x504+284+102
EXIT_X=37
EXIT_Y=562

e2e_start_game
e2e_start_new_game
e2e_move 400 300

# Level 1 at rest in the window, then the exit question as the window shows it, then No.
e2e_wait_for_rest window "$BOARD"
e2e_click $EXIT_X $EXIT_Y
e2e_run_frames 40
e2e_shot window_dialog || e2e_fail "no steady screenshot of the window"
e2e_click 450 300
e2e_move 400 300

window_before=$E2E_WINDOW
e2e_key w
e2e_run_frames 30
echo "window $window_before before the switch, $E2E_WINDOW after it"
xdotool getwindowgeometry "$E2E_WINDOW" | grep -q "Geometry: ${SCREEN_W}x${SCREEN_H}" ||
  e2e_fail "the full-screen window is not ${SCREEN_W} x ${SCREEN_H}: $(xdotool getwindowgeometry "$E2E_WINDOW")"
e2e_shot fullscreen || e2e_fail "no steady screenshot in full screen"

# Everything but the view is black: the bars outside the surface and the letterbox inside it.
# A band of two display pixels along the view's edge is left to the scaling's filter.
view_w=$(awk -v s="$SCALE" 'BEGIN { printf "%d\n", 800 * s }')
view_h=$(awk -v s="$SCALE" 'BEGIN { printf "%d\n", 600 * s }')
brightest=$($E2E_CONVERT "$E2E_OUT/fullscreen.png" -fill black \
  -draw "rectangle $((SURFACE_X - 2)),$((SURFACE_Y - 2)) $((SURFACE_X + view_w + 1)),$((SURFACE_Y + view_h + 1))" \
  -write "$E2E_OUT/outside_view.png" -colorspace Gray -format '%[fx:maxima]' info:)
echo "brightest pixel outside the view: $brightest"
awk "BEGIN { exit !($brightest < 0.05) }" || e2e_fail "the display shows more than the view (see outside_view.png)"

# The view itself is the whole game screen, scaled: it looks like the window's.
view_crop "$E2E_OUT/fullscreen.png" "$E2E_OUT/fullscreen_view.png"
likeness=$(e2e_likeness "$E2E_OUT/fullscreen_view.png" "$E2E_OUT/window.png")
echo "full-screen view against the window: likeness $likeness"
awk "BEGIN { exit !($likeness > 0.8) }" || e2e_fail "the full-screen view does not show the game screen"

# The exit button, clicked where full screen shows it, opens the question.
e2e_click "$(screen_x $EXIT_X)" "$(screen_y $EXIT_Y)"
e2e_run_frames 40
e2e_shot fullscreen_dialog || e2e_fail "no steady screenshot in full screen"
view_crop "$E2E_OUT/fullscreen_dialog.png" "$E2E_OUT/fullscreen_dialog_view.png"
for shot in window_dialog fullscreen_view fullscreen_dialog_view; do
  $E2E_CONVERT "$E2E_OUT/$shot.png" -crop $QUESTION +repage "$E2E_OUT/${shot}_question.png"
done
asked=$(e2e_likeness "$E2E_OUT/fullscreen_dialog_view_question.png" "$E2E_OUT/window_dialog_question.png")
unasked=$(e2e_likeness "$E2E_OUT/fullscreen_view_question.png" "$E2E_OUT/window_dialog_question.png")
echo "the question's place against the window's question: after the click $asked, before it $unasked"
awk "BEGIN { exit !($asked > 0.75 && $asked > $unasked + 0.2) }" ||
  e2e_fail "the click on the exit button in full screen did not open SAVE AND EXIT?"

e2e_close_and_wait
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after the window was closed"
echo "PASS: screenshots in $E2E_OUT"
