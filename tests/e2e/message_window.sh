#!/usr/bin/env bash
# The message box on any desktop: after "复制剪辑板" the box holds the keyboard
# focus, its shadow (drawn only where a compositor blends it) rings it 13
# pixels wide, stands below it, takes no input and is no transient of it; a
# drag by the text moves the box and the shadow with it; its button closes it
# wherever it stands, and a second box closes by the Space key.
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/e2e_lib.sh"
need xdotool xprop xwininfo import convert python3

# Whether the display has a compositing manager: the owner of _NET_WM_CM_S0.
composited() { python3 "$(dirname "$0")/x_selection_owned.py" _NET_WM_CM_S0; }
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }

# program_window <width> <height>: sets found_window to the program's mapped
# window of that size, or to nothing.
program_window() {
  local id
  found_window=
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH $HEIGHT" = "$1 $2" ] && { found_window=$id; return 0; }
  done
}

# stacked_below <lower> <upper>: whether the first window stands below the
# second: in the window manager's stacking list (bottom first), else among the
# root's children (xwininfo lists the top first).
stacked_below() {
  local order
  if managed; then
    order=$(xprop -root -notype _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*')
  else
    order=$(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*' | tr -d ' ' | tac)
  fi
  order=$(for id in $order; do echo $((id)); done)
  local lower upper
  lower=$(grep -nx "$1" <<<"$order" | cut -d: -f1)
  upper=$(grep -nx "$2" <<<"$order" | cut -d: -f1)
  [ -n "$lower" ] && [ -n "$upper" ] && [ "$lower" -lt "$upper" ]
}

# darker <png> <x> <y> <than png>: whether every channel of the pixel is lower
# than in the other picture.
darker() {
  local a b
  IFS=, read -r -a a <<<"$(pixel "$1" "$2" "$3")"
  IFS=, read -r -a b <<<"$(pixel "$4" "$2" "$3")"
  [ "${a[0]}" -lt "${b[0]}" ] && [ "${a[1]}" -lt "${b[1]}" ] && [ "${a[2]}" -lt "${b[2]}" ]
}

# box_closes <after what>: waits until the box and its shadow have gone.
box_closes() {
  for _ in $(seq 1 100); do
    program_window 400 120
    [ -z "$found_window" ] && break
    sleep 0.1
  done
  [ -z "$found_window" ] || fail "the box stayed open after $1"
  program_window 426 146
  [ -z "$found_window" ] || fail "the shadow stayed after the box closed"
}

# check_box <left> <top> <shot name>: the open 400 x 120 box at that place:
# it has the focus, and its shadow is as this desktop draws it.
check_box() {
  local left=$1 top=$2 shot="$work/$3.png" box shadow
  program_window 400 120
  box=$found_window
  [ -n "$box" ] || fail "$3: no 400 x 120 box"
  window_origin "$box"
  [ "$window_x,$window_y" = "$left,$top" ] || fail "$3: the box stands at $window_x,$window_y, not $left,$top"
  for _ in $(seq 1 30); do
    [ "$(xdotool getwindowfocus)" = "$box" ] && break
    sleep 0.1
  done
  [ "$(xdotool getwindowfocus)" = "$box" ] || fail "$3: the focus is on $(xdotool getwindowfocus), not on the box"
  screenshot "$shot"
  program_window 426 146
  shadow=$found_window
  if ! composited; then
    [ -z "$shadow" ] || fail "$3: a shadow window without a compositor"
    expect_pixel "$shot" $((left - 1)) $((top + 60)) "$(pixel "$work/before.png" $((left - 1)) $((top + 60)))"
    return 0
  fi
  [ -n "$shadow" ] || fail "$3: no shadow window round the box"
  window_origin "$shadow"
  [ "$window_x,$window_y" = "$((left - 13)),$((top - 13))" ] || fail "$3: the shadow stands at $window_x,$window_y"
  xprop -id "$shadow" WM_HINTS | grep -q "input or input focus: False" || fail "$3: the shadow would take the focus"
  ! xprop -id "$shadow" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$box")" ||
    fail "$3: the shadow is transient for the box, so a window manager stacks it above"
  stacked_below "$shadow" "$box" || fail "$3: the shadow stands above the box"
  for point in "$((left - 1)) $((top + 60))" "$((left + 400)) $((top + 60))" \
    "$((left + 200)) $((top - 1))" "$((left + 200)) $((top + 120))"; do
    # shellcheck disable=SC2086
    darker "$shot" $point "$work/before.png" || fail "$3: no shadow at $point"
  done
  # The box itself is not dimmed: its white background by the text.
  expect_pixel "$shot" $((left + 5)) $((top + 5)) "255,255,255"
}

start_program "$program" "$work"
find_window "PC澜舟充值中心"
main=$found_window
window_origin "$main"
main_x=$window_x
main_y=$window_y
wait_for_start_up
click_at 300 250 # the preview box: the first click activates the main window
sleep 1
screenshot "$work/before.png"

# 复制剪辑板 (128 x 32 at (621, 504)); the 400 x 120 box is centred on the screen.
click_at 685 520
wait_for_message "the copy message"
check_box 440 452 copy_message

# Dragged by its text 120 to the right and 60 down, in steps.
xdotool mousemove --sync 640 480 mousedown 1
for step in 1 2 3 4; do
  xdotool mousemove --sync $((640 + 30 * step)) $((480 + 15 * step))
  sleep 0.1
done
xdotool mouseup 1
sleep 0.5
check_box 560 512 dragged_message

# Its button, where the box now stands, closes it.
xdotool mousemove --sync 760 614 click 1
box_closes "its button"

# A second box closes by the keyboard, which it holds.
window_x=$main_x
window_y=$main_y
click_at 685 520
wait_for_message "the second copy message"
check_box 440 452 second_message
xdotool key space
box_closes "Space"

window_x=$main_x
window_y=$main_y
click_at 72 24
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code, expected 0"
echo "PASS: box focused, shadow below and input-free ($(composited && echo drawn || echo left out)), dragged, closed by button and by Space"
