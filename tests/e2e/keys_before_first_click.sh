#!/usr/bin/env bash
# Right after start the off-screen start-up window is the active one, so keys
# pressed before the first click on the main window reach none of its
# controls: Space (the exit button has the focus), Down then Space, Tab then
# Space, Return. After the first click the keys act: Space on the exit button
# ends the program with 0.
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/e2e_lib.sh"
need xdotool import convert display

# start_program_copy: a save or backup reached by a stray key would land beside the copy.
start_program_copy "$program" "$work"
wait_for_start_up

# still_quiet <after what>: the program runs on and shows nothing but its main
# window. A key that acted would have shown its box within a second on any
# machine; a slower one could only miss a wrong one, never fail a right one.
still_quiet() {
  sleep 1
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended after $1 before any click"
  local visible
  visible=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | tr '\n' ' ')
  [ "$visible" = "$main " ] || fail "$1 before any click showed windows $visible"
}

for keys in "space" "Down space" "Tab space" "Tab Tab space" "Tab Tab Tab space" "Return" "Escape"; do
  # shellcheck disable=SC2086
  xdotool key --delay 100 $keys
  still_quiet "\"$keys\""
done
[ -z "$(ls "$work/session/home/Desktop")" ] || fail "a key before any click saved to the desktop"
[ ! -e "$run/备份" ] || fail "a key before any click made a backup"

paint_over_main
click_at 300 250 # the preview box, which takes no focus
wait_for_composition "the first click composed nothing"
xdotool key space
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code after Space on 退出软件, expected 0"
echo "PASS: no key acted before the first click; after it Space on 退出软件 ended the program"
