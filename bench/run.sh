#!/bin/bash
# make bench: runs every timing on this machine in one go, prints the table and writes
# it with the machine's description to docs/performance.md.
# Usage: bench/run.sh BUILD_DIR
set -u
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${KORMIST_BENCH_RUNS:-20}
out=docs/performance.md
log=$build/bench.log
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
: >"$log"
rows=$(mktemp)
missed=0
failed=0
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$runtime" "$rows"
}
trap cleanup EXIT

# A step's rows go to the table; a step that fails outright is reported as such.
step() {
  local title=$1
  shift
  echo "bench: $title" >&2
  "$@" >>"$rows" 2>>"$log"
  local status=$?
  if [ $status -eq 3 ]; then
    missed=1
  elif [ $status -ne 0 ]; then
    echo "| $title | failed (exit $status, see $log) | | | | missed |" >>"$rows"
    failed=1
  fi
}

echo "| Measure | KORMIST | floor | ratio | target | result |" >>"$rows"
echo "|---|---:|---:|---:|---|---|" >>"$rows"
startup=("$build/bench/kormist-bench-startup-kormist" "$build/bench/kormist-bench-startup-floor"
  "$build/bench/kormist-bench-startup-minimal")
step "start-up offscreen" env QT_QPA_PLATFORM=offscreen "$build/bench/kormist-bench-startup" offscreen "$runs" \
  "${startup[@]}"

# Under a real X server: a private Xvfb on the first free display number.
display=99
while [ -e /tmp/.X$display-lock ] || [ -e /tmp/.X11-unix/X$display ]; do display=$((display + 1)); done
Xvfb :$display -screen 0 1280x1024x24 -nolisten tcp >>"$log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
step "start-up Xvfb" env DISPLAY=:$display QT_QPA_PLATFORM=xcb "$build/bench/kormist-bench-startup" Xvfb "$runs" \
  "${startup[@]}"
step "road project, real program, Xvfb" env DISPLAY=:$display QT_QPA_PLATFORM=xcb "$build/bench/kormist-bench-road" view \
  tests/scenarios/road.scn "$runs" Xvfb
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
xvfb=""

step "road project, scenario runner" "$build/bench/kormist-bench-road" model tests/scenarios/road.scn "$runs"
step "road project, real program, offscreen" env QT_QPA_PLATFORM=offscreen "$build/bench/kormist-bench-road" view \
  tests/scenarios/road.scn "$runs" offscreen

step "typing" env QT_QPA_PLATFORM=offscreen "$build/bench/kormist-bench-typing"
for mib in 2 60; do
  step "showing $mib MiB" env QT_QPA_PLATFORM=offscreen "$build/bench/kormist-bench-showing" $mib
done

# The scenario suite: every scenario file in one run of the runner, median of five.
scenarios() {
  local times=()
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s%N)
    "$build/kormist-scenarios" tests/scenarios/*.scn >>"$log" 2>&1 || return 1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  local median
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
  local count
  count=$(ls tests/scenarios/*.scn | wc -l)
  local result=met
  [ "$median" -lt 2000 ] || result=missed
  echo "| Scenario suite, $count files (median of 5) | $median ms | | | < 2000 ms | $result |"
  [ $result = met ] || return 3
}
step "scenario suite" scenarios

# The first screens of KORMIST and of its floor, captured under Xvfb and compared.
screens=$(mktemp)
echo "bench: first screens" >&2
if ! bench/screens.sh "$build" "$build/bench-screens" >"$screens" 2>>"$log"; then
  echo "failed (see $log)" >"$screens"
  failed=1
fi

files=$(mktemp)
echo "bench: file work" >&2
(cd "$build" && bench/kormist-bench-files) >"$files" 2>>"$log"
status=$?
[ $status -eq 3 ] && missed=1
if [ $status -ne 0 ] && [ $status -ne 3 ]; then
  echo "| File work | | | failed (exit $status, see $log) | | | | failed |" >>"$files"
  failed=1
fi

mkdir -p "$(dirname "$out")"
cpu=$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')
mem=$(free -g | awk '/^Mem:/ {print $2}')
{
  echo "# Performance"
  echo
  echo "Written by \`make bench\` (bench/run.sh); do not edit by hand."
  echo
  echo "Machine: $cpu, $(nproc) cores, $mem GiB memory; $(uname -sr); $(date -u '+%Y-%m-%d %H:%M UTC')."
  echo
  echo "Start-up runs from process creation to the first idle moment of the event loop with the main"
  echo "window shown, Process Selection maximized in it and Sessions Completed shown (the splash's OK is"
  echo "clicked at once); memory is the peak resident size at that moment. The floor"
  echo "(bench/startup_floor.cpp) is a hand-written Qt Widgets program, built with the same flags and"
  echo "linked with Qt only, that shows the same first screen: the splash made, shown and closed, the"
  echo "frame (QMainWindow and QMdiArea) with its full menu bar, Process Selection maximized in it with"
  echo "all its controls, texts, fonts and colours, and Sessions Completed, in the same style and"
  echo "application font, with the program's icon and the recent projects read from the settings. It"
  echo "ends at the same idle moment. The empty window is for information only: it loads no font, so no"
  echo "program that shows text comes near it. Under Xvfb no window manager runs. Targets: start-up"
  echo "within 1.15× and peak memory within 1.1× of the floor; typing under 2 ms per character; the"
  echo "scenario suite under 2 s. The first showing of a window whose text box holds a large text"
  echo "(bench/showing_bench.cpp, a fresh program for each size) runs from the show to the window drawn,"
  echo "with the processor time and the growth of the resident size; 2 MiB must show within 0.5 s. At"
  echo "60 MiB (a million lines) nearly all of it is Qt building the text box's document, about 2 s on"
  echo "its own here: QPlainTextEdit builds the same document and takes longer and twice the memory,"
  echo "and neither the undo history (set texts keep none) nor the wrap mode changes it. The whole"
  echo "road's project (bench/road_bench.cpp) is the one the scenario runner saves at the end of the"
  echo "road of tests/scenarios/road.scn, every window of the road in it: Open Project and Save Project"
  echo "of it in the window model alone, and in the real program, where Open Project runs until every"
  echo "window it shows is drawn and the event loop is idle; its Open must stay under 150 ms."
  echo
  cat "$rows"
  echo
  echo "The two first screens, captured under Xvfb by bench/screens.sh (the whole 1280×1024 screen,"
  echo "ImageMagick's compare counting the pixels that differ). Sessions Completed is raised above the"
  echo "frame once both are up, with or without a window manager; under openbox each menu of the menu"
  echo "bar is opened in turn too:"
  echo
  sed 's/^/- /' "$screens"
  echo
  echo "File work runs each command the way the user gives it, through its window's handler as one"
  echo "event, with a desktop whose file dialog answers with the file's path and whose boxes answer OK:"
  echo "Save Project over the project's file; Open Project in a program just started (the dialog's"
  echo "answer, reading, decoding, checking and filling the windows); the plan window shown, whose"
  echo "loading writes quality.dat and composes the plan; Save AS of the plan over its file. The texts"
  echo "are lines of instructions with quotes and a few letters such as \"°\" and \"é\", so every file is"
  echo "Windows-1252; the plan's fields other than its three header lines hold texts of the project's"
  echo "size. The floor of a save writes the same bytes with write(2) into a file opened with O_TRUNC and"
  echo "calls fsync(2). The floor of Open Project reads the whole file with read(2) into one buffer and"
  echo "decodes it from WINDOWS-1252 to UTF-8 with one iconv(3) call into another (iconv_open and"
  echo "iconv_close included). The disk is synced, untimed, before every run of a command or a floor;"
  echo "the command and its floor take turns. A warning box during a command fails the run, except"
  echo "Open Project's refusal of a file over the program's size limit, shown as refused. Targets: Open"
  echo "Project within 2×, Save Project, the plan window and Save AS within 1.5× of their floors; the"
  echo "realistic project opens and saves in under 5 ms."
  echo
  cat "$files"
} >"$out"
rm -f "$files" "$screens"
cat "$out"
echo
echo "Written to $out; the benchmarks' own output is in $log."
[ $missed -eq 0 ] || echo "Some targets are missed: see the rows marked missed or refused."
# A missed target is a result; a benchmark that could not run is a failure.
exit $failed
