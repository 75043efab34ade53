#!/bin/bash
# The first screen of KORMIST's start-up run and of its first-screen floor, side by side:
# each program runs alone on a private Xvfb (no window manager, as in the start-up
# timing) until its first idle moment, the whole screen is captured with ImageMagick's
# import, and compare counts the pixels that differ.
# Without a window manager (as start-up is timed) Sessions Completed is raised over the
# frame once both are up; the two run again under openbox, which keeps it over the frame
# as its tool window, and each menu of the menu bar is opened there as well.
# Usage: bench/screens.sh BUILD_DIR OUT_DIR
# Writes the captures to OUT_DIR (NAME-kormist.png, NAME-floor.png and
# NAME-difference.png with the differing pixels in red) and prints one line per pair:
# "TITLE: N of M pixels differ".
set -u
build=${1:-build}
out=${2:-$build/bench-screens}
mkdir -p "$out"
runtime=$(mktemp -d)
chmod 700 "$runtime"
xvfb=""
app=""
wm=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

fail() {
  echo "screens: $*" >&2
  exit 1
}
[ -x /usr/bin/import ] && [ -x /usr/bin/compare ] || fail "ImageMagick's import and compare are missing"

display=99
while [ -e /tmp/.X$display-lock ] || [ -e /tmp/.X11-unix/X$display ]; do display=$((display + 1)); done
Xvfb :$display -screen 0 1280x1024x24 -nolisten tcp >"$runtime/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
[ -e /tmp/.X11-unix/X$display ] || fail "Xvfb did not start on :$display"

# Runs a program until it reports its first idle moment, lets it finish drawing and
# captures the screen as NAME-PROGRAM.png; under the window manager, each menu of the
# menu bar is then opened in turn (Alt and its access key) and captured too.
shoot() {
  local program=$1 name=$2 wm=$3
  KORMIST_BENCH_HOLD=1 XDG_RUNTIME_DIR=$runtime DISPLAY=:$display QT_QPA_PLATFORM=xcb \
    "$build/bench/kormist-bench-startup-$program" >"$runtime/said" 2>"$runtime/errors" &
  app=$!
  for _ in $(seq 100); do
    [ -s "$runtime/said" ] && break
    kill -0 "$app" 2>/dev/null || fail "$program ended before its first idle moment: $(cat "$runtime/errors")"
    sleep 0.1
  done
  [ -s "$runtime/said" ] || fail "$program did not reach its first idle moment within ten seconds"
  sleep 1
  capture "$out/$name-$program.png"
  if [ "$wm" = yes ]; then
    for key in f d m p h; do
      DISPLAY=:$display xdotool key --clearmodifiers alt+$key
      sleep 0.5
      capture "$out/$name-menu-$key-$program.png"
      DISPLAY=:$display xdotool key --clearmodifiers Escape
      sleep 0.3
    done
  fi
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  app=""
  : >"$runtime/said"
}

capture() { /usr/bin/import -display :$display -window root "$1" || fail "could not capture $1"; }

# Prints how many pixels of the two captures named NAME differ, and draws them in red.
differ() {
  local name=$1 title=$2 count size
  # compare exits 1 when the pictures differ, which is a result here.
  count=$(/usr/bin/compare -metric AE "$out/$name-kormist.png" "$out/$name-floor.png" "$out/$name-difference.png" 2>&1)
  [ $? -le 1 ] || fail "compare failed: $count"
  size=$(/usr/bin/identify -format '%w %h' "$out/$name-kormist.png")
  echo "$title: $count of $((${size% *} * ${size#* })) pixels differ"
}

shoot kormist bare no
shoot floor bare no
differ bare "First screen, no window manager (as timed)"

command -v openbox >/dev/null && command -v xdotool >/dev/null || fail "openbox and xdotool are missing"
DISPLAY=:$display openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
wm=$!
sleep 1
shoot kormist wm yes
shoot floor wm yes
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
differ wm "First screen, openbox (Sessions Completed on top)"
for key in f d m p h; do differ "wm-menu-$key" "Menu Alt+$key open, openbox"; done
