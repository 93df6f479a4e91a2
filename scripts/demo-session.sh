# Sourced by the scripts that drive the demo: runs the caller again on a private virtual display unless it already
# runs on one, and starts the demo there and waits for its window.
#   on_virtual_display "$@"            (first thing in a script; returns only on the virtual display)
#   start_demo PROGRAM [WRAPPER...]    starts PROGRAM from bin/ (or from $start_directory) under the command
#                                      WRAPPER (e.g. valgrind), its standard output to $demo_output (default
#                                      /dev/null); sets $demo (its pid) and $window (its window id)
#   photograph_program NAME PROGRAM [X Y RRGGBB]...
#                                      runs a program, photographs it once it shows the pixels given (at once
#                                      when none are given; after two minutes if they never show), ends it with
#                                      Escape as a user does and waits for it; sets $shot, $x, $y, $width,
#                                      $height (its window) and $status (its exit status)
#   expect_pixel NAME X Y RRGGBB       checks a pixel of $shot in window coordinates, each channel within 3 (for
#                                      the renderer's rounding of blended colours); counts misses in $failures
sparkfield_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

on_virtual_display() {
  [ -n "${SPARKFIELD_VIRTUAL_DISPLAY:-}" ] || exec "$sparkfield_root/scripts/with-display" "$0" "$@"
}

# The display holds only the demo, so its window is the one visible top-level window besides the root (and Wine's
# own): without a window manager freeglut sets no _NET_WM_PID to search by.
start_demo() {
  local program
  program=$(realpath "$1")
  shift
  (cd "${start_directory:-$sparkfield_root/bin}" && exec "$@" "$program" >"${demo_output:-/dev/null}") &
  demo=$!
  local rootWindow
  rootWindow=$(xwininfo -root | awk '/Window id:/ {print $4}')
  for _ in $(seq 300); do
    window=""
    # Wine keeps windows of its own beside a program's, a pixel wide: the program's is larger.
    for candidate in $(xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null | grep -vx "$((rootWindow))"); do
      local WIDTH=0 HEIGHT=0
      eval "$(xdotool getwindowgeometry --shell "$candidate" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
      if [ "$WIDTH" -gt 1 ] && [ "$HEIGHT" -gt 1 ]; then
        window=$candidate
        break
      fi
    done
    [ -z "$window" ] || return 0
    kill -0 "$demo" 2>/dev/null || break
    sleep 0.2
  done
  echo "the demo's window did not appear" >&2
  kill "$demo" 2>/dev/null || true
  return 1
}

photograph_program() {
  local name=$1 program=$2
  shot=$(mktemp --suffix=".$name.png")
  # The pointer waits in the screen's far corner, away from the window, so that it moves nothing there.
  xdotool mousemove 1919 1079
  # However slowly or quickly the frames come, the program lives until it has been seen: the photograph waits for
  # the pixels (two minutes only for a program that never shows them), then Escape ends the program.
  start_demo "$program"
  shift 2
  local give_up=$((SECONDS + 120))
  while :; do
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null |
      sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/\L&/p' | tr 'A-Z' 'a-z')"
    import -window root "$shot"
    shows "$@" && break
    kill -0 "$demo" 2>/dev/null || break
    [ "$SECONDS" -lt "$give_up" ] || break
    sleep 0.1
  done
  # Without a window manager the keyboard follows the pointer.
  ! kill -0 "$demo" 2>/dev/null || xdotool mousemove --window "$window" 1 1 key Escape 2>/dev/null || true
  status=0
  wait "$demo" || status=$?
  [ "$status" = 0 ] || { echo "  $name: exit status $status" >&2; failures=$((failures + 1)); }
}

# The colour of a pixel of $shot in window coordinates, as rrggbb.
pixel_seen() { convert "$shot" -format "%[hex:p{$((x + $1)),$((y + $2))}]" info: | cut -c1-6 | tr 'A-F' 'a-f'; }

# Whether two colours differ by at most 3 in each channel.
close_colours() {
  local i
  for i in 0 2 4; do
    local a=$((16#${1:i:2})) b=$((16#${2:i:2}))
    [ $((a > b ? a - b : b - a)) -le 3 ] || return 1
  done
}

# Whether $shot shows every pixel given as X Y RRGGBB triples.
shows() {
  while [ $# -ge 3 ]; do
    close_colours "$(pixel_seen "$1" "$2")" "$3" || return 1
    shift 3
  done
}

failures=0
expect_pixel() {
  local name=$1 px=$2 py=$3 colour=$4 seen
  seen=$(pixel_seen "$px" "$py")
  if ! close_colours "$seen" "$colour"; then
    echo "  $name: pixel ($px, $py) is #$seen, not #$colour" >&2
    failures=$((failures + 1))
  fi
}
