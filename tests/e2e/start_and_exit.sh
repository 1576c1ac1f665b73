#!/usr/bin/env bash
# Starts the program, finds the main window by its caption, looks at it, then
# clicks "退出软件" and expects the program to end with exit code 0.
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/e2e_lib.sh"
need xdotool import convert

start_program "$program" "$work"
find_main_window
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" = 900 ] && [ "$HEIGHT" = 550 ] || fail "main window is ${WIDTH}x$HEIGHT, expected 900x550"
# Centred on the 1280 x 1024 screen.
[ "$window_x" = 190 ] && [ "$window_y" = 237 ] || fail "main window at $window_x,$window_y, expected 190,237"
# The first paint comes with the page composed at start.
wait_for_start_up
screenshot "$work/main_window.png"

# The grey outline at the edges, white inside, the preview box's border.
expect_pixel "$work/main_window.png" $((window_x + 0)) $((window_y + 300)) "206,206,206"
expect_pixel "$work/main_window.png" $((window_x + 899)) $((window_y + 549)) "206,206,206"
expect_pixel "$work/main_window.png" $((window_x + 3)) $((window_y + 300)) "255,255,255"
expect_pixel "$work/main_window.png" $((window_x + 200)) $((window_y + 75)) "100,100,100"

# The service grid at (8, 32) on the tabs at (621, 8): its key column is drawn
# as headers down to the tenth item row (11 rows of 24 pixels), white below.
expect_pixel "$work/main_window.png" $((window_x + 632)) $((window_y + 300)) "240,240,240"
expect_pixel "$work/main_window.png" $((window_x + 632)) $((window_y + 310)) "255,255,255"

# The exit button, 128 x 32 at (8, 8).
click_at 72 24
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code after 退出软件, expected 0"
echo "PASS: main window shown, 退出软件 ended the program with 0"
