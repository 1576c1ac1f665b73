#!/usr/bin/env bash
# Builds the Qt-free libraries and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan and runs them; any report fails
# the run (sanitizers are set to stop at the first finding).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAGE_MOCKUP_SANITIZE=ON \
  -DPAGE_MOCKUP_QT=OFF >/dev/null
cmake --build build-asan
cd build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j "$(nproc)" --timeout 300
