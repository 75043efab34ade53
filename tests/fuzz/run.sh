#!/bin/sh
# Runs each fuzz target for FUZZ_SECONDS (default 60) from its seed corpus under
# tests/fuzz/corpus/, and fails on the first crash, hang, leak or sanitizer report.
# What a run found is kept in BUILD/artifacts/; the corpus it grew in BUILD/corpus/.
set -u
build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
here=$(dirname "$0")
status=0
for pair in project_file_fuzz:project quality_data_fuzz:quality scenario_parser_fuzz:scenario; do
  target=${pair%%:*}
  seeds=${pair#*:}
  work="$build/corpus/$seeds"
  mkdir -p "$work" "$build/artifacts"
  echo "== $target, $seconds s"
  if "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
       -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
       "$work" "$here/corpus/$seeds" >"$build/$target.log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$build/$target.log"
  else
    status=1
    tail -n 40 "$build/$target.log"
    echo "$target FAILED: see $build/$target.log and $build/artifacts/"
  fi
done
exit $status
