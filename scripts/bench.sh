#!/usr/bin/env bash
# Installs what the benchmarks need, builds them in Release into build-bench/,
# runs every benchmark under a virtual X server, measures the real program's
# memory, and prints a short table of medians, the ratios to the yardsticks
# measured in the same run (start-up against a bare Qt window, the download
# against a libcurl loop, the side-by-side jobs) and the memory figures, with
# the load before and after. Raw results: build-bench/bench-results/.
# Arguments are passed to every benchmark (e.g. --benchmark_filter=compose).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# Only the side-by-side comparison needs Chromium; the default test path does not.
if ! command -v chromium >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends chromium
fi

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAGE_MOCKUP_BENCH=ON >/dev/null
cmake --build "$build" --target bench page-mockup

results="$build/bench-results"
rm -rf "$results" && mkdir -p "$results"
echo "machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), load $(cut -d' ' -f1-3 /proc/loadavg)" |
  tee "$results/machine.txt"

xvfb-run -a -s "-screen 0 1280x1024x24" bench/run_benchmarks.sh "$build" "$results" "$@"
echo "load after the run: $(cut -d' ' -f1-3 /proc/loadavg)" | tee -a "$results/machine.txt"

python3 bench/bench_table.py "$results"/*.json "$results/memory.txt"
