# Sourced by the desktop tests: a real X server with a window manager, as people have.
# start_desktop FOLDER [WxH] starts Xvfb (1280x1024 unless given, on a display it finds
# free) and openbox
# on it, and returns once openbox manages windows. It exports DISPLAY and sets xvfb and
# wm to the two process ids, for the caller to stop; their logs go into FOLDER. On a
# failure it says why on standard error and returns 1.
start_desktop() {
  Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
  if [ ! -s "$1/display" ]; then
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
    sleep 0.1
  done
  echo "openbox did not start:" >&2
  cat "$1/openbox.log" >&2
  return 1
}
