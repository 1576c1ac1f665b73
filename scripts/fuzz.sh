#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/<name>_fuzz.cpp) with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer into build-fuzz, then runs each for a bounded
# time from its seed corpus fuzz/corpus/<name>/, all at once. New inputs go to
# build-fuzz/corpus/<name>/, crash reproducers to build-fuzz/artifacts/<name>/.
# libFuzzer's own output goes to build-fuzz/logs/<name>.log. Exits non-zero when
# any target crashes, leaks or times out.
#
#   scripts/fuzz.sh [seconds per target, default 30] [target name ...]
#
# Only the Qt-free libraries are built: the fuzzed code needs no display. The
# BMP reader's target compiles that one file of the window layer against Qt Gui.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
[ $# -gt 0 ] && shift
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DPAGE_MOCKUP_FUZZ=ON -DPAGE_MOCKUP_SANITIZE=ON -DPAGE_MOCKUP_QT=OFF -DPAGE_MOCKUP_TESTS=OFF \
  -DPAGE_MOCKUP_BENCH=OFF >/dev/null
cmake --build build-fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do
    [ -e "$source" ] || continue
    name="$(basename "$source" .cpp)"
    targets+=("${name%_fuzz}")
  done
fi

# run_target <name>: one target for its time, its output in its log.
run_target() {
  local name=$1
  local artifacts="build-fuzz/artifacts/${name}/" work="build-fuzz/corpus/${name}" seeds="fuzz/corpus/${name}"
  mkdir -p "$seeds" "$work" "$artifacts" build-fuzz/logs
  "build-fuzz/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$work" "$seeds" >"build-fuzz/logs/${name}.log" 2>&1
}

# The targets run side by side, each in a process of its own on one core: the
# same time per target as one after another, in the time of one.
pids=()
for name in "${targets[@]}"; do
  run_target "$name" &
  pids+=($!)
done
failed=()
for index in "${!targets[@]}"; do
  name=${targets[index]}
  log="build-fuzz/logs/${name}.log"
  if wait "${pids[index]}"; then
    echo "fuzz: ${name}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs in ${seconds} s, clean"
  else
    echo "fuzz: ${name}: FAILED, see $log" >&2
    tail -n 40 "$log" >&2
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]} (reproducers under build-fuzz/artifacts/)" >&2
  exit 1
fi
echo "fuzz: all targets ran clean"
