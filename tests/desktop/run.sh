#!/bin/sh
# The view's tests again on a real X server with a window manager, the way people meet
# the program: once with no desktop's platform theme and once with GNOME's, whose key
# handling differs (there Enter presses the focused button). Offscreen runs see neither.
# Usage: run.sh GUI_TEST_PROGRAM
set -u
tests=$1
work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
display=:$(cat "$work/display")
DISPLAY=$display openbox >"$work/openbox.log" 2>&1 &
wm=$!
sleep 0.5

status=0
for desktop in none GNOME; do
  echo "--- desktop: $desktop"
  mkdir -p "$work/$desktop" && chmod 700 "$work/$desktop"
  theme=$desktop
  [ "$desktop" = none ] && theme=""
  DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CURRENT_DESKTOP=$theme XDG_RUNTIME_DIR="$work/$desktop" \
    timeout 120 "$tests" -nocrashhandler || status=1
done
exit $status
