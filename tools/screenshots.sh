#!/bin/sh
# Pictures of KORMIST's real windows, taken under a private X server:
#   splash.png  the splash window as the program starts
#   main.png    after Enter on the splash: the main window with Process Selection
#               maximized inside it and Sessions Completed on top
#   about.png   after "&Help" / "&About KORMIST"
#   one picture of every other window (fqdsr.png with each of its frames, ...,
#   fquplan.png with a plan composed from a filled road, fdocctl.png, fcheck.png and
#   fcompare.png with a revision compared), by kormist-shots
# Usage: tools/screenshots.sh BUILD_DIR [2]   (the pictures go to BUILD_DIR/screenshots/;
#   with 2, the same set at QT_SCALE_FACTOR=2 on a screen twice as large, in
#   BUILD_DIR/screenshots/scale2/)
set -u

build="${1:-build}"
scale="${2:-1}"
program="$build/kormist"
out="$build/screenshots"
screen=1280x1024
case "$scale" in
  1) ;;
  2)
    out="$out/scale2"
    screen=2560x2048
    export QT_SCALE_FACTOR=2
    ;;
  *)
    echo "screenshots: the scale factor is 1 or 2, not '$scale'" >&2
    exit 1
    ;;
esac

fail() {
  echo "screenshots: $*" >&2
  exit 1
}

[ -x "$program" ] || fail "there is no program at $program; build it first (make build)"
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing; 'make deps' installs it"
done
# /usr/local/bin/convert may be a stand-in: take ImageMagick's own tools.
if [ -x /usr/bin/import ]; then
  capture() { /usr/bin/import -display ":$display" -window root "$1"; }
elif command -v xwd >/dev/null 2>&1 && [ -x /usr/bin/convert ]; then
  capture() { xwd -display ":$display" -root -silent | /usr/bin/convert xwd:- "$1"; }
else
  fail "ImageMagick's import (or xwd and convert) is missing; 'make deps' installs it"
fi

mkdir -p "$out" || fail "cannot create $out"
rm -f "$out/splash.png" "$out/main.png" "$out/about.png"
log="$out/kormist.log"

runtime=$(mktemp -d) || fail "cannot create a runtime directory"
chmod 700 "$runtime"
xvfb_pid=""
wm_pid=""
app_pid=""
cleanup() {
  # The program runs in a process group of its own, which goes with it.
  [ -n "$app_pid" ] && kill -- "-$app_pid" 2>/dev/null
  for pid in $app_pid $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null
  done
  for pid in $app_pid $wm_pid $xvfb_pid; do
    wait "$pid" 2>/dev/null
  done
  rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# A display nobody uses: the X server's lock file must name our server, or another
# program took the display first and the next one is tried.
display=99
while :; do
  while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
    display=$((display + 1))
    [ "$display" -lt 400 ] || fail "no free X display between :99 and :399"
  done
  Xvfb ":$display" -screen 0 "${screen}x24" -dpi 96 -nolisten tcp >"$runtime/xvfb.log" 2>&1 &
  xvfb_pid=$!
  tries=0
  while kill -0 "$xvfb_pid" 2>/dev/null && [ "$tries" -lt 100 ]; do
    if [ -f "/tmp/.X$display-lock" ] && [ "$(tr -d ' \n' <"/tmp/.X$display-lock")" = "$xvfb_pid" ] &&
      DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1; then
      break
    fi
    tries=$((tries + 1))
    sleep 0.1
  done
  if kill -0 "$xvfb_pid" 2>/dev/null && [ "$tries" -lt 100 ]; then break; fi
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
  display=$((display + 1))
  [ "$display" -lt 400 ] || { cat "$runtime/xvfb.log" >&2; fail "the X server did not start on any display up to :399"; }
done
export DISPLAY=":$display"

openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb setsid "$program" >"$log" 2>&1 &
app_pid=$!

# True while the program runs (a program that has ended but not been waited for counts
# as ended).
running() {
  state=$(ps -o stat= -p "$app_pid" 2>/dev/null)
  [ -n "$state" ] && [ "${state#Z}" = "$state" ]
}

# Prints the id of the first visible window whose title matches $1 (described as $2)
# within $3 tenths of a second; fails when the program ends or time runs out.
await() {
  tries=0
  while [ "$tries" -lt "$3" ]; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    running || fail "KORMIST ended before the window '$2' appeared (see $log)"
    sleep 0.1
    tries=$((tries + 1))
  done
  return 1
}

# Lets the window manager and the program finish drawing.
settle() { sleep 1.5; }

# (When the program has ended, await has said so already.)
splash=$(await '^KORMIST$' 'KORMIST (splash)' 300) ||
  { running && fail "the splash window 'KORMIST' never appeared within 30 seconds (see $log)"; exit 1; }
settle
capture "$out/splash.png" || fail "could not capture splash.png"

# Enter presses the splash's default button; a key sent before the window manager
# has given the splash the focus is lost, so it is pressed again if nothing happens.
sessions=""
for attempt in 1 2 3 4 5; do
  xdotool windowactivate --sync "$splash" >/dev/null 2>&1
  xdotool key --clearmodifiers Return
  sessions=$(await '^Sessions Completed$' 'Sessions Completed' 50) && break
  running || exit 1
done
[ -n "$sessions" ] || fail "the window 'Sessions Completed' never appeared after Enter on the splash (see $log)"
settle
capture "$out/main.png" || fail "could not capture main.png"

main=$(await '^KORMIST' 'KORMIST (main window)' 100) ||
  { running && fail "the main window 'KORMIST' never appeared (see $log)"; exit 1; }
about=""
for attempt in 1 2 3 4 5; do
  xdotool windowactivate --sync "$main" >/dev/null 2>&1
  sleep 0.5
  xdotool key --clearmodifiers alt+h
  sleep 0.5
  xdotool key --clearmodifiers a
  about=$(await '^About KORMIST$' 'About KORMIST' 50) && break
  running || exit 1
  xdotool key --clearmodifiers Escape Escape
done
[ -n "$about" ] || fail "the window 'About KORMIST' never appeared after \"&Help\" / \"&About KORMIST\" (see $log)"
settle
capture "$out/about.png" || fail "could not capture about.png"

# Every other window, brought up in turn by the program's own view.
kill -- "-$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=""
shots="$build/kormist-shots"
[ -x "$shots" ] || fail "there is no $shots; build it first (make build)"
# It runs in a folder of its own: the plan window writes quality.dat where it runs.
shots=$(cd "$(dirname "$shots")" && pwd)/kormist-shots
outdir=$(cd "$out" && pwd)
logfile="$outdir/kormist.log"
mkdir -p "$runtime/work"
(cd "$runtime/work" && XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb timeout 300 "$shots" "$outdir" >>"$logfile" 2>&1) ||
  fail "kormist-shots failed (see $log)"

echo "screenshots: the splash, the main window, About and every other window (scale $scale) are in $out"
