# Sourced by the scripts that drive the demo: runs the caller again on a private virtual display unless it already
# runs on one, and starts the demo there and waits for its window.
#   on_virtual_display "$@"            (first thing in a script; returns only on the virtual display)
#   start_demo PROGRAM [WRAPPER...]    starts PROGRAM from bin/ (under the command WRAPPER, e.g. valgrind), its
#                                      standard output to $demo_output (default /dev/null); sets $demo (its pid)
#                                      and $window (its window id)
sparkfield_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

on_virtual_display() {
  [ -n "${SPARKFIELD_VIRTUAL_DISPLAY:-}" ] || exec "$sparkfield_root/scripts/with-display" "$0" "$@"
}

# The display holds only the demo, so its window is the one visible top-level window besides the root: without a
# window manager freeglut sets no _NET_WM_PID to search by.
start_demo() {
  local program
  program=$(realpath "$1")
  shift
  (cd "$sparkfield_root/bin" && exec "$@" "$program" >"${demo_output:-/dev/null}") &
  demo=$!
  local rootWindow
  rootWindow=$(xwininfo -root | awk '/Window id:/ {print $4}')
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null | grep -vx "$((rootWindow))" | head -n 1 || true)
    [ -z "$window" ] || return 0
    kill -0 "$demo" 2>/dev/null || break
    sleep 0.2
  done
  echo "the demo's window did not appear" >&2
  kill "$demo" 2>/dev/null || true
  return 1
}
