# The end-to-end harness, sourced by the *_test.sh scripts: a private Xvfb display, the real
# program started on it, its window found by title, real X input, screenshots and a graceful
# close. Call e2e_setup <virel> <build-dir> first; everything is cleaned up on exit.

E2E_CONVERT=/usr/bin/convert
E2E_COMPARE=/usr/bin/compare
E2E_IMPORT=/usr/bin/import

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

e2e_cleanup() {
  if [ -n "${E2E_GAME_PID:-}" ] && kill -0 "$E2E_GAME_PID" 2>/dev/null; then
    kill "$E2E_GAME_PID" 2>/dev/null
  fi
  if [ -n "${E2E_XVFB_PID:-}" ]; then
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
  fi
}

# e2e_setup <virel> <build-dir>: output folder, the close tool and a display of our own.
e2e_setup() {
  E2E_VIREL=$1
  E2E_BUILD=$2
  E2E_NAME=$(basename "$0" .sh)
  E2E_OUT=$E2E_BUILD/e2e/$E2E_NAME
  rm -rf "$E2E_OUT"
  mkdir -p "$E2E_OUT"
  E2E_CLOSE=$E2E_BUILD/e2e/close_window
  local source
  source=$(dirname "$0")/close_window.c
  if [ ! -x "$E2E_CLOSE" ] || [ "$source" -nt "$E2E_CLOSE" ]; then
    cc -O1 -o "$E2E_CLOSE" "$source" -lX11 || e2e_fail "cannot build close_window"
  fi
  trap e2e_cleanup EXIT

  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$E2E_OUT/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local tries
    for tries in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
      export DISPLAY=":$n"
      return 0
    fi
    wait "$E2E_XVFB_PID" 2>/dev/null
  done
  e2e_fail "no free display for Xvfb"
}

# e2e_start_game: runs a copy of the program from a folder of its own, so the save files it
# writes beside itself start empty and stay out of the build tree, with its output captured.
# Under the sanitizer build the leak check at exit is off: what it finds there is in the
# desktop libraries SDL loads (and unloads), and it would turn the exit status into its own.
e2e_start_game() {
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  E2E_GAME_DIR=$E2E_OUT/game
  mkdir -p "$E2E_GAME_DIR"
  cp "$E2E_VIREL" "$E2E_GAME_DIR/virel"
  "$E2E_GAME_DIR/virel" >"$E2E_OUT/stdout.txt" 2>"$E2E_OUT/stderr.txt" &
  E2E_GAME_PID=$!
}

# e2e_find_window <title part>: waits up to 10 s for the window and sets E2E_WINDOW.
e2e_find_window() {
  local tries
  for tries in $(seq 100); do
    E2E_WINDOW=$(xdotool search --name "$1" 2>/dev/null | head -n 1)
    [ -n "$E2E_WINDOW" ] && return 0
    kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the program ended before its window opened"
    sleep 0.1
  done
  e2e_fail "no window titled '$1'"
}

# e2e_shot <name>: the window's contents as $E2E_OUT/<name>.png.
e2e_shot() {
  $E2E_IMPORT -window "$E2E_WINDOW" "$E2E_OUT/$1.png" 2>/dev/null
}

# e2e_likeness <shot.png> <picture.png>: normalised cross-correlation of the two (1 = the
# same picture, at any brightness, so a splash caught mid-fade still matches).
e2e_likeness() {
  $E2E_COMPARE -metric NCC "$1" "$2" null: 2>&1 | awk '{ print $1 + 0 }'
}

# e2e_mean <shot.png>: mean brightness 0..1.
e2e_mean() {
  $E2E_CONVERT "$1" -colorspace Gray -format '%[fx:mean]' info:
}

e2e_click() {
  xdotool mousemove --window "$E2E_WINDOW" "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

e2e_key() {
  xdotool key --window "$E2E_WINDOW" "$1"
}

# e2e_close_and_wait: WM_DELETE_WINDOW, then the exit status within 10 s (124 on time-out).
e2e_close_and_wait() {
  "$E2E_CLOSE" "$E2E_WINDOW" || e2e_fail "cannot send the close request"
  local tries
  for tries in $(seq 100); do
    if ! kill -0 "$E2E_GAME_PID" 2>/dev/null; then
      wait "$E2E_GAME_PID"
      E2E_STATUS=$?
      E2E_GAME_PID=
      return 0
    fi
    sleep 0.1
  done
  E2E_STATUS=124
}

# e2e_wait_for_title: waits for the loading line, then for the splashes (about 2.1 s of
# fades) to give way to the title screen.
e2e_wait_for_title() {
  local deadline=$((SECONDS + 30))
  while [ $SECONDS -lt $deadline ]; do
    grep -q '^Loading Virel' "$E2E_OUT/stdout.txt" 2>/dev/null && break
    sleep 0.2
  done
  sleep 3
}

# e2e_start_new_game: New game on the title's main page; the title takes 201 frames to leave,
# then the first level fades in.
e2e_start_new_game() {
  e2e_click 400 400
  sleep 5
}

# e2e_mean_colour <shot.png> <geometry>: the mean red, green and blue (0..1) of a part of a shot.
e2e_mean_colour() {
  $E2E_CONVERT "$1" -crop "$2" +repage -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:
}
