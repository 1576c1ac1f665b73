#!/usr/bin/env bash
# Runs one end-to-end script with openbox managing the display, as on a user's
# desktop: with_openbox.sh <script> <its arguments>... The script's result is
# this one's.
set -uo pipefail
command -v openbox >/dev/null || { echo "FAIL: openbox is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }
command -v xprop >/dev/null || { echo "FAIL: xprop is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }

# openbox keeps its own files under a home of its own, gone afterwards.
wm_home=$(mktemp -d)
HOME="$wm_home" openbox >"$wm_home/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill $wm_pid 2>/dev/null; wait $wm_pid 2>/dev/null; rm -rf "$wm_home"' EXIT
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$wm_pid" 2>/dev/null || { cat "$wm_home/openbox.log" >&2; echo "FAIL: openbox ended at start" >&2; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || { echo "FAIL: openbox did not take the display" >&2; exit 1; }

bash "$@"
