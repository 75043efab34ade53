#!/bin/sh
# Where the real program's windows stand on a real X server: under openbox (with no
# desktop's platform theme and with GNOME's) and with no window manager at all. Sessions
# Completed is a tool window over the main window, above the program's other windows and
# below its dialogs and other programs' windows; it opens where the user last left it,
# whole on the screen, also at QT_SCALE_FACTOR=2. With no platform chosen the program
# runs on X11 even where the session says Wayland, and its window class is the one the
# menu entry names. The user's settings live in a folder of the test's own.
# Usage: stack.sh KORMIST_PROGRAM SOURCE_DIR
set -u
. "$(dirname "$0")/xserver.sh"
program=$1
entry=$2/resources/org.kormist.kormist.desktop
work=$(mktemp -d)
xvfb=""
wm=""
app=""
other=""
failures=0
cleanup() {
  for pid in $app $other $wm $xvfb; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Polls a command for up to ten seconds.
wait_for() {
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# The managed windows, bottom of the stack first.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ','; }
# The managed window with this exact title, if there is one.
window_named() {
  for w in $(stacking); do
    [ "$(xprop -id "$w" WM_NAME 2>/dev/null)" = "WM_NAME(STRING) = \"$1\"" ] && echo "$w" && return 0
  done
  return 1
}
# Where a window lies in the stack (1 at the bottom), 0 when it is not there.
depth() {
  n=0
  [ -n "$1" ] || { echo 0; return; }
  for w in $(stacking); do
    n=$((n + 1))
    [ $((w)) -eq $(($1)) ] && echo $n && return
  done
  echo 0
}
above() { [ "$(depth "$1")" -gt "$(depth "$2")" ] && [ "$(depth "$2")" -gt 0 ]; }
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*# //p'; }
# Whether the first window is transient for the second.
transient() {
  t=$(transient_for "$1")
  [ -n "$t" ] && [ $((t)) -eq $(($2)) ]
}
# The outer corner and size of a window's frame: "X Y W H".
frame() {
  set -- "$1" $(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
  xwininfo -id "$1" | awk -v l="$2" -v r="$3" -v t="$4" -v b="$5" '
    /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 }
    END { print x - l, y - t, w + l + r, h + t + b }'
}
# The middle of a window's title bar, away from its buttons, and a point inside it
# near its lower right corner.
title_bar() { frame "$1" | awk '{ print $1 + int($3 / 2), $2 + 8 }'; }
lower_right() { frame "$1" | awk '{ print $1 + $3 - 12, $2 + $4 - 12 }'; }
click() { xdotool mousemove "$1" "$2" click 1; }
# Whether a window's frame has left the corner X Y.
moved_from() { [ "$(frame "$3" | cut -d' ' -f1-2)" != "$1 $2" ]; }
viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
# Whether a window's frame lies whole on the 1280 x 1024 screen.
on_screen() {
  set -- $(frame "$1")
  [ $# -eq 4 ] && [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le 1280 ] && [ $(($2 + $4)) -le 1024 ]
}

# Where Sessions Completed's frame lies from the main window's: "DX DY".
from_main() {
  set -- $(frame "$main") $(frame "$sessions")
  echo $(($5 - $1)) $(($6 - $2))
}
# Sessions Completed beside the main window: its frame 8 pixels right of the main
# window's, tops level, once both are framed.
beside() {
  label=$1
  set -- $(frame "$main")
  want="$(($1 + $3 + 8)) $2"
  wait_for sh -c "[ \"\$(xprop -id $main _NET_FRAME_EXTENTS | sed -n 's/.*= //p')\" ]"
  for _ in $(seq 30); do
    [ "$(frame "$sessions" | cut -d' ' -f1-2)" = "$want" ] && return 0
    sleep 0.1
  done
  fail "$label: Sessions Completed opened at $(frame "$sessions" | cut -d' ' -f1-2), not beside the main window at $want"
}

start() {
  "$program" >"$work/program.log" 2>&1 &
  app=$!
  if ! wait_for window_named KORMIST; then
    fail "$1: the splash did not come up"
    cat "$work/program.log" >&2
    stop
    return 1
  fi
  splash=$(window_named KORMIST)
  wait_for xdotool windowactivate --sync "$splash"
  xdotool key Return
  if ! wait_for window_named "Sessions Completed"; then
    fail "$1: Sessions Completed did not come up"
    cat "$work/program.log" >&2
    stop
    return 1
  fi
  wait_for sh -c "! xprop -root _NET_CLIENT_LIST | grep -q $splash"
  main=$(window_named KORMIST)
  sessions=$(window_named "Sessions Completed")
  # Mapped and framed.
  wait_for sh -c "xprop -id $sessions _NET_FRAME_EXTENTS | grep -q ="
}

stop() {
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  app=""
}

start_desktop "$work" || exit 1

class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$class" ] || fail "the menu entry names no window class"

for desktop in none GNOME; do
  echo "--- desktop: $desktop"
  home="$work/home-$desktop"
  mkdir -p "$home" "$work/run-$desktop" && chmod 700 "$work/run-$desktop"
  export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$work/run-$desktop"
  # No platform chosen, on what says it is a Wayland session with no compositor to be
  # found: the program must take X11 (where Qt's Wayland plugin is installed, Qt would
  # take Wayland for such a session, and fail).
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR
  export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=kormist-no-compositor
  if [ "$desktop" = GNOME ]; then export XDG_CURRENT_DESKTOP=GNOME; else unset XDG_CURRENT_DESKTOP; fi

  start "$desktop" || continue
  xprop -id "$main" WM_CLASS | grep -q "= \"kormist\", \"$class\"$" ||
    fail "$desktop: the window class is not the menu entry's $class: $(xprop -id "$main" WM_CLASS)"

  # Sessions Completed: a tool window over the main window, at its design place, no
  # window that stays above all others.
  transient "$sessions" "$main" || fail "$desktop: Sessions Completed is not transient for the main window"
  xprop -id "$sessions" _NET_WM_WINDOW_TYPE | grep -q "= _NET_WM_WINDOW_TYPE_UTILITY" ||
    fail "$desktop: Sessions Completed is no tool window: $(xprop -id "$sessions" _NET_WM_WINDOW_TYPE)"
  xprop -id "$sessions" _NET_WM_STATE | grep -q ABOVE && fail "$desktop: Sessions Completed stays above other programs"
  above "$sessions" "$main" || fail "$desktop: Sessions Completed is not above the main window"
  xprop -id "$main" _NET_WM_STATE | grep -q MAXIMIZED &&
    fail "$desktop: the main window opened maximized, though it fits the screen"
  beside "$desktop"

  # Another program's window raised over it stays over it; a click on the main window
  # brings the program's windows back over the other program's.
  xmessage -geometry +1000+60 "another program" 2>/dev/null &
  other=$!
  wait_for window_named xmessage || fail "$desktop: xmessage did not come up"
  xm=$(window_named xmessage)
  above "$xm" "$sessions" || fail "$desktop: Sessions Completed is above another program's window"
  click $(title_bar "$main")
  wait_for above "$main" "$xm" || fail "$desktop: a click did not raise the main window"
  above "$sessions" "$xm" || fail "$desktop: Sessions Completed stayed behind the other program's window"
  click $(title_bar "$xm")
  wait_for above "$xm" "$sessions" || fail "$desktop: Sessions Completed is above another program's raised window"

  # The About window, modeless: over the main window after a click on the main window,
  # under Sessions Completed after a click on itself.
  xdotool windowactivate --sync "$main" key alt+h
  sleep 0.2
  xdotool key a
  if wait_for window_named "About KORMIST"; then
    about=$(window_named "About KORMIST")
    transient "$about" "$main" || fail "$desktop: About is not transient for the main window"
    wait_for sh -c "xprop -id $about _NET_FRAME_EXTENTS | grep -q ="
    click $(title_bar "$main")
    sleep 0.3
    above "$about" "$main" || fail "$desktop: a click on the main window hid the About window behind it"
    click $(title_bar "$about")
    sleep 0.3
    above "$sessions" "$about" || fail "$desktop: Sessions Completed went behind the About window"
    xdotool windowactivate --sync "$about" key alt+F4
    wait_for sh -c "! xprop -root _NET_CLIENT_LIST | grep -q $about" || fail "$desktop: the About window did not close"
  else
    fail "$desktop: Help, About did not open the About window"
  fi

  # A dialog comes up above Sessions Completed, and below another program's window that
  # is raised; a click on Sessions Completed leaves the dialog above it.
  xdotool windowactivate --sync "$main" key alt+f
  sleep 0.2
  xdotool key o
  if wait_for window_named Open; then
    dialog=$(window_named Open)
    above "$dialog" "$sessions" || fail "$desktop: the file dialog came up behind Sessions Completed"
    xprop -id "$dialog" _NET_WM_STATE | grep -q ABOVE && fail "$desktop: the file dialog stays above other programs"
    click $(lower_right "$sessions")
    sleep 0.3
    above "$dialog" "$sessions" || fail "$desktop: a click on Sessions Completed put it over the file dialog"
    click $(title_bar "$xm")
    wait_for above "$xm" "$dialog" || fail "$desktop: the file dialog is above another program's raised window"
    xdotool windowactivate --sync "$dialog" key Escape
    wait_for sh -c "! xprop -root _NET_CLIENT_LIST | grep -q $dialog" || fail "$desktop: Esc did not close the file dialog"
  else
    fail "$desktop: File, Open Project did not open the file dialog"
  fi
  kill "$other" 2>/dev/null
  other=""

  # Sessions Completed has no minimize; openbox offers one all the same (and minimizes
  # the main window with it): a click on that button leaves both windows on the screen.
  set -- $(frame "$sessions")
  click $(($1 + $3 - 43)) $(($2 + 9))
  sleep 0.5
  wait_for viewable "$sessions" || fail "$desktop: Minimize on Sessions Completed hid it"
  viewable "$main" || fail "$desktop: Minimize on Sessions Completed hid the main window"

  # The user drags Sessions Completed by its title bar; the next start opens it there.
  before=$(frame "$sessions" | cut -d' ' -f1-2)
  set -- $(title_bar "$sessions") 0 0
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.1
  xdotool mousemove $(($1 - 100)) $(($2 - 50))
  sleep 0.1
  xdotool mousemove $(($1 - 300)) $(($2 - 150))
  sleep 0.1
  xdotool mouseup 1
  wait_for moved_from $before "$sessions" || fail "$desktop: the drag did not move Sessions Completed"
  sleep 0.3
  moved=$(from_main)
  stop
  # Started again, it opens at the same place from the main window.
  start "$desktop again" || continue
  for _ in $(seq 30); do [ "$(from_main)" = "$moved" ] && break; sleep 0.1; done
  again=$(from_main)
  [ "$again" = "$moved" ] || fail "$desktop: Sessions Completed opened at $again from the main window, not where the user left it ($moved)"
  stop
done

# Twice the size: the screen is 640 x 512 logical pixels, and the window is moved in far
# enough for its frame too.
echo "--- scale factor 2"
export HOME="$work/home-scale" XDG_CONFIG_HOME="$work/home-scale/.config" QT_SCALE_FACTOR=2
mkdir -p "$HOME"
if start "scale factor 2"; then
  wait_for on_screen "$sessions" ||
    fail "scale factor 2: Sessions Completed lies off the screen: $(frame "$sessions") on 1280 x 1024"
  # The main window at its design size would be larger than the screen: it is maximized,
  # its title bar on the screen.
  wait_for sh -c "xprop -id $main _NET_WM_STATE | grep -q MAXIMIZED_VERT" ||
    fail "scale factor 2: the main window is not maximized: $(xprop -id "$main" _NET_WM_STATE)"
  on_screen "$main" || fail "scale factor 2: the main window lies off the screen: $(frame "$main")"
  stop
fi
unset QT_SCALE_FACTOR

# A larger screen, where the design place of Sessions Completed lies over Process
# Selection's OK: it opens beside the main window there too, and at twice the size on
# the screen, with the main window maximized.
echo "--- 1920 x 1080"
kill "$wm" "$xvfb"
wait "$wm" "$xvfb" 2>/dev/null
start_desktop "$work" 1920x1080 || exit 1
export HOME="$work/home-wide" XDG_CONFIG_HOME="$work/home-wide/.config"
mkdir -p "$HOME"
if start "1920 x 1080"; then
  beside "1920 x 1080"
  stop
fi
export QT_SCALE_FACTOR=2
if start "1920 x 1080, scale factor 2"; then
  wait_for sh -c "xprop -id $main _NET_WM_STATE | grep -q MAXIMIZED_VERT" ||
    fail "1920 x 1080, scale factor 2: the main window is not maximized"
  sleep 0.5
  set -- $(frame "$sessions")
  [ $# -eq 4 ] && [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le 1920 ] && [ $(($2 + $4)) -le 1080 ] ||
    fail "1920 x 1080, scale factor 2: Sessions Completed lies off the screen: $(frame "$sessions")"
  stop
fi
unset QT_SCALE_FACTOR

# No window manager: nothing keeps one window above another but the order they are
# raised in. Sessions Completed must end up above the main window.
echo "--- no window manager"
kill "$wm"
wait "$wm" 2>/dev/null
wm=""
export HOME="$work/home-bare" XDG_CONFIG_HOME="$work/home-bare/.config"
mkdir -p "$HOME"
# The X server's own order of the top-level windows, top first.
top_windows() { xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "\(.*\)": (.*/\1 \2/p'; }
"$program" >"$work/program.log" 2>&1 &
app=$!
if wait_for sh -c "xwininfo -root -children | grep -q '\"KORMIST\": (\"kormist\"'"; then
  splash=$(top_windows | awk '$2 == "KORMIST" { print $1; exit }')
  xdotool windowfocus --sync "$splash" key Return
  if wait_for sh -c "xwininfo -root -children | grep -q '\"Sessions Completed\": (\"kormist\"'"; then
    sleep 0.3
    first=$(top_windows | awk '$2 == "KORMIST" || $2 == "Sessions" { print $2; exit }')
    [ "$first" = Sessions ] || fail "no window manager: Sessions Completed lies under the main window"
  else
    fail "no window manager: Sessions Completed did not come up"
  fi
else
  fail "no window manager: the splash did not come up"
fi
stop

if [ "$failures" -ne 0 ]; then
  echo "stack: $failures check(s) failed" >&2
  exit 1
fi
echo "stack: the windows stand where they should"
