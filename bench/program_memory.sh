#!/usr/bin/env bash
# Memory of the real program (its /proc status): peak and resident after the
# first preview, then after 100 and after 200 more compositions, each a click
# on the service page's "左侧预览" button, with the maker's service unreachable.
# Needs an X server (scripts/bench.sh runs it under Xvfb). Prints "key value" lines.
set -euo pipefail
program=$1
compositions=100

work=$(mktemp -d)
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
HOME="$work" XDG_RUNTIME_DIR="$work" PAGE_MOCKUP_SERVICE="127.0.0.1:$port" "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --name '^PC澜舟充值中心$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "program_memory: the main window did not show" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"

status() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$pid/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# Waits until the program has used no CPU for half a second: the clicks are all handled.
settle() {
  local before after
  after=$(cpu_ticks)
  while :; do
    before=$after
    sleep 0.5
    after=$(cpu_ticks)
    [ "$before" = "$after" ] && return 0
  done
}
report() { echo "$1_vm_hwm_kb $(status VmHWM)"; echo "$1_vm_rss_kb $(status VmRSS)"; }

settle
report first_preview
# The button: on the tab control at (621, 8), the page's button at (8, 448), 96 x 32.
xdotool mousemove --sync $((X + 621 + 8 + 48)) $((Y + 8 + 448 + 16))
for round in 1 2; do
  ticks=$(cpu_ticks)
  xdotool click --repeat "$compositions" --delay 40 1
  settle
  echo "round${round}_cpu_ms_per_click $(( ($(cpu_ticks) - ticks) * 1000 / $(getconf CLK_TCK) / compositions ))"
  report "after_$((round * compositions))_compositions"
done
