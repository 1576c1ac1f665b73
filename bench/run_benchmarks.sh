#!/usr/bin/env bash
# Runs every built benchmark and the memory run of the real program, writing
# their results into a folder. scripts/bench.sh runs it under Xvfb: the
# start-up benchmark and the memory run need an X display, as the program does.
# Arguments: the build folder, the results folder, then options for every benchmark.
set -uo pipefail
build=$1
results=$2
shift 2
for bench in "$build"/bench/*_bench; do
  name=$(basename "$bench")
  echo "running $name" >&2
  "$bench" --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@" >"$results/$name.txt" 2>&1 ||
    echo "$name failed: see $results/$name.txt" >&2
done
echo "running program_memory" >&2
"$(dirname "$0")/program_memory.sh" "$build/src/app/page-mockup" >"$results/memory.txt" ||
  echo "program_memory failed" >&2
