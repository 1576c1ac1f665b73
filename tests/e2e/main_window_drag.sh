#!/usr/bin/env bash
# The main window, the only one in sight, has no caption bar and is dragged
# by its white background and by its preview: each drag moves it as far as
# the mouse went, whoever moves it (the program on a bare X server, a window
# manager, a Wayland compositor); its exit button, where the window now
# stands, still ends the program.
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/e2e_lib.sh"
need xdotool import convert compare python3

# moved_to <x> <y> <after what>: waits until the main window's outline stands
# at that place on the screen, and takes it as the window's place.
moved_to() {
  wait_until outline_at "$1" "$2" || fail "after $3 the main window stands at ${place:-no place seen}, not $1,$2"
  window_x=$1
  window_y=$2
}
outline_at() {
  screenshot "$work/now.png"
  place=$(python3 "$(dirname "$0")/find_run.py" "$work/now.png" "$main_outline" 900)
  [ "$place" = "$1 $2" ]
}

rm -rf "$work" && mkdir -p "$work"
park_pointer
screenshot "$work/desktop.png"
start_program "$program" "$work/session"
find_main_window
wait_for_start_up
start_x=$window_x
start_y=$window_y
# The templates and the start-up window, which no one is to see, show nowhere.
park_pointer
screenshot "$work/started.png"
changed=$(pixels_changed_outside "$work/desktop.png" "$work/started.png" "$window_x,$window_y,900,550")
[ "$changed" = 0 ] || fail "$changed pixels outside the main window changed at start"
# Right and down, unless the window would leave the screen (a Wayland
# compositor places it where it likes): the whole outline stays in view.
eval "$(xdotool getdisplaygeometry --shell)"
right=120
down=80
[ $((start_x + right + 900)) -le "$WIDTH" ] || right=-120
[ $((start_y + down + 550)) -le "$HEIGHT" ] || down=-80

# The white background below the preview, then the preview itself.
drag_in_window 300 520 $right $down 20
moved_to $((start_x + right)) $((start_y + down)) "a drag of the background"
cp "$work/now.png" "$work/background_dragged.png"
drag_in_window 300 250 $((-right / 2)) $((-down / 2)) 20
moved_to $((start_x + right / 2)) $((start_y + down / 2)) "a drag of the preview"
cp "$work/now.png" "$work/preview_dragged.png"

click_at 72 24
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code, expected 0"
echo "PASS: dragged by the background and by the preview, then ended by its exit button"
