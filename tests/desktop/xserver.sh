# Sourced by the desktop tests: a real X server with a window manager, as people have.
# start_desktop FOLDER [WxH] starts Xvfb (1280x1024 unless given, on a display it finds
# free) and openbox on it, and returns once openbox manages windows. It exports DISPLAY
# and sets xvfb and wm to the two process ids, for the caller to stop; their logs go into
# FOLDER. Many desktop tests start their servers at once, so a server that comes up but
# cannot be reached, or a window manager that does not come up on it, is stopped and the
# whole start tried again, three times in all. On a failure it says why on standard
# error and returns 1.
try_desktop() {
  rm -f "$1/display"
  Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do grep -q '^[0-9][0-9]*$' "$1/display" 2>/dev/null && break; sleep 0.1; done
  if ! grep -q '^[0-9][0-9]*$' "$1/display" 2>/dev/null || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$1/xvfb.log" >&2
    return 1
  fi
  DISPLAY=:$(cat "$1/display")
  export DISPLAY
  openbox >"$1/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  echo "openbox did not start on $DISPLAY:" >&2
  cat "$1/openbox.log" >&2
  return 1
}

start_desktop() {
  for attempt in 1 2 3; do
    try_desktop "$@" && return 0
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait "$wm" "$xvfb" 2>/dev/null
    wm=""
    xvfb=""
    [ "$attempt" -lt 3 ] && echo "starting the desktop again" >&2
  done
  return 1
}
