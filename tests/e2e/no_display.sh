#!/usr/bin/env bash
# Without any display the program says so plainly and ends with a non-zero code.
set -uo pipefail
program=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
code=$?
[ "$code" -ne 0 ] || { echo "FAIL: exit code 0 without a display" >&2; exit 1; }
[ "$code" -lt 128 ] || { echo "FAIL: crashed with code $code" >&2; exit 1; }
grep -q "no display" <<<"$output" || { echo "FAIL: message was: $output" >&2; exit 1; }
output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97531 "$program" 2>&1)
code=$?
[ "$code" -ne 0 ] && [ "$code" -lt 128 ] || { echo "FAIL: unreachable display gave code $code" >&2; exit 1; }
grep -q "does not answer" <<<"$output" || { echo "FAIL: message was: $output" >&2; exit 1; }
echo "PASS: $output"
