#!/bin/bash
# Without a display the program stops at once: one line on standard error saying that no
# display could be reached, exit status 1, and no window drawn where nobody sees it. Tried with
# no display named at all, with a display number that no server answers, and with a display
# name that is no name.
# Usage: no_display_test.sh <path-to-virel> <build-dir>; output lands in <build-dir>/e2e/.
set -u
. "$(dirname "$0")/harness.sh"
E2E_BUILD=$(cd "$2" && pwd)
E2E_OUT=$E2E_BUILD/e2e/$(basename "$0" .sh)
rm -rf "$E2E_OUT"
mkdir -p "$E2E_OUT/game"
cp "$1" "$E2E_OUT/game/virel"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A display number with no server behind it: no socket of that number in the X folder.
free_display=4242
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done

# run_without_display <name> <env arguments...>: the program under env with those arguments;
# it must end by itself, with status 1 and the one line.
run_without_display() {
  local name=$1 started=$SECONDS status=0
  shift
  (cd "$E2E_OUT/game" && env -u WAYLAND_DISPLAY "$@" timeout "$E2E_PATIENCE" ./virel \
    >"$E2E_OUT/$name.stdout" 2>"$E2E_OUT/$name.stderr") || status=$?
  [ "$status" -ne 124 ] || e2e_fail "$name: still running after $E2E_PATIENCE s"
  [ "$status" -eq 1 ] || e2e_fail "$name: exit status $status, not 1"
  local errors
  errors=$(cat "$E2E_OUT/$name.stderr")
  [ "$errors" = "Virel cannot open a display: no display server could be reached" ] ||
    e2e_fail "$name: standard error is not the one line: $errors"
  echo "$name: ended with status 1 in $((SECONDS - started)) s: $errors"
}

run_without_display "no DISPLAY" -u DISPLAY
run_without_display "DISPLAY=:$free_display" DISPLAY=":$free_display"
run_without_display "DISPLAY=nonsense::x" DISPLAY=nonsense::x
echo "PASS"
