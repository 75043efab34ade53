#!/bin/sh
# The view's tests again on a real X server with a window manager, the way people meet
# the program: once with no desktop's platform theme and once with GNOME's, whose key
# handling differs (there Enter presses the focused button). Offscreen runs see neither.
# Usage: run.sh GUI_TEST_PROGRAM
set -u
. "$(dirname "$0")/xserver.sh"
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

start_desktop "$work" || exit 1

status=0
for desktop in none GNOME; do
  echo "--- desktop: $desktop"
  mkdir -p "$work/$desktop" && chmod 700 "$work/$desktop"
  theme=$desktop
  [ "$desktop" = none ] && theme=""
  QT_QPA_PLATFORM=xcb XDG_CURRENT_DESKTOP=$theme XDG_RUNTIME_DIR="$work/$desktop" \
    timeout 120 "$tests" -nocrashhandler || status=1
done
exit $status
