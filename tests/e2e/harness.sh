# The end-to-end harness, sourced by the *_test.sh scripts: a private Xvfb display, the real
# program started on it with the frame gate preloaded, real X input, screenshots and a graceful
# close. The gate (frame_gate.c) counts the frames the program presents and holds it after the
# frame the harness names, so every screenshot and every input lands on a known frame however
# loaded the machine is. Call e2e_setup <virel> <build-dir> [<screen size>] first; everything is
# cleaned up on exit.

E2E_CONVERT=/usr/bin/convert
E2E_COMPARE=/usr/bin/compare
E2E_IMPORT=/usr/bin/import
# The longest the program may take to reach a frame the harness waits for, and to end.
E2E_PATIENCE=120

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
  [ -z "${E2E_PLAYER_HOME:-}" ] || rm -rf "$E2E_PLAYER_HOME"
}

# e2e_setup <virel> <build-dir> [<width>x<height>]: output folder, the gate and the X tools
# (built beside the tests), and a display of our own, 1024 x 768 unless told.
e2e_setup() {
  E2E_VIREL=$1
  E2E_BUILD=$(cd "$2" && pwd)
  E2E_SCREEN=${3:-1024x768}
  E2E_NAME=$(basename "$0" .sh)${3:+_$3}
  E2E_OUT=$E2E_BUILD/e2e/$E2E_NAME
  rm -rf "$E2E_OUT"
  mkdir -p "$E2E_OUT"
  E2E_GATE=$E2E_OUT/gate
  mkdir -p "$E2E_GATE"
  E2E_GATE_LIB=$E2E_BUILD/e2e/frame_gate.so
  E2E_CLOSE=$E2E_BUILD/e2e/close_window
  E2E_WINDOW_SHOT=$E2E_BUILD/e2e/window_shot
  [ -f "$E2E_GATE_LIB" ] && [ -x "$E2E_CLOSE" ] && [ -x "$E2E_WINDOW_SHOT" ] ||
    e2e_fail "the frame gate, close_window or window_shot is not built"
  trap e2e_cleanup EXIT

  # Xvfb takes the first free display number itself and writes it out once it accepts
  # clients, so tests started side by side never race for one.
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN}x24" -nolisten tcp 3>"$E2E_OUT/display" \
    >"$E2E_OUT/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  local tries n=
  for tries in $(seq 300); do
    n=$(cat "$E2E_OUT/display" 2>/dev/null)
    [ -n "$n" ] && break
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$n" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_fail "Xvfb did not start (see xvfb.log)"
  export DISPLAY=":$n"
}

# e2e_start_game [<command>...]: runs a copy of the program from a folder of its own, so the
# save files it writes beside itself start empty and stay out of the build tree, with its
# output captured, through the command when one is given (prlimit, say); the gate holds it
# after its first frame, and E2E_WINDOW is the window that frame went to.
# Under the sanitizer build the leak check at exit is off: what it finds there is in the
# desktop libraries SDL loads (and unloads), and it would turn the exit status into its own;
# the gate comes before the sanitizer's runtime in the load order, which it must be told.
e2e_start_game() {
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:verify_asan_link_order=0"
  E2E_GAME_DIR=${E2E_GAME_DIR:-$E2E_OUT/game}
  mkdir -p "$E2E_GAME_DIR"
  cp "$E2E_VIREL" "$E2E_GAME_DIR/virel"
  echo 1 >"$E2E_GATE/run_to"
  VIREL_FRAME_GATE=$E2E_GATE LD_PRELOAD=$E2E_GATE_LIB \
    "$@" "$E2E_GAME_DIR/virel" >"$E2E_OUT/stdout.txt" 2>"$E2E_OUT/stderr.txt" &
  E2E_GAME_PID=$!
  e2e_run_to 1
}

# e2e_play_as_player: for a test whose program must run as a player who is not root, so that
# the owners and modes of its files bind it. As root the player is the user nobody: the
# program's folder (E2E_GAME_DIR, the player's own) and the frame gate move to a folder of
# their own that this user can reach (the test command's temporary folder is root's alone),
# removed on exit, and E2E_PLAYER is the command that starts the program as that user. As
# anyone else the player is the test's own user and E2E_PLAYER is empty. E2E_PLAYER_IDS is the
# player's user:group. Call after e2e_setup, then e2e_start_game "${E2E_PLAYER[@]}".
e2e_play_as_player() {
  E2E_PLAYER=()
  E2E_GAME_DIR=$E2E_OUT/game
  E2E_PLAYER_IDS=$(id -u):$(id -g)
  if [ "$(id -u)" -eq 0 ]; then
    id nobody >/dev/null 2>&1 || e2e_fail "there is no user nobody to play as"
    E2E_PLAYER_IDS=$(id -u nobody):$(id -g nobody)
    E2E_PLAYER_HOME=$(mktemp -d /tmp/virel_player.XXXXXX)
    chmod 755 "$E2E_PLAYER_HOME"
    E2E_GAME_DIR=$E2E_PLAYER_HOME/game
    E2E_GATE=$E2E_PLAYER_HOME/gate
    mkdir -p "$E2E_GAME_DIR" "$E2E_GATE" "$E2E_PLAYER_HOME/home"
    chown "$E2E_PLAYER_IDS" "$E2E_GAME_DIR" "$E2E_GATE" "$E2E_PLAYER_HOME/home"
    cp "$E2E_GATE_LIB" "$E2E_PLAYER_HOME/"
    E2E_GATE_LIB=$E2E_PLAYER_HOME/$(basename "$E2E_GATE_LIB")
    E2E_PLAYER=(env HOME="$E2E_PLAYER_HOME/home" setpriv --reuid="${E2E_PLAYER_IDS%:*}"
      --regid="${E2E_PLAYER_IDS#*:}" --clear-groups)
  fi
  mkdir -p "$E2E_GAME_DIR"
}

# e2e_file_state <file>: what a file is on disk (inode, owner, mode, size, the times of its last
# change of bytes and of anything, and a digest of its bytes where the test may read them), to
# tell that nothing touched it.
e2e_file_state() {
  stat -c '%i %u:%g %a %s %y %z' "$1"
  [ ! -r "$1" ] || md5sum <"$1"
}

# e2e_read_number <file> <variable>: the number the gate wrote there, 0 before it wrote one. The
# shell reads it itself: the wait below polls fifty times a second, and a loaded machine is
# slow to start processes.
e2e_read_number() {
  local number=
  read -r number 2>/dev/null <"$1"
  printf -v "$2" '%s' "${number:-0}"
}

# e2e_frame: the number of frames presented so far.
e2e_frame() {
  local frame
  e2e_read_number "$E2E_GATE/frame" frame
  echo "$frame"
}

# e2e_run_to <frame>: lets the program run until it has presented that frame and holds it
# there; E2E_WINDOW follows the window it presents to.
e2e_run_to() {
  echo "$1" >"$E2E_GATE/run_to.new" && mv "$E2E_GATE/run_to.new" "$E2E_GATE/run_to"
  local deadline=$((SECONDS + E2E_PATIENCE)) frame
  while e2e_read_number "$E2E_GATE/frame" frame && [ "$frame" -lt "$1" ]; do
    kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the program ended before frame $1"
    [ $SECONDS -lt $deadline ] || e2e_fail "the program did not reach frame $1 (at $frame)"
    sleep 0.02
  done
  e2e_read_number "$E2E_GATE/window" E2E_WINDOW
  [ "$E2E_WINDOW" != 0 ] || e2e_fail "no window id from the frame gate"
}

# e2e_run_frames <count>: that many more frames, then held.
e2e_run_frames() {
  e2e_run_to $(($(e2e_frame) + $1))
}

# e2e_run_free: the program runs on without being held.
e2e_run_free() {
  rm -f "$E2E_GATE/run_to"
}

# e2e_shot <name>: the held window's contents as $E2E_OUT/<name>.png, once two grabs in a row
# agree (the last frame has reached the display).
e2e_shot() {
  "$E2E_WINDOW_SHOT" "$E2E_WINDOW" "$E2E_OUT/grab.ppm" || return 1
  $E2E_CONVERT "$E2E_OUT/grab.ppm" "$E2E_OUT/$1.png"
}

# e2e_likeness <shot.png> <picture.png>: normalised cross-correlation of the two (1 = the
# same picture, at any brightness, so a splash caught mid-fade still matches).
e2e_likeness() {
  $E2E_COMPARE -metric NCC "$1" "$2" null: 2>&1 | awk '{ print $1 + 0 }'
}

# e2e_mean_colour <shot.png> <geometry>: the mean red, green and blue (0..1) of a part of a shot.
e2e_mean_colour() {
  $E2E_CONVERT "$1" -crop "$2" +repage -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:
}

# e2e_move <x> <y>: the pointer to window pixels (x, y); the program sees it in the next frames.
e2e_move() {
  xdotool mousemove --window "$E2E_WINDOW" "$1" "$2"
  e2e_run_frames 2
}

# e2e_click <x> <y>: a press and release of the left button there, each seen in its own frames.
e2e_click() {
  e2e_move "$1" "$2"
  xdotool mousedown 1
  e2e_run_frames 2
  xdotool mouseup 1
  e2e_run_frames 2
}

# e2e_key <key>: a press and release of the key, as the keyboard sends it to the window.
e2e_key() {
  xdotool key --window "$E2E_WINDOW" "$1"
  e2e_run_frames 2
}

# e2e_close_and_wait: lets the program run, sends WM_DELETE_WINDOW and waits for its exit
# status (124 if it does not end).
e2e_close_and_wait() {
  e2e_run_free
  "$E2E_CLOSE" "$E2E_WINDOW" || e2e_fail "cannot send the close request"
  local deadline=$((SECONDS + E2E_PATIENCE))
  while [ $SECONDS -lt $deadline ]; do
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

# e2e_expect_files <name>...: the game's folder holds exactly these files (the saves, what was
# set aside and the program), nothing left beside them.
e2e_expect_files() {
  [ "$(ls "$E2E_GAME_DIR")" = "$(printf '%s\n' "$@" | sort)" ] ||
    e2e_fail "files left beside the saves: $(ls "$E2E_GAME_DIR")"
}

# e2e_play_on_and_close: the game goes on for two seconds, then its window is closed, and it must
# end with status 0.
e2e_play_on_and_close() {
  e2e_run_frames 120
  e2e_close_and_wait
  [ "$E2E_STATUS" -eq 0 ] || e2e_fail "exit status $E2E_STATUS after the window was closed"
}

# e2e_classify <shot.png>: what a shot of the start-up shows: portal, maker, black or other.
e2e_classify() {
  local small=$E2E_OUT/small.png mean
  mean=$($E2E_CONVERT "$1" -resize 200x150! -write "$small" -colorspace Gray -format '%[fx:mean]' info:)
  if awk "BEGIN { exit !($mean < 0.004) }"; then
    echo black
  elif awk "BEGIN { exit !($(e2e_likeness "$small" "$E2E_OUT/ref_portal.png") > 0.9) }"; then
    echo portal
  elif awk "BEGIN { exit !($(e2e_likeness "$small" "$E2E_OUT/ref_maker.png") > 0.9) }"; then
    echo maker
  else
    echo other
  fi
}

# e2e_watch_startup: steps the start-up a few frames at a time, fewer than any splash lasts,
# and classifies each held frame until the title has shown for two steps after the maker's
# splash. E2E_STARTUP is what was seen in order ("portal maker other" when all is well); the
# first shot of each is kept as portal.png, maker.png and title.png.
e2e_watch_startup() {
  local portal=$E2E_BUILD/media/gfx/splash/portal_800_600.png
  local maker=$E2E_BUILD/media/gfx/splash/hoppmarksplash.png
  [ -f "$portal" ] && [ -f "$maker" ] || e2e_fail "splash pictures missing from $E2E_BUILD/media"
  $E2E_CONVERT "$portal" -resize 200x150! "$E2E_OUT/ref_portal.png"
  $E2E_CONVERT "$maker" -resize 200x150! "$E2E_OUT/ref_maker.png"
  E2E_STARTUP=""
  local titles=0 step=0 shot kind
  while [ $titles -lt 2 ]; do
    step=$((step + 1))
    [ $step -le 100 ] || e2e_fail "no title screen within 100 steps; saw:$E2E_STARTUP"
    e2e_run_frames 12
    shot=$(printf 'startup_%03d' $step)
    e2e_shot "$shot" || e2e_fail "no steady screenshot at frame $(e2e_frame)"
    kind=$(e2e_classify "$E2E_OUT/$shot.png")
    echo "$shot frame $(e2e_frame) $kind" >>"$E2E_OUT/sequence.txt"
    [ "$kind" = black ] && continue
    # Anything but a splash before the maker's splash is the window opening, not the title.
    [ "$kind" = other ] && [ ! -e "$E2E_OUT/maker.png" ] && continue
    [ "$kind" = other ] && titles=$((titles + 1))
    [ -e "$E2E_OUT/$kind.png" ] || cp "$E2E_OUT/$shot.png" "$E2E_OUT/$kind.png"
    [ "${E2E_STARTUP##* }" != "$kind" ] && E2E_STARTUP="$E2E_STARTUP $kind"
  done
  [ -e "$E2E_OUT/other.png" ] && mv "$E2E_OUT/other.png" "$E2E_OUT/title.png"
}

# e2e_wait_for_rest <name> <geometry>: steps the game a quarter of a second at a time until that
# part of the view has looked alike in four held frames in a row: on the game screen the board
# has stopped swaying and falling and no text passes over it, only the blocks' sheen moves.
# <name>.png is the last shot and <name>_part.png its crop.
e2e_wait_for_rest() {
  local step alike=0 likeness
  for step in $(seq 60); do
    e2e_run_frames 15
    "$E2E_WINDOW_SHOT" "$E2E_WINDOW" "$E2E_OUT/grab.ppm" ||
      e2e_fail "no steady screenshot at frame $(e2e_frame)"
    $E2E_CONVERT "$E2E_OUT/grab.ppm" -write "$E2E_OUT/$1.png" -crop "$2" +repage "$E2E_OUT/$1_part.png"
    if [ $step -gt 1 ]; then
      likeness=$(e2e_likeness "$E2E_OUT/$1_part.png" "$E2E_OUT/$1_part_last.png")
      echo "$1 frame $(e2e_frame): $2 like the last step's $likeness" >>"$E2E_OUT/rest.txt"
      if awk "BEGIN { exit !($likeness > 0.95) }"; then alike=$((alike + 1)); else alike=0; fi
      [ $alike -ge 3 ] && return 0
    fi
    cp "$E2E_OUT/$1_part.png" "$E2E_OUT/$1_part_last.png"
  done
  e2e_fail "$2 of the view did not come to rest ($1, see rest.txt)"
}

# e2e_start_new_game: through the start-up to the title, then New game on its main page; the
# title takes 201 frames to leave, then the first level fades in.
e2e_start_new_game() {
  e2e_watch_startup
  e2e_click 400 400
  e2e_run_frames 240
}
