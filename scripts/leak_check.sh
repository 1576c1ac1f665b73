#!/usr/bin/env bash
# Builds the whole program with AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer into build-leak and drives one whole session of it under
# Xvfb (tests/e2e/full_session.sh). Any report fails the run: a leak makes the
# program's exit code non-zero at its end (the window layer has the leak check
# made before the process ends), and any other finding stops it at once.
# Leaks that belong to system libraries are suppressed in
# scripts/leak_suppressions.txt, each with its reason.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-leak -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAGE_MOCKUP_SANITIZE=ON \
  -DPAGE_MOCKUP_TESTS=OFF >/dev/null
cmake --build build-leak --target page-mockup
work="$PWD/build-leak/full_session"
# Full stacks through the system libraries, which are built without frame
# pointers, so that the suppressions can match their routines.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0:malloc_context_size=40
export LSAN_OPTIONS="suppressions=$PWD/scripts/leak_suppressions.txt:print_suppressions=1"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
bash tests/e2e/own_display.sh 1280x1024 bare tests/e2e/full_session.sh "$PWD/build-leak/src/app/page-mockup" \
  "$work" || status=$?
stderr="$work/session/stderr.txt"
if [ -f "$stderr" ] && grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$stderr"; then
  cat "$stderr" >&2
  status=1
fi
[ "$status" = 0 ] || { echo "leak check failed; the program's error output is in $stderr" >&2; exit 1; }
grep -A20 "Suppressions used" "$stderr" || true
echo "leak check passed: no leak of the program's own in a whole session"
