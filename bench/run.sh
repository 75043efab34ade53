#!/bin/bash
# make bench: runs every timing on this machine in one go, prints the table and writes
# it with the machine's description to docs/performance.md.
# Usage: bench/run.sh BUILD_DIR
set -u
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${KORMIST_BENCH_RUNS:-10}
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
step "start-up offscreen" env QT_QPA_PLATFORM=offscreen "$build/bench/kormist-bench-startup" offscreen "$runs" \
  "$build/bench/kormist-bench-startup-kormist" "$build/bench/kormist-bench-startup-minimal"

# Under a real X server: a private Xvfb on the first free display number.
display=99
while [ -e /tmp/.X$display-lock ] || [ -e /tmp/.X11-unix/X$display ]; do display=$((display + 1)); done
Xvfb :$display -screen 0 1280x1024x24 -nolisten tcp >>"$log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
step "start-up Xvfb" env DISPLAY=:$display QT_QPA_PLATFORM=xcb "$build/bench/kormist-bench-startup" Xvfb "$runs" \
  "$build/bench/kormist-bench-startup-kormist" "$build/bench/kormist-bench-startup-minimal"
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
xvfb=""

step "typing" env QT_QPA_PLATFORM=offscreen "$build/bench/kormist-bench-typing"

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

files=$(mktemp)
echo "bench: file work" >&2
"$build/bench/kormist-bench-files" >"$files" 2>>"$log"
status=$?
[ $status -eq 3 ] && missed=1
if [ $status -ne 0 ] && [ $status -ne 3 ]; then
  echo "| File work | failed (exit $status, see $log) | | | | | | missed |" >>"$files"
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
  echo "Start-up runs from process creation to the main window shown with Process Selection and"
  echo "Sessions Completed and the event loop idle (the splash's OK is clicked at once); the floor is a"
  echo "Qt Widgets program that shows one empty window. File work is held against a plain write"
  echo "(written and flushed to disk, as every save is) and a plain read of the same bytes; Open"
  echo "Project is measured from its read onwards (decoding, checking, filling the windows) because"
  echo "it refuses files over 16 MiB. A file work is linear when its ratio to the plain I/O stays"
  echo "flat from 1 MiB to 4 and 16 MiB per text: the page faults of fresh memory make the plain I/O"
  echo "itself grow faster than its bytes once its buffers outgrow what the allocator keeps, so the"
  echo "time per MiB is shown beside it but not held to a target."
  echo
  cat "$rows"
  echo
  cat "$files"
} >"$out"
rm -f "$files"
cat "$out"
echo
echo "Written to $out; the benchmarks' own output is in $log."
[ $missed -eq 0 ] || echo "Some targets are missed: see the rows marked missed."
# A missed target is a result; a benchmark that could not run is a failure.
exit $failed
